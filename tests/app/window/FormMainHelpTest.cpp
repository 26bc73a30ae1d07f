// The help pages and the method picture over the figure: which control the
// user sees after each command and click.
#include "app/window/FormMainFixture.h"

#include "app/help/HelpPages.h"
#include "app/widgets/Panel.h"
#include "app/widgets/StretchedPicture.h"
#include "plot/MyImage.h"

#include <QAction>
#include <QAbstractScrollArea>
#include <QTextEdit>
#include <QTest>

#include <vector>

namespace {

// The direct child of the client area seen at a point of it.
QWidget* SeenAt(QWidget* client, QPoint at)
{
    QWidget* seen = client->childAt(at);
    while (seen && seen->parentWidget() != client) seen = seen->parentWidget();
    return seen;
}

}  // namespace

class FormMainHelpTest : public FormMainTest {
protected:
    QWidget* SeenInFigure() { return SeenAt(form->ClientArea, form->MyImage->geometry().center()); }

    // Clicks whatever covers the figure area, as the user dismisses it.
    void ClickSeen()
    {
        QWidget* seen = SeenInFigure();
        auto* page = qobject_cast<QAbstractScrollArea*>(seen);
        QTest::mouseClick(page ? page->viewport() : seen, Qt::LeftButton);
    }
};

TEST_F(FormMainHelpTest, PagesAndPictureUncoverInTheOrderShown)
{
    EXPECT_EQ(SeenInFigure(), form->MyImage);
    EXPECT_EQ(form->MemoHyouji->toPlainText(), UsagePageLines().join(u'\n'));
    EXPECT_EQ(form->MemoHoushiki->toPlainText(), MethodPageLines().join(u'\n'));

    struct Road {
        const char* name;
        std::vector<QAction*> commands;
        std::vector<QWidget*> seen;  // after the commands, then after each click
    };
    const Road roads[] = {
        {"usage, then method",
         {form->MenuHelpHyouji, form->MenuHelpHoushiki},
         {form->MemoHoushiki, form->MemoHyouji, form->ImageHoushiki, form->MyImage}},
        {"method, then usage",
         {form->MenuHelpHoushiki, form->MenuHelpHyouji},
         {form->MemoHyouji, form->MemoHoushiki, form->ImageHoushiki, form->MyImage}},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        for (QAction* command : road.commands) command->trigger();
        for (std::size_t i = 0; i < road.seen.size(); ++i) {
            EXPECT_EQ(SeenInFigure(), road.seen[i]) << "step " << i;
            if (i + 1 < road.seen.size()) ClickSeen();
        }
    }
}

TEST_F(FormMainHelpTest, PictureStaysInFrontOfARedrawnFigure)
{
    form->MenuHelpHoushiki->trigger();
    ClickSeen();
    ASSERT_EQ(SeenInFigure(), form->ImageHoushiki);
    const QImage before = form->MyImage->Canvas().copy();
    form->MenuH1->trigger();
    EXPECT_NE(form->MyImage->Canvas(), before);
    EXPECT_EQ(SeenInFigure(), form->ImageHoushiki);

    // Stretched over a grown figure area.
    form->resize(form->width() + 100, form->height() + 50);
    EXPECT_EQ(form->ImageHoushiki->geometry(), QRect(482, 0, 695, 665));
}

TEST_F(FormMainHelpTest, UsagePageCoversThePictureRangePanel)
{
    form->MenuPicture->trigger();
    const QPoint panel = form->PanelPicture->geometry().center();
    EXPECT_EQ(SeenAt(form->ClientArea, panel), form->PanelPicture);
    form->MenuHelpHyouji->trigger();
    EXPECT_EQ(SeenAt(form->ClientArea, panel), form->MemoHyouji);
    ClickSeen();
    EXPECT_EQ(SeenAt(form->ClientArea, panel), form->PanelPicture);
}
