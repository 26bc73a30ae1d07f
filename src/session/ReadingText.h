#pragma once
// The data memo's text as the program reads it. The text itself lives where
// the user edits it (the window's memo, the page's text area); this keeps
// the reading's form of it, the memo's lines in the reader's bytes
// (runtime/ReadingBytes: CP932, characters it lacks kept) as the reader cuts
// them, and takes the text again only after the memo has changed. So a
// redraw, a second reading of an unedited memo or a column of the
// comparison converts nothing.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class TReadingText {
public:
    // Gives the memo's whole text, UTF-8 with LF line breaks.
    using TSource = std::function<std::string()>;
    explicit TReadingText(TSource source);

    // The memo's text changed: typing, a file, New.
    void Changed() { current_ = false; }

    // Its lines as the reader takes them (MemoLines of Utf8ToReading).
    const std::vector<std::string>& Lines();
    bool HasLines() { return !Lines().empty(); }

    // How often the text was taken and converted.
    std::size_t Conversions() const { return conversions_; }

private:
    void Renew();

    TSource source_;
    bool current_ = false;
    std::vector<std::string> lines_;
    std::size_t conversions_ = 0;
};
