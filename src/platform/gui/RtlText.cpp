/*
 * Prepares UTF-8 text for a renderer that draws letters from left to right as stored.
 * shapeRightToLeft cuts the text at newlines and passes each piece to shapeLine, which decodes it,
 * lets FriBidi join and reorder the letters, and encodes the result. The newlines go back in
 * between, so the number of lines does not change.
 */
#include "platform/gui/RtlText.h"

#include <fribidi.h>

#include <vector>

namespace vt {

namespace {

bool isVowelMark(FriBidiChar c) { return (c >= 0x064B && c <= 0x0652) || c == 0x0670; }

std::string shapeLine(std::string_view line, bool keepVowelMarks, bool easternDigits) {
    if (line.empty()) return {};
    // A code point takes at least one byte, so the byte count is enough room.
    std::vector<FriBidiChar> logical(line.size() + 1);
    const FriBidiStrIndex n = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, line.data(),
                                                         FriBidiStrIndex(line.size()), logical.data());
    logical.resize(std::size_t(n));
    if (!keepVowelMarks) std::erase_if(logical, isVowelMark);
    FriBidiParType direction = FRIBIDI_PAR_ON;
    std::vector<FriBidiChar> visual(logical.size() + 1);
    if (!fribidi_log2vis(logical.data(), FriBidiStrIndex(logical.size()), &direction, visual.data(), nullptr,
                         nullptr, nullptr))
        return std::string(line);
    visual.resize(logical.size());
    // The untouched input goes back here, so a left-to-right line keeps its vowel marks and digits
    // whatever the flags say.
    if (!FRIBIDI_IS_RTL(direction)) return std::string(line);
    // Joining a lam and an alef into one letter leaves a zero-width filler behind.
    std::erase(visual, FriBidiChar(0xFEFF));
    if (easternDigits)
        for (FriBidiChar& c : visual)
            if (c >= '0' && c <= '9') c = 0x0660 + (c - '0');
    // UTF-8 needs at most four bytes for a code point; the extra one leaves room for a terminator.
    std::string out(visual.size() * 4 + 1, '\0');
    const FriBidiStrIndex bytes =
        fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, visual.data(), FriBidiStrIndex(visual.size()), out.data());
    out.resize(std::size_t(bytes));
    return out;
}

}  // namespace

std::string shapeRightToLeft(std::string_view utf8, bool keepVowelMarks, bool easternDigits) {
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = utf8.find('\n', start);
        out += shapeLine(utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
                         keepVowelMarks, easternDigits);
        if (end == std::string_view::npos) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

}  // namespace vt
