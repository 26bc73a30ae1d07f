#include "data/TypedNumber.h"

#include "data/FullWidth.h"
#include "runtime/Format.h"
#include "runtime/TovariError.h"

double NumberOfTyped(const std::string& typed)
{
    const std::string folded = FoldFullWidthUtf8(typed);
    try {
        return StrToFloat(folded);
    } catch (const TovariError& e) {
        if (folded != typed && e.Message() == TovariError::NotAFloat(folded).Message())
            throw TovariError::NotAFloat(typed);
        throw;
    }
}
