// The number typed in a panel's edit: full-width forms read as their ASCII
// counterparts, and a text that is no number is named as it was typed.
#include "data/TypedNumber.h"

#include "runtime/Format.h"
#include "runtime/TovariError.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string MessageOf(const std::string& typed)
{
    try {
        NumberOfTyped(typed);
    } catch (const TovariError& e) {
        return e.Message();
    }
    return "no error";
}

TEST(TypedNumber, FullWidthFormsReadAsTheirAsciiForm)
{
    const struct {
        const char* typed;
        const char* ascii;
    } cases[] = {
        {"５", "5"},
        {"－１０", "-10"},
        {"−２．５", "-2.5"},
        {"１．４ｅ２", "1.4e2"},
        {"　１２　", " 12 "},
        {"3.5", "3.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberOfTyped(c.typed), StrToFloat(c.ascii)) << c.typed;
}

TEST(TypedNumber, ATextThatIsNoNumberIsNamedAsTyped)
{
    for (const std::string typed : {"１２ａ", "１２a", "12a", "－", "ａｂｃ"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(MessageOf(typed), TovariError::NotAFloat(typed).Message());
    }
}

}  // namespace
