#include "plot/CanvasFont.h"

#include "figure/LabelFont.h"

const QFont& TCanvasFont::Font(std::int32_t points)
{
    if (made_ && font_.pointSize() == points) return font_;
    font_ = QFont(QString::fromLatin1(kLabelFontFamily));
    font_.setPointSize(points);
    // Black, unshaped glyphs: the labels are digits, signs, two marks and names.
    font_.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferNoShaping));
    made_ = true;
    return font_;
}
