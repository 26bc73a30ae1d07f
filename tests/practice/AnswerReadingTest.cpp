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
        // A fraction reads as its exact value; a malformed one is no number.
        {"145/2", "72.5"},
        {"１４５／２", "72.5"},
        {"145／2", "72.5"},
        {"-3/4", "-0.75"},
        {"6/3", "2"},
        {"1/0", nullptr},
        {"0/0", nullptr},
        {"1/", nullptr},
        {"/2", nullptr},
        {"/", nullptr},
        {"1/2/3", nullptr},
        {"1/2点", nullptr},
        // Read as written, not as the double they read to.
        {"150.525", "150.525"},
        {"0.1", "0.1"},
        {"16.885", "16.885"},
        {"2.50", "2.5"},
    };
    for (const Case& c : cases) {
        const std::optional<TFraction> read = ReadTypedNumber(c.typed);
        ASSERT_EQ(read.has_value(), c.value != nullptr) << c.typed;
        if (!read) continue;
        EXPECT_TRUE(read->IsDecimal()) << c.typed;
        EXPECT_EQ(ExactText(read->Over), c.value) << c.typed;
    }
}

// A fraction with no end as a decimal keeps its exact value: 1/3 is neither
// 0.33 nor 0.333...3 but lies between them.
TEST(AnswerReading, FractionWithoutEndAsADecimal)
{
    const std::optional<TFraction> third = ReadTypedNumber("１／３");
    ASSERT_TRUE(third);
    EXPECT_FALSE(third->IsDecimal());
    EXPECT_EQ(Compare(*third, FractionOf(Dec("0.33"))), 1);
    EXPECT_EQ(Compare(*third, FractionOf(Dec("0.333333"))), 1);
    EXPECT_EQ(Compare(*third, FractionOf(Dec("0.333334"))), -1);
    EXPECT_TRUE(*third == *ReadTypedNumber("2/6"));
}

TEST(AnswerReading, Lists)
{
    using Values = std::vector<TDecimal>;
    struct Case {
        const char* typed;
        std::optional<Values> values;
    };
    // Decimals as read; a fraction in a list must be one.
    auto decimals = [](const std::optional<std::vector<TFraction>>& read) -> std::optional<Values> {
        if (!read) return std::nullopt;
        Values values;
        for (const TFraction& f : *read) {
            EXPECT_TRUE(f.IsDecimal());
            values.push_back(f.Over);
        }
        return values;
    };
    const Case cases[] = {
        {"12, 15", Values{Dec("12"), Dec("15")}},
        {"12 15", Values{Dec("12"), Dec("15")}},
        {"12，15", Values{Dec("12"), Dec("15")}},
        {"12、15", Values{Dec("12"), Dec("15")}},
        {"12\t15", Values{Dec("12"), Dec("15")}},
        {"１２　１５", Values{Dec("12"), Dec("15")}},
        {"-3,-4", Values{Dec("-3"), Dec("-4")}},
        {"152.3 と 170.1", Values{Dec("152.3"), Dec("170.1")}},
        {"152.3と170.1", Values{Dec("152.3"), Dec("170.1")}},
        {"152.3・170.1", Values{Dec("152.3"), Dec("170.1")}},
        {"152.3 ・ 170.1", Values{Dec("152.3"), Dec("170.1")}},
        {"152.3、170.1と 12・15", Values{Dec("152.3"), Dec("170.1"), Dec("12"), Dec("15")}},
        {"１５２．３と１７０．１", Values{Dec("152.3"), Dec("170.1")}},
        {"145/2・170.1", Values{Dec("72.5"), Dec("170.1")}},
        {"145／2 と 341/2", Values{Dec("72.5"), Dec("170.5")}},
        {"15", Values{Dec("15")}},
        {"なし", Values{}},
        {"無し", Values{}},
        {"\u3000なし ", Values{}},
        {"12, なし", std::nullopt},
        {"12; 15", std::nullopt},
        {", ,", std::nullopt},
        {"ない", std::nullopt},
        {"と", std::nullopt},
        {"・・", std::nullopt},
        {"12 と なし", std::nullopt},
        {"12 / 2", std::nullopt},  // blanks part the list, so "/" stands alone
        {"145/2, 1/0", std::nullopt},
        {"12, /2", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(decimals(ReadTypedList(c.typed)), c.values) << c.typed;
}

TEST(AnswerReading, BlankMeansNotTried)
{
    for (const char* blank : {"", " ", "\t", "\u3000", " \u3000 "}) EXPECT_TRUE(IsBlankAnswer(blank)) << blank;
    for (const char* typed : {"0", "なし", "-", "／"}) EXPECT_FALSE(IsBlankAnswer(typed)) << typed;
}
