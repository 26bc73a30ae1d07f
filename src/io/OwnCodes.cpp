#include "io/OwnCodes.h"

#include "runtime/Utf8.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

// A line of a text: its first byte and the byte after its last, the LF not included.
struct TLine {
    std::size_t From;
    std::size_t To;
};

std::vector<TLine> LinesOf(std::string_view text)
{
    std::vector<TLine> lines;
    std::size_t from = 0;
    for (std::size_t lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n', from)) {
        lines.push_back({from, lf});
        from = lf + 1;
    }
    lines.push_back({from, text.size()});
    return lines;
}

std::string_view LineText(std::string_view text, TLine line) { return text.substr(line.From, line.To - line.From); }

// The character starting at `at`, as its bytes.
std::string_view CharacterAt(std::string_view text, std::size_t at)
{
    const std::size_t length = ReadUtf8(text, at).Length;
    return text.substr(at, length ? length : 1);
}

// The bytes of each occurrence of `character` in the line, in order.
std::vector<std::size_t> Occurrences(std::string_view text, TLine line, std::string_view character)
{
    std::vector<std::size_t> at;
    const std::string_view part = LineText(text, line);
    // A UTF-8 character never matches inside another one.
    for (std::size_t k = part.find(character); k != std::string_view::npos; k = part.find(character, k + 1))
        at.push_back(line.From + k);
    return at;
}

class TCarrier {
public:
    TCarrier(const TFileCodes& file, std::string_view text)
        : file_(file), text_(text), old_(LinesOf(file.Text)), new_(LinesOf(text)), firstCode_(old_.size() + 1)
    {
        // The codes of old line k are firstCode_[k] to firstCode_[k + 1].
        std::size_t code = 0;
        for (std::size_t k = 0; k < old_.size(); ++k) {
            firstCode_[k] = code;
            while (code < file.Codes.size() && file.Codes[code].At < old_[k].To) ++code;
        }
        firstCode_[old_.size()] = file.Codes.size();
    }

    TOwnCodes Carry()
    {
        const std::size_t most = std::min(old_.size(), new_.size());
        std::size_t head = 0;
        while (head < most && Same(head, head)) ++head;
        std::size_t tail = 0;
        while (tail < most - head && Same(old_.size() - 1 - tail, new_.size() - 1 - tail)) ++tail;
        for (std::size_t k = 0; k < head; ++k) CarryWhole(k, k);
        CarryMiddle(head, old_.size() - tail, head, new_.size() - tail);
        for (std::size_t k = tail; k > 0; --k) CarryWhole(old_.size() - k, new_.size() - k);
        std::sort(carried_.begin(), carried_.end(), [](const TOwnCode& a, const TOwnCode& b) { return a.At < b.At; });
        return std::move(carried_);
    }

private:
    bool Same(std::size_t oldLine, std::size_t newLine) const
    {
        return LineText(file_.Text, old_[oldLine]) == LineText(text_, new_[newLine]);
    }
    bool HasCodes(std::size_t oldLine) const { return firstCode_[oldLine] < firstCode_[oldLine + 1]; }

    void CarryWhole(std::size_t oldLine, std::size_t newLine)
    {
        for (std::size_t c = firstCode_[oldLine]; c < firstCode_[oldLine + 1]; ++c) {
            const TOwnCode& own = file_.Codes[c];
            carried_.push_back({own.At - old_[oldLine].From + new_[newLine].From, own.Code});
        }
    }

    bool HoldsAnOwnCodesCharacter(std::size_t oldLine, std::size_t newLine) const
    {
        const std::string_view line = LineText(text_, new_[newLine]);
        for (std::size_t c = firstCode_[oldLine]; c < firstCode_[oldLine + 1]; ++c) {
            if (line.find(CharacterAt(file_.Text, file_.Codes[c].At)) != std::string_view::npos) return true;
        }
        return false;
    }

    // The edited line keeps the codes of the characters that are still in it.
    void CarryInto(std::size_t oldLine, std::size_t newLine)
    {
        for (std::size_t c = firstCode_[oldLine]; c < firstCode_[oldLine + 1]; ++c) {
            const TOwnCode& own = file_.Codes[c];
            const std::string_view character = CharacterAt(file_.Text, own.At);
            const std::vector<std::size_t> before = Occurrences(file_.Text, old_[oldLine], character);
            const auto k = static_cast<std::size_t>(std::find(before.begin(), before.end(), own.At) - before.begin());
            const std::vector<std::size_t> after = Occurrences(text_, new_[newLine], character);
            if (k < after.size()) carried_.push_back({after[k], own.Code});
        }
    }

    // Old lines [oldFrom, oldTo) against new lines [newFrom, newTo): a line
    // of the file found again, wherever it now stands, keeps its codes; a
    // line left over with codes is paired with the first line left over
    // after where the lines before it went that holds one of its characters
    // of an own code, unless a line found again comes first (it was deleted then).
    void CarryMiddle(std::size_t oldFrom, std::size_t oldTo, std::size_t newFrom, std::size_t newTo)
    {
        std::unordered_map<std::string_view, std::vector<std::size_t>> oldByText;
        for (std::size_t k = oldTo; k > oldFrom; --k)
            oldByText[LineText(file_.Text, old_[k - 1])].push_back(k - 1);  // the first last, to take from the back
        constexpr std::size_t kNone = static_cast<std::size_t>(-1);
        std::vector<std::size_t> newOf(oldTo - oldFrom, kNone);
        std::vector<bool> newTaken(newTo - newFrom);
        for (std::size_t j = newFrom; j < newTo; ++j) {
            const auto found = oldByText.find(LineText(text_, new_[j]));
            if (found == oldByText.end() || found->second.empty()) continue;
            const std::size_t match = found->second.back();
            found->second.pop_back();
            newOf[match - oldFrom] = j;
            newTaken[j - newFrom] = true;
            CarryWhole(match, j);
        }
        std::size_t next = newFrom;
        for (std::size_t k = oldFrom; k < oldTo; ++k) {
            if (newOf[k - oldFrom] != kNone) {
                next = newOf[k - oldFrom] + 1;
                continue;
            }
            if (!HasCodes(k)) continue;
            for (std::size_t j = next; j < newTo && !newTaken[j - newFrom]; ++j) {
                if (HoldsAnOwnCodesCharacter(k, j)) {
                    CarryInto(k, j);
                    next = j + 1;
                    break;
                }
            }
        }
    }

    const TFileCodes& file_;
    std::string_view text_;
    std::vector<TLine> old_;
    std::vector<TLine> new_;
    std::vector<std::size_t> firstCode_;
    TOwnCodes carried_;
};

}  // namespace

TOwnCodes CarryOwnCodes(const TFileCodes& file, std::string_view text)
{
    if (file.Codes.empty()) return {};
    if (text == file.Text) return file.Codes;
    return TCarrier(file, text).Carry();
}
