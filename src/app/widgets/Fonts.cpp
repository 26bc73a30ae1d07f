#include "app/widgets/Fonts.h"

#include "app/widgets/LayoutScale.h"

namespace {

QFont MakeFont(const QString& family, QFont::StyleHint hint, int pixels, bool bold = false)
{
    QFont font(family);
    font.setStyleHint(hint);  // a face of the same kind where the family is missing
    font.setPixelSize(Scaled(pixels));
    font.setBold(bold);
    return font;
}

const QString kGothicP = QStringLiteral("IPAPGothic");

}  // namespace

QFont FormFont() { return MakeFont(kGothicP, QFont::SansSerif, 12); }
QFont PaneFont() { return MakeFont(kGothicP, QFont::SansSerif, 16); }
QFont BoldFont() { return MakeFont(kGothicP, QFont::SansSerif, 16, true); }
QFont DataFont() { return MakeFont(kGothicP, QFont::SansSerif, 18); }
QFont HelpFont() { return MakeFont(QStringLiteral("IPAMincho"), QFont::Serif, 16); }

QFont GridFont()
{
    QFont font = MakeFont(QStringLiteral("IPAGothic"), QFont::Monospace, 16);
    font.setFixedPitch(true);
    // The cells hold digits, blanks and points: no shaping needed, and the
    // grid repaints several times faster without it.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}
