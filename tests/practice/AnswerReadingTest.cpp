// Typed answers as the marking reads them.
#include "practice/AnswerReading.h"

#include "support/DecimalTesting.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

TEST(AnswerReading, Numbers)
{
    struct Case {
        const char* typed;
        const char* value;  // its exact digits; nullptr: no number
    };
    const Case cases[] = {
        {"12.5", "12.5"},
        {"１２．５", "12.5"},
        {"－３", "-3"},
        {"\u22123", "-3"},
        {"+4", "4"},
        {"＋４", "4"},
        {" 7 ", "7"},
        {"\u30007\u3000", "7"},
        {"1e2", "100"},
        {"12,5", nullptr},
        {"12.5点", nullptr},
        {"", nullptr},
        {"-", nullptr},
        {"1/2", nullptr},
        // Read as written, not as the double they read to.
        {"150.525", "150.525"},
        {"0.1", "0.1"},
        {"16.885", "16.885"},
        {"2.50", "2.5"},
    };
    for (const Case& c : cases) {
        const std::optional<TDecimal> read = ReadTypedNumber(c.typed);
        ASSERT_EQ(read.has_value(), c.value != nullptr) << c.typed;
        if (read) EXPECT_EQ(ExactText(*read), c.value) << c.typed;
    }
}

TEST(AnswerReading, Lists)
{
    using Values = std::vector<TDecimal>;
    struct Case {
        const char* typed;
        std::optional<Values> values;
    };
    const Case cases[] = {
        {"12, 15", Values{Dec("12"), Dec("15")}},
        {"12 15", Values{Dec("12"), Dec("15")}},
        {"12，15", Values{Dec("12"), Dec("15")}},
        {"12、15", Values{Dec("12"), Dec("15")}},
        {"12\t15", Values{Dec("12"), Dec("15")}},
        {"１２　１５", Values{Dec("12"), Dec("15")}},
        {"-3,-4", Values{Dec("-3"), Dec("-4")}},
        {"15", Values{Dec("15")}},
        {"なし", Values{}},
        {"無し", Values{}},
        {"\u3000なし ", Values{}},
        {"12, なし", std::nullopt},
        {"12; 15", std::nullopt},
        {", ,", std::nullopt},
        {"ない", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadTypedList(c.typed), c.values) << c.typed;
}

TEST(AnswerReading, BlankMeansNotTried)
{
    for (const char* blank : {"", " ", "\t", "\u3000", " \u3000 "}) EXPECT_TRUE(IsBlankAnswer(blank)) << blank;
    for (const char* typed : {"0", "なし", "-"}) EXPECT_FALSE(IsBlankAnswer(typed)) << typed;
}
