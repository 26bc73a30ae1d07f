#pragma once
// The message of the TovariError that `f` raises, or "(no error)", so that a
// table of cases can hold the expected error beside the expected success.
#include "runtime/TovariError.h"

#include <functional>
#include <string>

inline const std::string NoError = "(no error)";

inline std::string ErrorMessageOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const TovariError& e) {
        return e.Message();
    }
    return NoError;
}
