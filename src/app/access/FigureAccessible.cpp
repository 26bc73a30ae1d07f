/*
 * Presents the figure to assistive technology as one graphic with a child for each named dot.
 * Names, places and the chosen dot are fetched afresh from the widget's TFigureWords at each
 * query, so a dot holds just the widget and an index. Dots are registered with Qt on first request
 * and their ids kept in dots_ until the destructor. When the figure comes to have fewer dots, the
 * surplus ones stay registered but report themselves invalid.
 */
#include "app/access/FigureAccessible.h"

#include "app/figure/FigureWords.h"
#include "figure/Dots.h"
#include "plot/MyImage.h"
#include "present/FigureArea.h"
#include "session/FigureWords.h"

#include <QPointer>
#include <QWidget>

namespace {

const TFigureWords* WordsOf(const QWidget* figure)
{
    return figure ? figure->findChild<TFigureWords*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

std::vector<TNamedDot> DotsOf(const QWidget* figure)
{
    const TFigureWords* words = WordsOf(figure);
    return words ? words->Dots() : std::vector<TNamedDot>{};
}

// One dot of the figure: its name, its place on the screen, whether it is chosen.
class TDotAccessible : public QAccessibleInterface {
public:
    TDotAccessible(QWidget* figure, int index) : figure_(figure), index_(index) {}

    bool isValid() const override { return figure_ && index_ < static_cast<int>(DotsOf(figure_).size()); }
    // A dot has no QObject behind it, so Qt cannot find or delete its interface through one;
    // TFigureAccessible registers and deletes it by id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(figure_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        const std::vector<TNamedDot> dots = DotsOf(figure_);
        if (t != QAccessible::Name || index_ >= static_cast<int>(dots.size())) return {};
        return QString::fromStdString(dots[index_].Name);
    }

    QRect rect() const override
    {
        const std::vector<TNamedDot> dots = DotsOf(figure_);
        const auto* image = qobject_cast<const TMyImage*>(figure_.data());
        if (!image || index_ >= static_cast<int>(dots.size()) || image->PixelSize().width() <= 0) return {};
        // The surface shows its canvas scaled to its width.
        const double scale = image->width() / static_cast<double>(image->PixelSize().width());
        // Example: a canvas 400 pixels wide shown at 800 gives scale 2, so a dot centred on pixel
        // 10 lands at (10 + 0.5) * 2 = 21. The half aims at the middle of the pixel; the one added
        // to the side rounds it to the nearest integer.
        const int side = static_cast<int>((2 * kDotRadius + 1) * scale + 0.5);
        const QPoint centre((dots[index_].Centre.x() + 0.5) * scale, (dots[index_].Centre.y() + 0.5) * scale);
        return QRect(image->mapToGlobal(centre) - QPoint(side / 2, side / 2), QSize(side, side));
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const std::vector<TNamedDot> dots = DotsOf(figure_);
        if (index_ >= static_cast<int>(dots.size())) {
            state.invisible = true;
            return state;
        }
        state.focusable = true;
        // The widget still exists here: once it is gone DotsOf gives no dots, and the check above
        // has returned.
        state.focused = dots[index_].Chosen && figure_->hasFocus();
        return state;
    }

    int Index() const { return index_; }

private:
    QPointer<QWidget> figure_;
    int index_;
};

}  // namespace

TFigureAccessible::TFigureAccessible(QWidget* figure) : QAccessibleWidget(figure, QAccessible::Graphic) {}

TFigureAccessible::~TFigureAccessible()
{
    for (QAccessible::Id id : dots_) QAccessible::deleteAccessibleInterface(id);
}

QString TFigureAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) return QString::fromStdString(FigureName());
    if (t == QAccessible::Description) {
        const TFigureWords* words = WordsOf(widget());
        return words ? words->Description() : QString();
    }
    return QAccessibleWidget::text(t);
}

int TFigureAccessible::childCount() const { return static_cast<int>(DotsOf(widget()).size()); }

QAccessibleInterface* TFigureAccessible::child(int index) const
{
    if (index < 0 || index >= childCount()) return nullptr;
    // Fills every place up to the index, so that a position in dots_ equals the dot's own index:
    // asking an empty list for child 3 registers dots 0 to 3.
    while (static_cast<int>(dots_.size()) <= index)
        dots_.push_back(
            QAccessible::registerAccessibleInterface(new TDotAccessible(widget(), static_cast<int>(dots_.size()))));
    return QAccessible::accessibleInterface(dots_[index]);
}

int TFigureAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* dot = dynamic_cast<const TDotAccessible*>(child);
    // Gives -1 for null, for an interface that is not a dot and for a dot beyond the present
    // count.
    return dot && dot->Index() < childCount() ? dot->Index() : -1;
}

QAccessibleInterface* TFigureAccessible::focusChild() const
{
    const std::vector<TNamedDot> dots = DotsOf(widget());
    // Uses the same condition as the dot's focused state, so the two agree; the first chosen dot
    // wins.
    for (std::size_t i = 0; i < dots.size(); ++i)
        if (dots[i].Chosen && widget()->hasFocus()) return child(static_cast<int>(i));
    return nullptr;
}

QAccessibleInterface* TFigureAccessible::childAt(int x, int y) const
{
    // The point and rect() are both in screen coordinates; where dots overlap, the lowest index
    // wins.
    for (int i = 0; i < childCount(); ++i)
        if (QAccessibleInterface* dot = child(i); dot->rect().contains(x, y)) return dot;
    return nullptr;
}
