#pragma once
// Runs an action and expects it to fail with exactly the given message.
#include "runtime/TovariError.h"

#include <gtest/gtest.h>

#include <string>

template <typename Action>
void ExpectTovariError(Action&& action, const std::string& message)
{
    try {
        action();
        ADD_FAILURE() << "no error raised, expected \"" << message << "\"";
    } catch (const TovariError& e) {
        EXPECT_EQ(e.Message(), message);
    }
}
