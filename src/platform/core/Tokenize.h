#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vt {

// Splits a line into words; "double quotes" keep spaces (\" and \\ inside),
// and # starts a comment outside quotes. error is set for an unclosed quote.
std::vector<std::string> tokenize(std::string_view line, std::string& error);

}  // namespace vt
