#include "session/ReadingText.h"

#include "data/LoadRows.h"
#include "runtime/ReadingBytes.h"

TReadingText::TReadingText(TSource source) : source_(std::move(source)) {}

void TReadingText::Renew()
{
    if (current_) return;
    utf8_ = source_();
    lines_ = MemoLines(Utf8ToReading(utf8_));
    ++conversions_;
    current_ = true;
}

const std::string& TReadingText::Utf8()
{
    Renew();
    return utf8_;
}

const std::vector<std::string>& TReadingText::Lines()
{
    Renew();
    return lines_;
}
