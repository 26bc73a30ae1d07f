#pragma once
// A table of texts by name, as the window's and the practice's texts are
// kept: pairs of a name and a text (UTF-8), in a fixed order.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using TNamedTexts = std::vector<std::pair<const char*, const char*>>;

// The text named `name`; throws TovariError (range check) for a name that is none.
std::string NamedText(const TNamedTexts& texts, std::string_view name);

// Every name of the table, in its order.
std::vector<std::string> TextNames(const TNamedTexts& texts);
