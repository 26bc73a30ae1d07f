/*
 * Labels each offered column with its 1-based position, then its name if it has one; no names give
 * no choices.
 */
#include "present/ColumnNames.h"

std::vector<std::string> ColumnChoices(const TColumnOffer& offer)
{
    std::vector<std::string> choices;
    for (std::size_t i = 0; i < offer.Names.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        choices.push_back(offer.Names[i].empty() ? number : number + " " + offer.Names[i]);
    }
    return choices;
}
