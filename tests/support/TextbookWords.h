#pragma once
// The check that texts for students speak the textbooks' words: none of the
// words of no textbook, and, where the data are values as read, none of the
// words of a table's rows and classes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

using TTexts = std::vector<std::string>;

// Words of no textbook. 「四分範囲」 is no part of 「四分位範囲」, so a plain
// search finds only the word itself.
inline const char* const kOldWords[] = {"第一四分位", "第二四分位", "第三四分位", "四分範囲", "超過", "四分位点"};
// Words of a table's rows and classes.
inline const char* const kTableWords[] = {"階級", "行目"};

inline void AddTexts(TTexts& to, const TTexts& texts) { to.insert(to.end(), texts.begin(), texts.end()); }

inline void ExpectTextbookWords(const TTexts& texts)
{
    ASSERT_FALSE(texts.empty());
    for (const std::string& text : texts)
        for (const char* word : kOldWords) EXPECT_EQ(text.find(word), std::string::npos) << word << " in: " << text;
}

inline void ExpectNoTableWords(const TTexts& texts)
{
    ASSERT_FALSE(texts.empty());
    for (const std::string& text : texts)
        for (const char* word : kTableWords) EXPECT_EQ(text.find(word), std::string::npos) << word << " in: " << text;
}
