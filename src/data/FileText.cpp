#include "data/FileText.h"

std::string TableFileLine(const std::string& valueCell, const std::string& freqCell)
{
    // "%5d" leaves no blank before a frequency of five or more digits; joined
    // directly, the line would read back as one number.
    const bool wouldRunTogether =
        !valueCell.empty() && valueCell.back() != ' ' && !freqCell.empty() && freqCell.front() != ' ';
    return wouldRunTogether ? valueCell + ' ' + freqCell : valueCell + freqCell;
}

std::string FileTitleOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.substr(0, name.find('.'));
}
