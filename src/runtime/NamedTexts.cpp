/*
 * Both functions scan the table in order and return copies; names are compared by their
 * characters, so the first of equal names wins.
 */
#include "runtime/NamedTexts.h"

#include "runtime/TovariError.h"

std::string NamedText(const TNamedTexts& texts, std::string_view name)
{
    for (const auto& [key, text] : texts)
        if (name == key) return text;
    throw TovariError::RangeCheck();
}

std::vector<std::string> TextNames(const TNamedTexts& texts)
{
    std::vector<std::string> names;
    names.reserve(texts.size());
    for (const auto& entry : texts) names.emplace_back(entry.first);
    return names;
}
