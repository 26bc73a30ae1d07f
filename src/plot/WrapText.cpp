/*
 * Fills each line character by character until widthOf finds the next one would pass maxWidth.
 * Breaks fall between UTF-8 characters, with no regard for spaces, and empty text gives no lines.
 */
#include "plot/WrapText.h"

namespace {

// Bytes of the UTF-8 character starting at `lead`.
std::size_t CharBytes(unsigned char lead)
{
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

std::vector<std::string> WrapText(const std::string& text, int maxWidth,
                                  const std::function<int(const std::string&)>& widthOf)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = std::min(CharBytes(static_cast<unsigned char>(text[i])), text.size() - i);
        const std::string candidate = line + text.substr(i, n);
        // An empty line takes its first character unmeasured, so one wider than maxWidth still
        // gets a line.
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
