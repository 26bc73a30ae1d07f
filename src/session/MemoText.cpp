/*
 * Keeps the converted memo between readings; both accessors call Renew, which does nothing while
 * current_ is true.
 */
#include "session/MemoText.h"

#include "data/LoadRows.h"
#include "runtime/Cp932.h"

TMemoText::TMemoText(TSource source) : source_(std::move(source)) {}

void TMemoText::Renew()
{
    if (current_) return;
    utf8_ = source_();
    lines_ = MemoLines(Utf8ToCp932(utf8_));
    ++conversions_;
    // Set last, so that after a throwing source or conversion the next call tries again.
    current_ = true;
}

const std::string& TMemoText::Utf8()
{
    Renew();
    return utf8_;
}

const std::vector<std::string>& TMemoText::Lines()
{
    Renew();
    return lines_;
}
