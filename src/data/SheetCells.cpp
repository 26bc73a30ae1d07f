#include "data/SheetCells.h"

#include "data/FullWidth.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// A comma between digit groups: a digit before it, exactly three after it.
bool IsGroupComma(std::string_view text, std::size_t i)
{
    if (i == 0 || i + 3 >= text.size() || !IsDigit(text[i - 1])) return false;
    for (std::size_t k = i + 1; k <= i + 3; ++k)
        if (!IsDigit(text[k])) return false;
    return i + 4 == text.size() || !IsDigit(text[i + 4]);
}

// The text of the quoted cell whose opening quote stands at `i`, which
// moves past the closing quote (or to the end of a line that holds none). A
// doubled quote inside stands for one.
std::string TakeQuoted(std::string_view line, std::size_t& i)
{
    std::string text;
    for (++i; i < line.size(); ++i) {
        if (line[i] != '"') {
            text += line[i];
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
            text += '"';
            ++i;
        } else {
            ++i;
            break;
        }
    }
    return text;
}

}  // namespace

std::vector<std::string> SplitCells(std::string_view line, char separator)
{
    std::vector<std::string> cells;
    std::size_t j = 0;
    for (;;) {
        std::string quoted;
        const std::size_t start = j;
        while (j < line.size() && IsBlank(line[j]) && line[j] != separator) ++j;
        const bool isQuoted = j < line.size() && line[j] == '"';
        if (isQuoted) quoted = TakeQuoted(line, j);
        // Unquoted text: the whole cell, or whatever stands between a closing
        // quote and the separator (normally nothing but blanks).
        const std::size_t plainStart = isQuoted ? j : start;
        while (j < line.size() && line[j] != separator) ++j;
        std::string plain(line.substr(plainStart, j - plainStart));
        FoldFullWidth(quoted);
        FoldFullWidth(plain);  // before trimming: an ideographic space is a blank
        cells.push_back(quoted + std::string(Trimmed(plain)));
        if (j >= line.size()) return cells;
        ++j;
    }
}

std::vector<std::string> SplitEntries(std::string_view line)
{
    std::vector<std::string> entries;
    std::size_t i = 0;
    for (;;) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i >= line.size()) return entries;
        const std::size_t start = i++;  // whatever stands first, a comma included
        while (i < line.size() && !IsBlank(line[i]) && line[i] != ',') ++i;
        entries.emplace_back(line.substr(start, i - start));
        ++i;  // the one delimiter that ended the entry
    }
}

std::vector<std::string> SplitBlankCells(std::string_view text)
{
    std::string folded(text);
    FoldFullWidth(folded);
    const std::string_view line = folded;
    std::vector<std::string> cells;
    std::size_t i = 0;
    for (;;) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i >= line.size()) return cells;
        if (line[i] == '"') {
            std::string cell = TakeQuoted(line, i);
            while (i < line.size() && !IsBlank(line[i]) && line[i] != ',') cell += line[i++];
            if (i < line.size() && line[i] == ',') ++i;
            cells.push_back(std::move(cell));
            continue;
        }
        // A run of text up to the next blank, cut as SplitEntries cuts it
        // but not at a comma between digit groups; a quote in it is text.
        do {
            const std::size_t start = i;
            i += 1;  // whatever stands first, a comma included
            while (i < line.size() && !IsBlank(line[i]) && (line[i] != ',' || IsGroupComma(line, i))) ++i;
            cells.emplace_back(line.substr(start, i - start));
            if (i >= line.size() || line[i] != ',') break;
            ++i;  // the one comma that ended the entry
        } while (i < line.size() && !IsBlank(line[i]));
    }
}

std::vector<std::string> CellsOf(std::string_view line, TCellSeparator separator)
{
    switch (separator) {
    case TCellSeparator::Comma: return SplitCells(line, ',');
    case TCellSeparator::Tab: return SplitCells(line, '\t');
    case TCellSeparator::Blanks: break;
    }
    return SplitBlankCells(line);
}

bool IsWholeNumber(std::string_view text)
{
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        return i - start;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t mantissaDigits = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissaDigits += digits();
    }
    if (mantissaDigits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == text.size();
}

bool ReadsADigit(std::string_view entry)
{
    std::size_t i = 0;
    while (i < entry.size() && IsBlank(entry[i])) ++i;
    if (i < entry.size() && (entry[i] == '+' || entry[i] == '-')) ++i;
    if (i < entry.size() && IsDigit(entry[i])) return true;
    return i + 1 < entry.size() && entry[i] == '.' && IsDigit(entry[i + 1]);
}
