#pragma once
// The columns the data-kind panel offers by name, as its list shows them:
// "1 国語", or "1" for a column without a name; none without a heading line.
#include "session/Session.h"

#include <string>
#include <vector>

std::vector<std::string> ColumnChoices(const TColumnOffer& offer);
