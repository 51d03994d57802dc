#pragma once
// Right-to-left text for a left-to-right renderer (GNU FriBidi): Arabic comes
// out joined (presentation forms) and in visual order. Text whose first strong
// letter is left-to-right comes back unchanged.
#include <string>
#include <string_view>

namespace vt {

// keepVowelMarks false drops the Arabic vowel marks; easternDigits shows the
// digits of right-to-left lines as Eastern Arabic digits. Lines (split at
// '\n') are shaped one by one.
std::string shapeRightToLeft(std::string_view utf8, bool keepVowelMarks, bool easternDigits);

}  // namespace vt
