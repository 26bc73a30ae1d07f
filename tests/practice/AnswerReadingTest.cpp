// Typed answers as the marking reads them.
#include "practice/AnswerReading.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// The whole text has to be one number once outer blanks are gone. Full-width digits and signs and
// U+2212 are read, but a comma is no decimal point, and a unit or a fraction gives nullopt rather
// than the leading number.
TEST(AnswerReading, Numbers)
{
    struct Case {
        const char* typed;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"12.5", 12.5},    {"１２．５", 12.5}, {"－３", -3},        {"\u22123", -3},  {"+4", 4},
        {"＋４", 4},        {" 7 ", 7},        {"\u30007\u3000", 7}, {"1e2", 100},     {"12,5", std::nullopt},
        {"12.5点", std::nullopt}, {"", std::nullopt}, {"-", std::nullopt}, {"1/2", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadTypedNumber(c.typed), c.value) << c.typed;
}

// An empty list and nullopt differ: the word for none is a valid answer with no values, while
// separators alone, or that word beside a number, cannot be read.
TEST(AnswerReading, Lists)
{
    using Values = std::vector<double>;
    struct Case {
        const char* typed;
        std::optional<Values> values;
    };
    const Case cases[] = {
        {"12, 15", Values{12, 15}},      {"12 15", Values{12, 15}},     {"12，15", Values{12, 15}},
        {"12、15", Values{12, 15}},      {"12\t15", Values{12, 15}},    {"１２　１５", Values{12, 15}},
        {"-3,-4", Values{-3, -4}},       {"15", Values{15}},            {"なし", Values{}},
        {"無し", Values{}},              {"\u3000なし ", Values{}},     {"12, なし", std::nullopt},
        {"12; 15", std::nullopt},        {", ,", std::nullopt},         {"ない", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadTypedList(c.typed), c.values) << c.typed;
}

TEST(AnswerReading, BlankMeansNotTried)
{
    // The ideographic space U+3000 counts as blank. A lone minus does not, though it reads as no
    // number.
    for (const char* blank : {"", " ", "\t", "\u3000", " \u3000 "}) EXPECT_TRUE(IsBlankAnswer(blank)) << blank;
    for (const char* typed : {"0", "なし", "-"}) EXPECT_FALSE(IsBlankAnswer(typed)) << typed;
}
