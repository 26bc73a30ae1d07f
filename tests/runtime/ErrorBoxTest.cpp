/*
 * Checks that ErrorBoxText adds a stop only after a last character above '.' (0x2E), so "a-" stays
 * bare.
 */
#include "runtime/TovariError.h"

#include <gtest/gtest.h>

TEST(ErrorBoxText, AddsFinalStopOnlyAfterCharactersAboveStop)
{
    EXPECT_EQ(ErrorBoxText(TovariError::IntOverflow().Message()), "整数のオーバーフロー.");
    EXPECT_EQ(ErrorBoxText(""), "");
    EXPECT_EQ(ErrorBoxText("done."), "done.");
    EXPECT_EQ(ErrorBoxText("a-"), "a-");
    EXPECT_EQ(ErrorBoxText("abc"), "abc.");
}
