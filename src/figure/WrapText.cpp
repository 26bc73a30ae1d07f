/*
 * Grows a line one character at a time, measuring the whole candidate each time; empty text gives
 * no lines.
 */
#include "figure/WrapText.h"

#include "figure/Utf8Chars.h"

std::vector<std::string> WrapText(const std::string& text, int maxWidth,
                                  const std::function<int(const std::string&)>& widthOf)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = std::min(Utf8CharBytes(static_cast<unsigned char>(text[i])), text.size() - i);
        const std::string candidate = line + text.substr(i, n);
        // At 10 pixels a character and maxWidth 25, "abc" measures 30, so "ab" is kept and "c"
        // starts the next line.
        if (!line.empty() && widthOf(candidate) > maxWidth) {
            lines.push_back(line);
            line = text.substr(i, n);
        } else {
            line = candidate;
        }
        i += n;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}
