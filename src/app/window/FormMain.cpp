// The main window's handlers: each one a short step onto the session, the
// file commands, the figure's outputs or the help pages.
#include "app/window/FormMain.h"

#include "app/dialogs/EventGuard.h"
#include "app/figure/FigureKeys.h"
#include "app/figure/FigureOutputs.h"
#include "app/figure/FigureView.h"
#include "app/files/FileCommands.h"
#include "app/help/AboutCommands.h"
#include "app/help/HelpView.h"
#include "app/memo/DataKindPanel.h"
#include "app/memo/HeadingRow.h"
#include "app/practice/PracticeWindow.h"
#include "app/startup/StartFile.h"
#include "app/table/TableView.h"
#include "app/widgets/AlignLayout.h"
#include "app/widgets/EditNumber.h"
#include "app/widgets/LayoutScale.h"
#include "app/widgets/Panel.h"
#include "app/widgets/RadioGroup.h"
#include "app/widgets/SpinEdit.h"
#include "app/widgets/StretchedPicture.h"
#include "app/widgets/StringGrid.h"
#include "data/TypedNumber.h"
#include "plot/MyImage.h"
#include "runtime/Checked.h"
#include "runtime/Format.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QTextEdit>
#include <QTimer>

namespace {

// A command that puts the focus in an edit selects its text, so that what
// the user types replaces it, as entering the field with Tab does.
void EnterEdit(QLineEdit* edit)
{
    if (edit->window()->focusWidget() == edit) return;
    edit->setFocus();
    edit->selectAll();
}

}  // namespace

// ---- Start-up and closing

void TFormMain::closeEvent(QCloseEvent* event)
{
    bool mayClose = false;
    RunGuarded([&] { mayClose = fileCommands_->MayLeave(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    RunGuarded([this] { FormClose(); });
    QMainWindow::closeEvent(event);
}

void TFormMain::FormClose()
{
    delete MyImage;
    MyImage = nullptr;
}

void TFormMain::TimerCreateTimer()
{
    // The figure is drawn at the window's unscaled size and shown at its scale.
    MyImage = new TMyImage(ClientArea, Unscaled(ImageHoushiki->geometry(), scale_));
    MyImage->SetDisplayScale(scale_);
    MyImage->setObjectName(QStringLiteral("MyImage"));
    figureView_->Attach(*MyImage);
    figureKeys_ = new TFigureKeys(*MyImage, figureView_->Area());
    figureOutputs_->Attach(*MyImage);
    clientAligned_->Add(MyImage, TAlign::Client);
    figureStack_.Add(MyImage, TFigureStack::TKind::Painted);
    MyImage->show();
    MyImage->Clear();
    connect(MyImage, &TMyImage2::MouseDown, this, [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        RunGuarded([&] { ImageMouseDown(b, s, x, y); });
    });
    connect(MyImage, &TMyImage2::MouseMove, this,
            [this](Qt::KeyboardModifiers s, int x, int y) { RunGuarded([&] { ImageMouseMove(s, x, y); }); });
    connect(MyImage, &TMyImage2::MouseUp, this, [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        RunGuarded([&] { ImageMouseUp(b, s, x, y); });
    });
    // Stopped before the data are read, so an error in them shows only once.
    TimerCreate->stop();

    tableView_->ShowHeadings();
    session_->StartUp();
    emit StartedUp();
}

TFileCommands& TFormMain::FileCommands() { return *fileCommands_; }

const TFigureView& TFormMain::FigureView() const { return *figureView_; }

void TFormMain::OpenOnStart(const QStringList& arguments)
{
    auto* startFile = new TStartFile(this, arguments);
    // Queued, so that the first figure is on the screen before the file is
    // read or its error shown.
    connect(this, &TFormMain::StartedUp, startFile, &TStartFile::Started, Qt::QueuedConnection);
    connect(startFile, &TStartFile::OpenRequested, this, [this](const QString& path) { OpenData(path); });
}

void TFormMain::MenuExitClick() { close(); }

// ---- Files and the figure's outputs

void TFormMain::MenuNewClick() { fileCommands_->New(); }

void TFormMain::MenuOpenClick() { OpenData(std::nullopt); }

void TFormMain::OpenData(std::optional<QString> path) { fileCommands_->Open(std::move(path)); }

void TFormMain::MenuSaveClick() { fileCommands_->SaveSamples(); }

void TFormMain::MenuWriteClick() { fileCommands_->SaveTable(); }

void TFormMain::MenuBmpClick() { figureOutputs_->Save(); }

void TFormMain::MenuCopyClick() { figureOutputs_->Copy(); }

void TFormMain::MenuPrintClick() { figureOutputs_->Print(); }

// ---- Reading the memo

void TFormMain::MemoHyouhonClick() { kindPanel_->Ask(); }

void TFormMain::RadioGroupHenkanClick()
{
    // Cleared first, so that the same item chosen again is a new choice even
    // when the reading below fails.
    const int item = RadioGroupHenkan->ItemIndex();
    RadioGroupHenkan->SetItemIndex(-1);
    if (item == 0) {
        kindPanel_->Hide();
        session_->ChooseTable();
        return;
    }
    kindPanel_->AskColumn(session_->OfferColumns());
}

void TFormMain::CheckBoxHeadingClick() { kindPanel_->ChangeHeading(HeadingRow->Box()->isChecked()); }

void TFormMain::ButtonColumnClick()
{
    const std::uint8_t column = SampleColumnOfTyped(SpinEditColumn->Text().toStdString());
    kindPanel_->Close();
    session_->ChooseColumn(column);
}

// ---- Table order, method, classes

void TFormMain::MenuOrderClick() { session_->ToggleOrder(); }

void TFormMain::StringGridDataMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    int col = -1;
    int row = -1;
    StringGridData->MouseToCell(X, Y, col, row);
    if (row != 0) return;
    if (col == 0)
        MenuClassClick();
    else if (col == 2)
        MenuOrderClick();
}

void TFormMain::MenuH6Click(QAction* Sender)
{
    Sender->setChecked(true);
    session_->ChooseMethod(RangeChecked<std::uint8_t>(Sender->data().toInt()));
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
    PanelKaikyuu->hide();
    session_->SetClasses(width, base);
}

// ---- Figure

void TFormMain::MenuDirectionClick() { session_->ToggleOrientation(); }

void TFormMain::MenuHigeClick() { session_->ToggleWhiskers(); }

void TFormMain::MenuKyoukaiClick() { session_->SetOutliersOnFence(MenuKyoukai->isChecked()); }

void TFormMain::ImageMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y)
{
    TFigureArea& area = figureView_->Area();
    const TPress press = Button == Qt::LeftButton    ? TPress::Primary
                         : Button == Qt::RightButton ? TPress::Secondary
                                                     : TPress::Other;
    const TFigureHit hit = area.HitAt({X, Y}, press);
    // A column read as if "標本" had been chosen with it.
    if (hit.Action == TFigureAction::ReadColumn) kindPanel_->Close();
    area.Follow(hit);
}

void TFormMain::MenuLiveClick()
{
    session_->SetLiveMode(MenuLive->isChecked());
    if (figureKeys_) figureKeys_->Offer(MenuLive->isChecked());
    if (MenuLive->isChecked()) helpView_->PutAway();
}

void TFormMain::ImageMouseMove(Qt::KeyboardModifiers, int X, int Y) { figureView_->Area().DragTo({X, Y}); }

void TFormMain::ImageMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) { figureView_->Area().Release(); }

void TFormMain::MenuPictureClick()
{
    const std::optional<TDrawnRange> range = session_->OfferRange();
    if (!range) return;
    EditMin->setText(QString::fromStdString(FloatToStr(range->From)));
    EditMax->setText(QString::fromStdString(FloatToStr(range->To)));
    PanelPicture->show();
    EnterEdit(EditMin);
}

void TFormMain::ButtonPictureClick()
{
    const double from = NumberOfEdit(*EditMin);
    const double to = NumberOfEdit(*EditMax);
    if (!session_->SetRange(from, to)) {
        EnterEdit(EditMin);
        return;
    }
    PanelPicture->hide();
}

void TFormMain::MenuCompareClick() { session_->SetComparisonShown(MenuCompare->isChecked()); }

// ---- Help pages

void TFormMain::MenuHelpHyoujiClick() { helpView_->ShowUsage(); }

void TFormMain::MemoHyoujiClick() { MemoHyouji->hide(); }

void TFormMain::MenuHelpHoushikiClick() { helpView_->ShowMethods(); }

void TFormMain::MenuHelpGuideClick() { OpenGuide(); }

void TFormMain::MenuHelpVersionClick() { ShowVersion(); }

void TFormMain::MenuPracticeClick()
{
    if (!PracticeWindow) {
        PracticeWindow = new TPracticeWindow(this, *session_);
        session_->AddListener(*PracticeWindow);
    }
    PracticeWindow->ShowPractice();
}

void TFormMain::HelpEscape() { helpView_->HideFront(); }

void TFormMain::MemoHoushikiClick() { MemoHoushiki->hide(); }

void TFormMain::ImageHoushikiClick() { ImageHoushiki->hide(); }
