// The main window's commands and the processing chain.
#include "app/FormMain.h"

#include "app/AlignLayout.h"
#include "app/ComparisonView.h"
#include "app/ColumnNameRow.h"
#include "app/MemoFile.h"
#include "app/Cp932Text.h"
#include "app/EditNumber.h"
#include "app/EventGuard.h"
#include "app/FigureWords.h"
#include "app/LayoutScale.h"
#include "app/MissingReport.h"
#include "app/Panel.h"
#include "app/RadioGroup.h"
#include "app/SpinEdit.h"
#include "app/StretchedPicture.h"
#include "app/StringGrid.h"
#include "app/UiSeam.h"
#include "app/WorkingView.h"
#include "data/Classes.h"
#include "data/LoadRows.h"
#include "data/MemoHeading.h"
#include "data/SortTable.h"
#include "data/Summary.h"
#include "data/TableText.h"
#include "figure/Figure.h"
#include "plot/MyImage.h"
#include "runtime/Checked.h"
#include "runtime/Format.h"

#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

// ShowTable blanks the grid down to this row.
constexpr int kGridLastRow = 99;

const QString kFewRows = QStringLiteral("階級が３個以下しかありません");

// A command that puts the focus in an edit selects its text, so that what
// the user types replaces it, as entering the field with Tab does.
void EnterEdit(QLineEdit* edit)
{
    // In an edit that already has the focus, selecting all would let the next key wipe out what is
    // being typed.
    if (edit->window()->focusWidget() == edit)
        return;
    edit->setFocus();
    edit->selectAll();
}

}  // namespace

// ---- Start-up and closing

void TFormMain::closeEvent(QCloseEvent* event)
{
    // Stays false unless MayReplaceMemo returns true, so the window closes only on a definite yes.
    bool mayClose = false;
    RunGuarded([&] { mayClose = MayReplaceMemo(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    RunGuarded([this] { FormClose(); });
    QMainWindow::closeEvent(event);
}

void TFormMain::FormClose()
{
    // The null pointer makes a second call harmless, as deleting null does nothing.
    delete MyImage;
    MyImage = nullptr;
}

void TFormMain::TimerCreateTimer()
{
    // The figure is drawn at the window's unscaled size and shown at its scale.
    MyImage = new TMyImage(ClientArea, Unscaled(ImageHoushiki->geometry(), scale_));
    MyImage->SetDisplayScale(scale_);
    MyImage->setObjectName(QStringLiteral("MyImage"));
    figureWords_ = new TFigureWords(MyImage);
    clientAligned_->Add(MyImage, TAlign::Client);
    figureStack_.Add(MyImage, TFigureStack::TKind::Painted);
    MyImage->show();
    MyImage->Clear();
    connect(MyImage, &TMyImage2::MouseDown, this, [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        RunGuarded([&] { ImageMouseDown(b, s, x, y); });
    });
    connect(MyImage, &TMyImage2::MouseMove, this, [this](Qt::KeyboardModifiers s, int x, int y) {
        RunGuarded([&] { ImageMouseMove(s, x, y); });
    });
    connect(MyImage, &TMyImage2::MouseUp, this, [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        RunGuarded([&] { ImageMouseUp(b, s, x, y); });
    });
    // Stopped before the data are read, so an error in them shows only once.
    TimerCreate->stop();

    // Row 0 holds the headings. ShowTable writes from row 1 on, so they are set only here.
    StringGridData->SetCells(0, 0, QStringLiteral("  階級値"));
    StringGridData->SetCells(1, 0, QStringLiteral("度数"));
    StringGridData->SetCells(2, 0, QStringLiteral(" 順位 逆順"));
    StringGridData->SetColWidth(0, 80);
    StringGridData->SetColWidth(1, 50);
    StringGridData->SetColWidth(2, 100);

    // These settings must stand before LoadData, which runs the whole chain on them: the first
    // column as samples, whiskers to the fences, method 6.
    ColumnCount = 1;
    SampleColumn = 1;
    FenceWhiskers = true;
    Method = 6;
    LoadData();
    emit StartedUp();
}

void TFormMain::MenuExitClick()
{
    close();
}

// ---- The processing chain

std::string TFormMain::MemoBytes() const
{
    // Converted anew on each call, so every reading sees the memo as typed so far.
    return ToCp932(MemoFile->Text());
}

bool TFormMain::MemoHasLines() const
{
    return !MemoLines(MemoBytes()).empty();
}

void TFormMain::Message(const QString& text)
{
    UiSeam().Message(text);
}

void TFormMain::ClearFigure()
{
    // The surface and its description are emptied together, so that the words do not outlive the
    // picture.
    MyImage->Clear();
    figureWords_->Cleared();
    MyImage->update();
}

void TFormMain::LoadData()
{
    // ReadRows fills the table state this window inherits and returns the report on the reading.
    // What is read is ungrouped, so the flag is reset here and ChangeClasses must set it
    // afterwards.
    ColumnReport = ReadRows(MemoLines(MemoBytes()), *this);
    RowsGrouped = false;
    MissingReport->Show(ColumnReport, SampleColumn);
    ShowTable(2);
    // The old figure goes before SortTable: if the quartiles cannot be found the chain stops
    // there, and the area stays empty instead of showing earlier data.
    ClearFigure();
    SortTable();
}

void TFormMain::SortTable()
{
    SortRows(*this);
    // On failure the grid and the figure stay as the caller left them; ComputeSummary has already
    // shown the message.
    if (!ComputeSummary())
        return;
    ShowTable(3);
    DrawFigure();
}

bool TFormMain::ComputeSummary()
{
    WorkingView->Follow();
    if (ComputeSummaryOf(*this) == TSummaryResult::NoQuartile) {
        Message(QStringLiteral("四分位点を求められません"));
        return false;
    }
    return true;
}

void TFormMain::ShowTable(std::uint8_t Stage)
{
    WorkingView->Follow();
    const TStringGrid::TBatch batch(*StringGridData);
    for (int r = 1; r <= RowCount; ++r) {
        const TRowTexts texts = RowTexts(Rows[r], Total, Stage);
        StringGridData->SetCells(0, r, FromCp932(texts.Value));
        StringGridData->SetCells(1, r, FromCp932(texts.Freq));
        StringGridData->SetCells(2, r, FromCp932(texts.Ranks));
    }
    // Rows left from a longer table are blanked: with 12 rows now, rows 13 to 99 are emptied in
    // all three columns.
    for (int r = RowCount + 1; r <= kGridLastRow; ++r)
        for (int c = 0; c < 3; ++c)
            StringGridData->SetCells(c, r, QString());
}

void TFormMain::DrawFigure()
{
    WorkingView->Follow();
    // The comparison reads the memo again for all its columns, while the single figure is drawn
    // from the table state. Only a single figure that was really drawn is passed on to be
    // described.
    if (Comparison->Shown())
        Comparison->Draw(*MyImage, MemoLines(MemoBytes()), *this, RowsGrouped);
    else if (!DrawFigureOn(*MyImage, *this))
        Message(kFewRows);
    else
        figureWords_->Drawn(*this);
    MyImage->update();
}

// ---- Reading the memo

void TFormMain::MemoHyouhonClick()
{
    PanelColumn->show();
    PanelRetsu->hide();
}

void TFormMain::RadioGroupHenkanClick()
{
    // Cleared first, so that the same item chosen again is a new choice even
    // when the reading below fails.
    const int item = RadioGroupHenkan->ItemIndex();
    RadioGroupHenkan->SetItemIndex(-1);
    // The first item reads the memo as a distribution table at once, with SampleColumn 0 as its
    // mark. Otherwise only the column choice is prepared, and ButtonColumnClick does the reading.
    if (item == 0) {
        SampleColumn = 0;
        PanelColumn->hide();
        Comparison->SetShown(false);
        LoadData();
        return;
    }
    const std::vector<std::string> lines = MemoLines(MemoBytes());
    ColumnCount = ColumnCountOf(lines);
    // Limits the choice to the columns just counted: with 4 columns the spin edit goes no higher
    // than 4.
    SpinEditColumn->setMaximum(ColumnCount);
    SpinEditColumn->SetValue(1);
    ColumnNameRow->SetNames(ColumnNames(lines));
    PanelRetsu->show();
}

void TFormMain::ButtonColumnClick()
{
    // SampleColumn is narrowed to 8 bits, hence the range check. It is stored before LoadData,
    // which reads that column.
    SampleColumn = RangeChecked<std::uint8_t>(SpinEditColumn->Value());
    PanelRetsu->hide();
    PanelColumn->hide();
    Comparison->SetShown(false);
    LoadData();
}

// ---- Table order, method, classes

void TFormMain::MenuOrderClick()
{
    // The width's sign turns with the order, 5 becoming -5; ButtonPictureClick tells the direction
    // of the axis by it. The rows are only sorted again, not reread, so a grouping survives.
    Descending = !Descending;
    ClassWidth = -ClassWidth;
    SortTable();
}

void TFormMain::StringGridDataMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    int col = -1;
    int row = -1;
    StringGridData->MouseToCell(X, Y, col, row);
    // Only the heading row takes commands: column 0 opens the class panel, column 2 reverses the
    // order, column 1 does nothing.
    if (row != 0)
        return;
    if (col == 0)
        MenuClassClick();
    else if (col == 2)
        MenuOrderClick();
}

void TFormMain::MenuH6Click(QAction* Sender)
{
    Sender->setChecked(true);
    // Each item carries its method number as its data. The method is stored before the row test,
    // so it holds for later data even when this table is too short.
    Method = RangeChecked<std::uint8_t>(Sender->data().toInt());
    if (RowCount <= 3) {
        // The comparison summarises the memo's columns itself, so it is redrawn with the new
        // method although this table has too few rows.
        if (Comparison->Shown())
            DrawFigure();
        Message(kFewRows);
        return;
    }
    // A method changes neither the rows nor their order, so the chain is entered after the
    // sorting.
    if (!ComputeSummary())
        return;
    ShowTable(3);
    DrawFigure();
}

void TFormMain::MenuClassClick()
{
    PanelKaikyuu->show();
    EnterEdit(EditKaikyuuHaba);
}

void TFormMain::ButtonChangeClick()
{
    // Both texts are converted before either is stored.
    const double width = NumberOfEdit(*EditKaikyuuHaba);
    const double base = NumberOfEdit(*EditKaikyuuAtai);
    ClassWidth = width;
    ClassBase = base;
    PanelKaikyuu->hide();
    ChangeClasses();
}

void TFormMain::ChangeClasses()
{
    // Every regrouping starts from the data as read.
    if (MemoHasLines())
        LoadData();
    // With a width of 0 nothing is grouped. When the memo has lines, LoadData has already drawn
    // the ungrouped data, and only the width is derived here.
    if (ClassWidth == 0) {
        DeriveClassWidth(*this);
        return;
    }
    MoveToClasses(*this);
    // Set after LoadData, which clears it, and before SortTable, whose drawing passes it to the
    // comparison.
    RowsGrouped = true;
    SortTable();
}

// ---- Figure

void TFormMain::MenuDirectionClick()
{
    Horizontal = !Horizontal;
    DrawFigure();
}

void TFormMain::MenuHigeClick()
{
    // Only the drawing is repeated; the summary is not computed again.
    FenceWhiskers = !FenceWhiskers;
    DrawFigure();
}

void TFormMain::ImageMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y)
{
    // A left click is first offered to the comparison's boxes, and true means it was used up.
    // Otherwise the right button switches the whiskers and any other button turns the figure.
    if (Button == Qt::LeftButton && ReadColumnOfBox(X, Y))
        return;
    if (Button == Qt::RightButton)
        FenceWhiskers = !FenceWhiskers;
    else
        Horizontal = !Horizontal;
    DrawFigure();
}

void TFormMain::ImageMouseMove(Qt::KeyboardModifiers, int, int) {}

void TFormMain::ImageMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}

void TFormMain::MenuPictureClick()
{
    if (RowCount <= 3) {
        Message(kFewRows);
        return;
    }
    EditMin->setText(QString::fromStdString(FloatToStr(PlotFrom)));
    EditMax->setText(QString::fromStdString(FloatToStr(PlotTo)));
    PanelPicture->show();
    EnterEdit(EditMin);
}

void TFormMain::ButtonPictureClick()
{
    const double from = NumberOfEdit(*EditMin);
    const double to = NumberOfEdit(*EditMax);
    // The default ends come from the table, not from the range now drawn.
    const double defaultFrom = DefaultPlotFrom(*this);
    const double defaultTo = DefaultPlotTo(*this);
    // The range may be widened but not narrowed, and a negative width swaps the sides. For
    // defaults 10 and 50, 0 to 60 is accepted and 20 to 60 refused; for defaults 50 and 10, 60 to
    // 0 is accepted.
    const bool fromOk = ClassWidth > 0 ? from <= defaultFrom : from >= defaultFrom;
    const bool toOk = ClassWidth > 0 ? to >= defaultTo : to <= defaultTo;
    // Nothing is stored unless the whole range is accepted.
    if (!fromOk || !toOk) {
        Message(QStringLiteral("不適切な範囲です"));
        // The panel stays open with the texts as typed, so they can be corrected.
        EnterEdit(EditMin);
        return;
    }
    // Stored last, just before the drawing, with no sorting or summary in between that could set
    // the range anew.
    PlotFrom = from;
    PlotTo = to;
    PanelPicture->hide();
    DrawFigure();
}

// ---- Help pages

void TFormMain::MenuHelpHyoujiClick()
{
    MemoHyouji->show();
    figureStack_.BringToFront(MemoHyouji);
}

void TFormMain::MemoHyoujiClick()
{
    MemoHyouji->hide();
}

void TFormMain::MenuHelpHoushikiClick()
{
    // The page is brought forward first and its picture second, so that the picture ends up on top
    // of it.
    MemoHoushiki->show();
    figureStack_.BringToFront(MemoHoushiki);
    ImageHoushiki->show();
    figureStack_.BringToFront(ImageHoushiki);
}

void TFormMain::HelpEscape()
{
    // Esc puts away the page or picture in front, as a click on it would.
    QWidget* front = figureStack_.Front();
    // With anything else in front, such as the figure itself, nothing is hidden.
    if (front == MemoHyouji || front == MemoHoushiki || front == ImageHoushiki)
        front->hide();
}

void TFormMain::MemoHoushikiClick()
{
    // Hides the page alone; its picture is put away by its own click or by Esc.
    MemoHoushiki->hide();
}

void TFormMain::ImageHoushikiClick()
{
    ImageHoushiki->hide();
}
