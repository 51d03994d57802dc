/*
 * Cuts a single line into words in one left-to-right pass, turning quoted text with its escapes
 * into one word.
 */
#include "platform/core/Tokenize.h"

namespace vt {

std::vector<std::string> tokenize(std::string_view line, std::string& error) {
    std::vector<std::string> out;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
        // A # counts here just where a word would begin: `a #b` gives the one word a, while `a#b`
        // stays whole.
        if (i >= n || line[i] == '#') break;
        std::string tok;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                char c = line[i++];
                if (c == '\\' && i < n) {
                    const char escaped = line[i++];
                    tok += escaped == 'n' ? '\n' : escaped;  // \n starts a new line of a text
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    tok += c;
                }
            }
            if (!closed) {
                // Words completed before the open quote are still returned, so callers must look
                // at error, which is not cleared here.
                error = "unclosed quote";
                return out;
            }
        } else {
            while (i < n && line[i] != ' ' && line[i] != '\t') tok += line[i++];
        }
        out.push_back(std::move(tok));
    }
    return out;
}

}  // namespace vt
