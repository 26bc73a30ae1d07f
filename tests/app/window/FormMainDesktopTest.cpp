// The main window as a desktop program: what a screen reader hears, Esc on
// the help pages, the folder the save dialogs start in, a file named on the
// command line or dropped on the window, and the window at a smaller scale.
#include "app/window/FormMainFixture.h"

#include "app/startup/StartFile.h"
#include "app/widgets/LayoutScale.h"
#include "app/widgets/Panel.h"
#include "app/widgets/RadioGroup.h"
#include "app/widgets/SpinEdit.h"
#include "app/widgets/StretchedPicture.h"
#include "app/widgets/StringGrid.h"
#include "plot/MyImage.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QUrl>

namespace {

QString AccessibleText(QObject* control, QAccessible::Text which)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(which) : QStringLiteral("(no interface)");
}

QAccessible::Role AccessibleRole(QObject* control)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face ? face->role() : QAccessible::NoRole;
}

void WriteText(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

TEST_F(FormMainTest, EveryControlHasAJapaneseAccessibleNameAndItsRole)
{
    struct Case {
        QWidget* control;
        const char* name;
        QAccessible::Role role;
    };
    const Case cases[] = {
        {form->MemoHyouhon, "データ", QAccessible::EditableText},
        {form->StringGridData, "分布表", QAccessible::Table},
        {form->EditKaikyuuHaba, "階級幅", QAccessible::EditableText},
        {form->EditKaikyuuAtai, "階級値", QAccessible::EditableText},
        {form->EditMin, "下限", QAccessible::EditableText},
        {form->EditMax, "上限", QAccessible::EditableText},
        {form->SpinEditColumn, "列目の標本", QAccessible::SpinBox},
        {form->RadioGroupHenkan->Item(0), "分布表", QAccessible::RadioButton},
        {form->RadioGroupHenkan->Item(1), "標本", QAccessible::RadioButton},
        {form->ButtonColumn, "実行", QAccessible::Button},
        {form->ButtonChange, "変更", QAccessible::Button},
        {form->ButtonPicture, "変更", QAccessible::Button},
        {form->MemoHyouji, "使い方", QAccessible::EditableText},
        {form->MemoHoushiki, "計算方式", QAccessible::EditableText},
        {form->ImageHoushiki, "計算方式の図", QAccessible::Client},
        {form->MyImage, "箱ひげ図", QAccessible::Graphic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AccessibleText(c.control, QAccessible::Name).toStdString(), c.name);
        EXPECT_EQ(AccessibleRole(c.control), c.role);
    }

    // Every control a user can reach has a name, shown or not.
    for (QWidget* control : form->findChildren<QWidget*>()) {
        if (!(control->focusPolicy() & Qt::TabFocus) || qobject_cast<QAbstractSpinBox*>(control->parentWidget()))
            continue;
        EXPECT_FALSE(AccessibleText(control, QAccessible::Name).isEmpty())
            << control->metaObject()->className() << " " << control->objectName().toStdString();
    }

    // The radio items report their choice as radio buttons do.
    form->MenuMove->trigger();
    QAccessibleInterface* samples = QAccessible::queryAccessibleInterface(form->RadioGroupHenkan->Item(1));
    EXPECT_TRUE(samples->state().checkable);
    EXPECT_FALSE(samples->state().checked);
    form->RadioGroupHenkan->Item(1)->setChecked(true);
    EXPECT_TRUE(samples->state().checked);
    form->RadioGroupHenkan->Item(1)->setChecked(false);
}

TEST_F(FormMainTest, TheFigureDescriptionFollowsEveryFigure)
{
    // n = 9; lower half 1..4, upper half 6, 7, 8, 30 (method 6: the median
    // left out); IQR 5, fences -5 and 15: 30 is the one outlier.
    SetMemo(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n30"));
    ReadSamples(1);
    EXPECT_EQ(AccessibleText(form->MyImage, QAccessible::Description).toStdString(),
              "データの大きさ 9、計算方式6。第1四分位数 2.50、中央値 5.00、第3四分位数 7.50。"
              "ひげの端 1.00 と 8.00。外れ値 30.00。");

    // Method 1 interpolates at ranks 3, 5 and 7.
    form->MenuH1->trigger();
    EXPECT_EQ(AccessibleText(form->MyImage, QAccessible::Description).toStdString(),
              "データの大きさ 9、計算方式1。第1四分位数 3.00、中央値 5.00、第3四分位数 7.00。"
              "ひげの端 1.00 と 8.00。外れ値 30.00。");

    // Whiskers to the first and last value: nothing is marked.
    form->MenuHige->trigger();
    EXPECT_EQ(AccessibleText(form->MyImage, QAccessible::Description).toStdString(),
              "データの大きさ 9、計算方式1。第1四分位数 3.00、中央値 5.00、第3四分位数 7.00。"
              "ひげの端は両端の値 1.00 と 30.00。");

    // Descending, the summary's Q1 is the upper quartile; the description
    // names the lower one first all the same.
    form->MenuOrder->trigger();
    EXPECT_EQ(AccessibleText(form->MyImage, QAccessible::Description).toStdString(),
              "データの大きさ 9、計算方式1。第1四分位数 3.00、中央値 5.00、第3四分位数 7.00。"
              "ひげの端は両端の値 30.00 と 1.00。");
    form->MenuOrder->trigger();

    // The comparison is described, not the table's column: each column by its title.
    SetMemo(QStringLiteral("1,2\n2,4\n3,6\n4,8\n"));
    ReadSamples(2);
    form->MenuCompare->trigger();
    const std::string description = AccessibleText(form->MyImage, QAccessible::Description).toStdString();
    EXPECT_EQ(description.substr(0, description.find("2列目：")),
              "標本を並べる。1列目：データの大きさ 4、計算方式1。第1四分位数 1.75、中央値 2.50、第3四分位数 3.25。"
              "ひげの端は両端の値 1.00 と 4.00。");
    form->MenuCompare->trigger();

    // Too few classes: the figure is cleared and says so.
    SetMemo(QStringLiteral("1\n2\n3"));
    ReadSamples(1);
    EXPECT_EQ(seam.Take(), std::vector<std::string>{"message: 階級が３個以下しかありません"});
    EXPECT_EQ(AccessibleText(form->MyImage, QAccessible::Description).toStdString(), "図はありません");
}

// Width 10 leaves the built-in data three classes (120, 130, 140). The
// figure drawn from the data as read before the regrouping is not left
// beside them: the area is as empty as after 新規作成 and says so.
TEST_F(FormMainTest, ARegroupingToThreeClassesEmptiesTheFigure)
{
    const QImage drawn = form->MyImage->Canvas().copy();
    form->MenuClass->trigger();
    form->EditKaikyuuHaba->setText(QStringLiteral("10"));
    form->EditKaikyuuAtai->setText(QStringLiteral("0"));
    form->ButtonChange->click();
    EXPECT_EQ(seam.Take(), std::vector<std::string>{"message: 階級が３個以下しかありません"});
    EXPECT_EQ(form->Session().Table().RowCount, 3);
    const QImage regrouped = form->MyImage->Canvas().copy();
    EXPECT_NE(regrouped, drawn);
    EXPECT_EQ(AccessibleText(form->MyImage, QAccessible::Description).toStdString(), "図はありません");

    form->Session().New();
    EXPECT_EQ(form->MyImage->Canvas(), regrouped);
}

TEST_F(FormMainTest, EscPutsAwayTheHelpPageOrPictureInFront)
{
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->MemoHyouhon->setFocus();

    // Nothing shown: the method picture under the figure stays as it is.
    QTest::keyClick(form->MemoHyouhon, Qt::Key_Escape);
    EXPECT_FALSE(form->ImageHoushiki->isHidden());

    form->MenuHelpHyouji->trigger();
    form->MemoHyouji->setFocus();  // the usage page takes typing
    QTest::keyClick(form->MemoHyouji, Qt::Key_Escape);
    EXPECT_TRUE(form->MemoHyouji->isHidden());

    // The method page lies over its picture: one Esc each, top first.
    form->MenuHelpHoushiki->trigger();
    QTest::keyClick(form->MemoHyouhon, Qt::Key_Escape);
    EXPECT_TRUE(form->MemoHoushiki->isHidden());
    EXPECT_FALSE(form->ImageHoushiki->isHidden());
    QTest::keyClick(form->MemoHyouhon, Qt::Key_Escape);
    EXPECT_TRUE(form->ImageHoushiki->isHidden());
    EXPECT_TRUE(form->MyImage->isVisible());
}

TEST_F(FormMainTest, SampleAndFigureSavesStartInTheFolderOfTheLastFile)
{
    QTemporaryDir a;
    QTemporaryDir b;
    WriteText(a.filePath(QStringLiteral("boys.txt")), "1\n2\n3\n4\n5\n");
    const QString folderA = QDir(a.path()).absolutePath();
    const QString folderB = QDir(b.path()).absolutePath();

    struct Step {
        QAction* command;
        QString answer;
        QString directory;  // the folder the dialog was asked to open in
        QString fileName;   // the name it proposed
    };
    const Step steps[] = {
        {form->MenuOpen, a.filePath(QStringLiteral("boys.txt")), QString(), QString()},
        // The sample save proposes the sample file itself, in its own folder,
        // also after a figure was saved elsewhere; the figure save the bare name.
        {form->MenuSave, b.filePath(QStringLiteral("copy.txt")), folderA, QStringLiteral("boys.txt")},
        {form->MenuBmp, a.filePath(QStringLiteral("figure.bmp")), folderB, QStringLiteral("copy")},
        {form->MenuSave, b.filePath(QStringLiteral("again.txt")), folderB, QStringLiteral("copy.txt")},
        // The table save proposes its own last path, in no folder of its own.
        {form->MenuWrite, a.filePath(QStringLiteral("table.txt")), QString(), b.filePath(QStringLiteral("again.txt"))},
        {form->MenuBmp, b.filePath(QStringLiteral("figure.bmp")), folderA, QStringLiteral("table")},
        // After a table save, the bare name in the folder last used.
        {form->MenuSave, a.filePath(QStringLiteral("third.txt")), folderB, QStringLiteral("table")},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.answer.toStdString());
        seam.Answer(s.answer);
        s.command->trigger();
        const std::vector<TFakeUiSeam::TCall> calls = seam.TakeCalls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls.front().Request.Directory, s.directory);
        EXPECT_EQ(calls.front().Request.FileName, s.fileName);
    }
}

// ---- A file from the command line or a drop

class FormMainStartFileTest : public FormMainTest {
protected:
    // A second window started with `arguments`, once its first figure and
    // whatever the arguments open have been handled.
    std::unique_ptr<TFormMain> StartWith(const QStringList& arguments)
    {
        auto started = std::make_unique<TFormMain>();
        started->OpenOnStart(arguments);
        started->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return started->MyImage != nullptr; }));
        QTest::qWait(20);  // the queued open after the first figure
        return started;
    }
    QTemporaryDir dir;
};

TEST_F(FormMainStartFileTest, AnArgumentOpensAsTheOpenCommandDoes)
{
    const QString path = dir.filePath(QStringLiteral("heights"));  // no extension
    WriteText(path, "150\r\n160\r\n170\r\n");
    std::unique_ptr<TFormMain> started = StartWith({path});
    EXPECT_EQ(started->MemoHyouhon->toPlainText(), QStringLiteral("150\n160\n170\n"));
    EXPECT_EQ(started->PanelHyouhon->Caption(), QStringLiteral("heights"));
    EXPECT_TRUE(started->PanelColumn->isVisible());      // the data-kind panel asks
    EXPECT_EQ(started->Session().Table().RowCount, 35);  // the start-up table stays until then
    EXPECT_EQ(seam.Take(), std::vector<std::string>{});
}

TEST_F(FormMainStartFileTest, NoArgumentStartsAsUsualAndBadOnesReportAfterStart)
{
    const QString builtIn = form->MemoHyouhon->toPlainText();
    EXPECT_EQ(StartWith({})->MemoHyouhon->toPlainText(), builtIn);
    EXPECT_EQ(seam.Take(), std::vector<std::string>{});

    const QString missing = dir.filePath(QStringLiteral("missing.txt"));
    std::unique_ptr<TFormMain> started = StartWith({missing});
    EXPECT_EQ(seam.Take(), std::vector<std::string>{"error: ファイル " + missing.toStdString() + " は開けません."});
    EXPECT_EQ(started->MemoHyouhon->toPlainText(), builtIn);
    EXPECT_EQ(started->Session().Table().RowCount, 35);  // the first figure was drawn before

    StartWith({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    EXPECT_EQ(seam.Take(), std::vector<std::string>{"error: ファイル a.txt b.txt は開けません."});
}

TEST_F(FormMainStartFileTest, AFileDroppedOnTheWindowOpens)
{
    const QString path = dir.filePath(QStringLiteral("dropped.csv"));
    WriteText(path, "1,2\n3,4\n");
    const QString other = dir.filePath(QStringLiteral("other.txt"));
    WriteText(other, "9\n");

    struct Case {
        const char* where;
        QWidget* target;
    };
    const Case cases[] = {
        {"memo", form->MemoHyouhon->viewport()},
        {"figure", form->MyImage},
        {"grid", form->StringGridData->viewport()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        form->MemoHyouhon->setPlainText(QStringLiteral("typed"));
        form->PanelColumn->hide();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = c.target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(c.target, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(c.target, &drop);
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->MemoHyouhon->toPlainText() == QStringLiteral("1,2\n3,4\n"); }))
            << form->MemoHyouhon->toPlainText().toStdString();
        EXPECT_EQ(form->PanelHyouhon->Caption(), QStringLiteral("dropped"));
        EXPECT_TRUE(form->PanelColumn->isVisible());
    }

    // Two files at once are not taken.
    QMimeData two;
    two.setUrls({QUrl::fromLocalFile(path), QUrl::fromLocalFile(other)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &two, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->MyImage, &enter);
    EXPECT_FALSE(enter.isAccepted());
}

// ---- The window at a smaller scale

TEST(FormMainScaled, ShrinksEverythingButTheFigureItSaves)
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    SetLayoutScale(0.8);
    auto form = std::make_unique<TFormMain>();
    SetLayoutScale(1.0);
    form->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->MyImage != nullptr; }));

    EXPECT_EQ(form->ClientArea->size(), QSize(862, 492));  // 1077 x 615 at 0.8
    EXPECT_EQ(form->PanelHyouhon->geometry(), QRect(0, 0, 178, 492));
    EXPECT_EQ(form->MemoHyouhon->font().pixelSize(), 14);  // 18 at 0.8
    EXPECT_EQ(form->MyImage->geometry(), QRect(386, 0, 476, 492));
    // The figure is drawn at full size and shown smaller.
    EXPECT_EQ(form->MyImage->Canvas().size(), QSize(595, 615));

    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("figure.bmp"));
    form->MyImage->ResetTransform();
    form->MyImage->SaveBitmap(saved, -5, 5, -5, 5);
    EXPECT_EQ(QImage(saved).size(), QSize(600, 600));
}
