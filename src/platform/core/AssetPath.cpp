/*
 * Screens a file name by its text, checks where a resolved path really lies, and reads a file
 * under a size cap. The name test looks at the text alone, the folder test follows links on disk,
 * and the reader checks type and size before it allocates. None of the three calls another, so a
 * caller that needs several of these guarantees has to combine them.
 */
#include "platform/core/AssetPath.h"

#include <fstream>
#include <sstream>

namespace vt {

namespace fs = std::filesystem;

bool isSafeRelativeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return false;
    for (const auto& part : fs::path(name))
        if (part == "..") return false;
    return true;
}

bool isInsideFolder(const fs::path& file, const fs::path& folder) {
    std::error_code ec;
    const fs::path f = fs::weakly_canonical(fs::absolute(file, ec), ec);
    if (ec) return false;
    const fs::path d = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    if (ec) return false;
    // For the folder /data, /data/a.txt gives "a.txt" and passes, while /other/a.txt gives
    // "../other/a.txt" and fails.
    const fs::path rel = f.lexically_relative(d);
    return !rel.empty() && *rel.begin() != ".." && !rel.is_absolute();
}

bool readTextFile(const fs::path& file, std::uintmax_t maxBytes, std::string& out, std::string& error) {
    std::error_code ec;
    const auto status = fs::status(file, ec);
    if (ec || !fs::exists(status)) {
        error = "cannot read file";
        return false;
    }
    if (!fs::is_regular_file(status)) {
        error = fs::is_directory(status) ? "is a folder, not a file" : "is not a regular file";
        return false;
    }
    const auto size = fs::file_size(file, ec);
    if (ec) {
        error = "cannot read file";
        return false;
    }
    if (size > maxBytes) {
        error = "is larger than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read file";
        return false;
    }
    out.assign(std::size_t(size), '\0');
    in.read(out.data(), std::streamsize(size));
    // Keeps only the bytes really read, so a file that shrank after the size check leaves no
    // trailing zeros.
    out.resize(std::size_t(in.gcount()));
    return true;
}

}  // namespace vt
