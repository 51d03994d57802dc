#pragma once
// Names that scene files, scripts and the console give for files: they stay
// inside the folder they are looked up in, and what is read has a size cap.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace vt {

// A relative name with no ".." part, no backslash and no control bytes.
bool isSafeRelativeName(std::string_view name);

// True when file (after following links) lies inside folder.
bool isInsideFolder(const std::filesystem::path& file, const std::filesystem::path& folder);

// Reads a regular file of at most maxBytes; false with error saying why.
bool readTextFile(const std::filesystem::path& file, std::uintmax_t maxBytes, std::string& out, std::string& error);

}  // namespace vt
