/*
 * Folds and converts an edit's text, and words a not-a-number error with the text as typed.
 */
#include "app/widgets/EditNumber.h"

#include "data/FullWidth.h"
#include "runtime/Format.h"
#include "runtime/TovariError.h"

#include <QLineEdit>

double NumberOfEdit(const QLineEdit& edit)
{
    const std::string typed = edit.text().toStdString();
    const std::string folded = FoldFullWidthUtf8(typed);
    try {
        return StrToFloat(folded);
    } catch (const TovariError& e) {
        // Replaced only when folding changed the text; errors with another message go on
        // unchanged.
        if (folded != typed && e.Message() == TovariError::NotAFloat(folded).Message())
            throw TovariError::NotAFloat(typed);
        throw;
    }
}
