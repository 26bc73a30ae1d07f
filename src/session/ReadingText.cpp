/*
 * Converts the memo's text only on demand: Lines calls Renew, which returns at once while current_
 * is set.
 */
#include "session/ReadingText.h"

#include "data/LoadRows.h"
#include "runtime/ReadingBytes.h"

TReadingText::TReadingText(TSource source) : source_(std::move(source)) {}

void TReadingText::Renew()
{
    if (current_) return;
    lines_ = MemoLines(Utf8ToReading(source_()));
    ++conversions_;
    // Set last, so that a conversion that throws is tried again at the next call.
    current_ = true;
}

const std::vector<std::string>& TReadingText::Lines()
{
    Renew();
    return lines_;
}
