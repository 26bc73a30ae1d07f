// Spreadsheet data in the window: the column names where the column is
// picked, the line that reports missing values, words in plain data, and
// full-width input in the memo and the panels' edits.
#include "app/window/FormMainFixture.h"

#include "app/memo/ColumnNameRow.h"
#include "app/memo/HeadingRow.h"
#include "app/table/MissingReport.h"
#include "app/widgets/Panel.h"
#include "app/widgets/RadioGroup.h"
#include "app/widgets/SpinEdit.h"
#include "app/widgets/StringGrid.h"
#include "data/ColumnReading.h"
#include "runtime/Cp932.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

const char* const kClassList =
    "番号,氏名,国語,数学\r\n1,山田,78,65\r\n2,\"佐藤, 花子\",82,70\r\n3,鈴木,,80\r\n4,高橋,90,72\r\n"
    "5,田中,66,欠席\r\n6,伊藤,71,58\r\n7,渡辺,85,91\r\n8,中村,59,64\r\n9,小林,94,88\r\n10,加藤,77,69\r\n,,,\r\n,,,\r\n";

}  // namespace

class FormMainSheetTest : public FormMainTest {
protected:
    // Opens `utf8Text` saved in CP932 as a file, as the File menu does.
    void OpenCp932File(const char* utf8Text)
    {
        const QString path = dir.filePath(QStringLiteral("marks.csv"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const std::string bytes = Utf8ToCp932(utf8Text);
        file.write(bytes.data(), qint64(bytes.size()));
        file.close();
        seam.Answer(path);
        form->MenuOpen->trigger();
        seam.Take();
    }

    QStringList ComboItems() const
    {
        QStringList items;
        for (int i = 0; i < form->ColumnNameRow->Combo()->count(); ++i)
            items << form->ColumnNameRow->Combo()->itemText(i);
        return items;
    }

    QTemporaryDir dir;
};

TEST_F(FormMainSheetTest, ACsvFileNamesItsColumnsAndReadsTheChosenOne)
{
    OpenCp932File(kClassList);
    const QRect kindPanel = form->PanelColumn->geometry();
    const QRect memo = form->MemoHyouhon->geometry();
    form->RadioGroupHenkan->Item(1)->click();

    // The names stand above the spin edit; the panel grows into the memo.
    ASSERT_TRUE(form->ColumnNameRow->isVisible());
    EXPECT_EQ(ComboItems(), (QStringList{"1 番号", "2 氏名", "3 国語", "4 数学"}));
    EXPECT_EQ(form->SpinEditColumn->maximum(), 4);
    EXPECT_EQ(form->PanelColumn->geometry(), kindPanel.adjusted(0, -TColumnNameRow::kHeight, 0, 0));
    EXPECT_EQ(form->MemoHyouhon->geometry(), memo.adjusted(0, 0, 0, -TColumnNameRow::kHeight));
    EXPECT_LT(form->ColumnNameRow->geometry().bottom(), form->PanelRetsu->geometry().top());

    // Picking a name sets the spin edit, and the spin edit picks the name.
    form->ColumnNameRow->Combo()->setCurrentIndex(2);
    emit form->ColumnNameRow->Combo()->activated(2);
    EXPECT_EQ(form->SpinEditColumn->Value(), 3);
    form->SpinEditColumn->SetValue(4);
    EXPECT_EQ(form->ColumnNameRow->Combo()->currentIndex(), 3);
    form->SpinEditColumn->SetValue(3);
    EXPECT_EQ(form->ColumnNameRow->Combo()->currentText(), QStringLiteral("3 国語"));

    form->ButtonColumn->click();
    EXPECT_EQ(form->Session().Table().RowCount, 9);
    EXPECT_EQ(form->Session().Table().Total, 9);
    EXPECT_DOUBLE_EQ(form->Session().Table().Mean, 702.0 / 9);
    EXPECT_TRUE(form->MissingReport->isVisible());
    EXPECT_EQ(form->MissingReport->text(), QStringLiteral("国語: 欠測 1 個を除きました（4 行目）"));
    // The panel is put away; shown again it has its old size.
    EXPECT_FALSE(form->ColumnNameRow->isVisibleTo(form->PanelColumn));
    form->MenuMove->trigger();
    EXPECT_EQ(form->PanelColumn->geometry(), kindPanel);
    EXPECT_EQ(form->MemoHyouhon->geometry(), memo);

    // A regrouping reads again and says the same without a message box.
    form->Session().SetClasses(10, 0);
    EXPECT_EQ(form->MissingReport->text(), QStringLiteral("国語: 欠測 1 個を除きました（4 行目）"));
    EXPECT_EQ(seam.Take(), std::vector<std::string>{});

    ReadSamples(4);
    EXPECT_EQ(form->Session().Table().Total, 9);
    EXPECT_DOUBLE_EQ(form->Session().Table().Mean, 657.0 / 9);
    EXPECT_EQ(form->MissingReport->text(), QStringLiteral("数学: 欠測 1 個を除きました（6 行目）"));

    // New data: no table, no report.
    form->MenuNew->trigger();
    EXPECT_FALSE(form->MissingReport->isVisibleTo(form.get()));
}

TEST_F(FormMainSheetTest, WithoutAHeadingThePanelIsAsBefore)
{
    OpenCp932File(kClassList);
    const QRect kindPanel = form->PanelColumn->geometry();
    form->RadioGroupHenkan->Item(1)->click();
    ASSERT_TRUE(form->ColumnNameRow->isVisible());

    // Choosing again after the memo lost its heading drops the names.
    SetMemo(QStringLiteral("1 2\n3 4\n5 6\n7 8\n"));
    form->RadioGroupHenkan->Item(1)->click();
    EXPECT_FALSE(form->ColumnNameRow->isVisibleTo(form->PanelColumn));
    EXPECT_EQ(form->ColumnNameRow->Combo()->count(), 0);
    EXPECT_EQ(form->PanelColumn->geometry(), kindPanel);
    EXPECT_EQ(form->SpinEditColumn->maximum(), 2);
    form->ButtonColumn->click();
    EXPECT_EQ(form->Session().Table().RowCount, 4);
    EXPECT_FALSE(form->MissingReport->isVisibleTo(form.get()));
}

TEST_F(FormMainSheetTest, AWordInPlainDataStopsTheReadingAndKeepsTheTable)
{
    const std::vector<std::string> before = GridRows();
    const int rowCount = form->Session().Table().RowCount;
    const double mean = form->Session().Table().Mean;
    SetMemo(QStringLiteral("10\n20\nabc\n40\n50\n"));
    ReadSamples(1);
    EXPECT_EQ(seam.Take(), std::vector<std::string>{"error: 3行目の 'abc' は数値ではありません."});
    EXPECT_EQ(GridRows(), before);
    EXPECT_EQ(form->Session().Table().RowCount, rowCount);
    EXPECT_EQ(form->Session().Table().Mean, mean);
}

TEST_F(FormMainSheetTest, FullWidthInputReadsAsItsAsciiForm)
{
    SetMemo(QStringLiteral("123.5 10\n130 20\n-125 30\n1.4e2 40\n135 50\n"));
    ReadSamples(1);
    const std::vector<std::string> ascii = GridRows();
    ASSERT_EQ(ascii.size(), 5u);

    SetMemo(QStringLiteral("１２３．５　１０\n１３０　２０\n−１２５　３０\n１．４ｅ２　４０\n１３５　５０\n"));
    ReadSamples(1);
    EXPECT_EQ(GridRows(), ascii);
    ReadSamples(2);
    EXPECT_EQ(form->Session().Table().Total, 5);
    EXPECT_EQ(form->Session().Table().Mean, 30);

    // The class panel's edits: the same classes for either form.
    form->EditKaikyuuHaba->setText(QStringLiteral("5"));
    form->EditKaikyuuAtai->setText(QStringLiteral("0"));
    form->ButtonChange->click();
    const std::vector<std::string> classesAscii = GridRows();
    form->EditKaikyuuHaba->setText(QStringLiteral("５"));
    form->EditKaikyuuAtai->setText(QStringLiteral("－１０"));
    form->ButtonChange->click();
    EXPECT_EQ(form->Session().Table().ClassWidth, 5);
    EXPECT_EQ(form->Session().Table().ClassBase, -10);
    EXPECT_EQ(GridRows(), classesAscii);

    // A text that is still no number is named as typed.
    form->EditKaikyuuHaba->setText(QStringLiteral("１２ａ"));
    form->ButtonChange->click();
    EXPECT_EQ(seam.Take(), std::vector<std::string>{"error: '１２ａ' は浮動小数点数ではありません."});
}

// The heading's check box stands under the kind in both asking states, set by
// detection; the user's click makes a first line of numbers the names, and
// the choice holds until another file replaces the memo.
TEST_F(FormMainSheetTest, TheHeadingCheckBoxShowsDetectionAndTakesTheUsersWord)
{
    const char* years = "2022,2023\r\n70,80\r\n65,90\r\n88,72\r\n91,60\r\n";
    OpenCp932File(years);
    QCheckBox* box = form->HeadingRow->Box();
    ASSERT_TRUE(box->isVisible());
    EXPECT_FALSE(form->PanelRetsu->isVisible());
    EXPECT_EQ(box->text(), QStringLiteral("1行目は見出し"));
    EXPECT_FALSE(box->isChecked());
    EXPECT_LT(form->RadioGroupHenkan->geometry().bottom(), form->HeadingRow->geometry().top());

    box->click();
    EXPECT_TRUE(form->Session().HeadingLine());
    form->RadioGroupHenkan->Item(1)->click();
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(ComboItems(), (QStringList{"1 2022", "2 2023"}));
    EXPECT_LT(form->HeadingRow->geometry().bottom(), form->ColumnNameRow->geometry().top());
    form->SpinEditColumn->SetValue(2);
    form->ButtonColumn->click();
    EXPECT_EQ(form->Session().Table().Total, 4);
    EXPECT_DOUBLE_EQ(form->Session().Table().Mean, 75.5);

    // Turned off and on while the column is asked: the names follow, the
    // column chosen stays.
    form->MenuMove->trigger();
    form->RadioGroupHenkan->Item(1)->click();
    form->SpinEditColumn->SetValue(2);
    box->click();
    EXPECT_FALSE(form->ColumnNameRow->isVisibleTo(form->PanelColumn));
    EXPECT_EQ(form->SpinEditColumn->Value(), 2);
    form->ButtonColumn->click();
    EXPECT_EQ(form->Session().Table().Total, 5);
    form->MenuMove->trigger();
    form->RadioGroupHenkan->Item(1)->click();
    form->SpinEditColumn->SetValue(2);
    box->click();
    EXPECT_EQ(ComboItems(), (QStringList{"1 2022", "2 2023"}));
    EXPECT_EQ(form->ColumnNameRow->Combo()->currentIndex(), 1);
    EXPECT_EQ(form->SpinEditColumn->Value(), 2);

    // 分布表 right away reads under the box as it stands: values, then
    // frequencies, the heading left out.
    form->MenuMove->trigger();
    EXPECT_TRUE(box->isChecked());
    form->RadioGroupHenkan->Item(0)->click();
    EXPECT_EQ(form->Session().Table().Total, 80 + 90 + 72 + 60);
    EXPECT_EQ(seam.Take(), std::vector<std::string>{});

    // A file replaces the memo: detection decides again.
    OpenCp932File(years);
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(form->Session().HeadingLine());
    OpenCp932File(kClassList);
    EXPECT_TRUE(box->isChecked());
}

// The line under the table is as tall as what it tells, and the grid gives
// it the room; after the 255-row limit it says the limit beside the message
// box, over the table as it was.
TEST_F(FormMainSheetTest, TheLineUnderTheTableTellsTimesAndTheRowLimit)
{
    OpenCp932File(
        "番号,国語,持久走1500m\r\n1,70,4:35\r\n2,,5:02\r\n3,80,欠席\r\n4,65,4:48\r\n5,90,6:10\r\n"
        "6,75,5:30\r\n\r\n番号,国語,持久走1500m\r\n1,50,5:00\r\n");
    ReadSamples(2);
    EXPECT_EQ(form->MissingReport->text(),
              QStringLiteral("国語: 欠測 1 個を除きました（3 行目）\n9 行目からの別の表は読みませんでした"));
    const int oneLine = form->MissingReport->height();
    ReadSamples(3);
    EXPECT_EQ(form->Session().Table().Total, 5);
    EXPECT_DOUBLE_EQ(form->Session().Table().Mean, (275.0 + 302 + 288 + 370 + 330) / 5);
    ASSERT_TRUE(form->MissingReport->isVisible());
    EXPECT_EQ(form->MissingReport->text(),
              QStringLiteral("持久走1500m: 欠測 1 個を除きました（4 行目）\n時間 5 個を秒で読みました\n"
                             "9 行目からの別の表は読みませんでした"));
    const QRect line = form->MissingReport->geometry();
    EXPECT_GT(line.height(), oneLine);
    EXPECT_GE(line.height(), form->MissingReport->heightForWidth(line.width()));
    EXPECT_EQ(form->StringGridData->geometry().bottom() + 1, line.top());
    EXPECT_EQ(line.bottom() + 1, form->PanelBunpu->contentsRect().bottom() + 1);

    const std::vector<std::string> before = GridRows();
    QString lines;
    for (int i = 0; i < 300; ++i) lines += QString::number(i % 40) + u'\n';
    SetMemo(lines);
    ReadSamples(1);
    EXPECT_EQ(seam.Take(), std::vector<std::string>{"error: 整数のオーバーフロー."});
    EXPECT_EQ(form->MissingReport->text(), QStringLiteral("読めるのは 255 個までです（表は前のまま）"));
    EXPECT_TRUE(form->MissingReport->isVisible());
    EXPECT_EQ(GridRows(), before);

    SetMemo(QStringLiteral("1\n2\n3\n4\n5\n"));
    ReadSamples(1);
    EXPECT_FALSE(form->MissingReport->isVisibleTo(form.get()));
    EXPECT_EQ(form->StringGridData->geometry().bottom(), form->PanelBunpu->contentsRect().bottom());
}
