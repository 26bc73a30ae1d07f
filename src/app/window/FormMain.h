#pragma once
// The main window: it lays out the controls and wires the user's commands
// to the session (session/Session.h), which holds the data, the table and
// every setting of what the window shows; the grid, the figure, the line
// under the table and the working are views that follow the session. The
// controls keep the program's own names (MemoHyouhon, PanelKaikyuu, ...),
// which docs/ARCHITECTURE.md explains. Handlers are named control + event
// (MemoHyouhonClick; MenuH6Click serves every method item).
#include "app/files/DialogMemory.h"
#include "app/widgets/FigureStack.h"
#include "session/Session.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QTimer;
class TAlignLayout;
class TColumnNameRow;
class TDataKindPanel;
class TDefaultButtons;
class TFigureOutputs;
class TFigureKeys;
class TFigureView;
class TFileCommands;
class THeadingRow;
class THelpView;
class TMemoFile;
class TMissingReport;
class TMyImage;
class TPanel;
class TPracticeWindow;
class TRadioGroup;
class TSpinEdit;
class TStretchedPicture;
class TStringGrid;
class TTableView;
class TWorkingView;

class TFormMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormMain(QWidget* parent = nullptr);
    ~TFormMain() override;

    // The data, the table and every setting of what the window shows.
    TSession& Session() { return *session_; }
    const TSession& Session() const { return *session_; }

    // The figure surface, from the start-up step until the window closes.
    TMyImage* MyImage = nullptr;

    // The client area below the menu bar, 1077 x 615 as laid out.
    QWidget* ClientArea;

    TStretchedPicture* ImageHoushiki;
    TPanel* PanelHyouhon;  // its caption holds the file title
    QLabel* LabelHyouhon;
    QPlainTextEdit* MemoHyouhon;
    QLabel* LabelEncoding;                // the memo's encoding and line breaks, beside the menus
    std::unique_ptr<TMemoFile> MemoFile;  // the memo's file format and its unsaved typing
    TPanel* PanelColumn;
    TRadioGroup* RadioGroupHenkan;
    THeadingRow* HeadingRow;  // 「1行目は見出し」 under the kind
    TPanel* PanelRetsu;
    QPushButton* ButtonColumn;
    TSpinEdit* SpinEditColumn;
    TColumnNameRow* ColumnNameRow;  // the heading's names above the spin edit
    QTextEdit* MemoHoushiki;
    QTextEdit* MemoHyouji;
    TPanel* PanelPicture;
    TPanel* PanelMin;
    QLineEdit* EditMin;
    TPanel* PanelMax;
    QLineEdit* EditMax;
    QPushButton* ButtonPicture;
    TPanel* PanelBunpu;
    QLabel* LabelBunpu;
    TStringGrid* StringGridData;
    TMissingReport* MissingReport;  // under the table: what the reading skipped
    TPanel* PanelKaikyuu;
    TPanel* PanelKaikyuuHaba;
    QLineEdit* EditKaikyuuHaba;
    TPanel* PanelKaikyuuAtai;
    QLineEdit* EditKaikyuuAtai;
    QPushButton* ButtonChange;
    QTimer* TimerCreate;

    QMenu* MenuFile;
    QAction* MenuNew;
    QAction* MenuOpen;
    QAction* MenuMove;
    QAction* MenuFileShikiri1;
    QAction* MenuSave;
    QAction* MenuWrite;
    QAction* MenuBmp;
    QAction* MenuCopy;
    QAction* MenuPrint;
    QAction* MenuFileShikiri2;
    QAction* MenuExit;
    QMenu* MenuView;
    QAction* MenuOrder;
    QAction* MenuClass;
    QAction* MenuDirection;
    QAction* MenuHige;
    QAction* MenuPicture;
    QAction* MenuViewShikiri;
    QAction* MenuCompare;  // checkable: the columns side by side
    QAction* MenuKatei;    // the working: how the quartiles, fences and whisker ends are found
    QAction* MenuKyoukaiShikiri;
    QAction* MenuKyoukai;  // checkable: a value exactly on a fence is an outlier
    QAction* MenuLive;     // checkable: the data explored by moving them (dots)
    QMenu* MenuHoushiki;
    QActionGroup* MethodGroup;  // MenuH1..MenuH6, one checked
    QAction* MenuH1;
    QAction* MenuH2;
    QAction* MenuH3;
    QAction* MenuH4;
    QAction* MenuH5;
    QAction* MenuH6;
    QMenu* MenuHelp;
    QAction* MenuHelpHyouji;
    QAction* MenuHelpHoushiki;
    QAction* MenuHelpGuide;    // the guide in Japanese, in the browser
    QAction* MenuHelpVersion;  // the program's version
    QAction* MenuPractice;     // the last item of MenuView: the practice window

    // What the file dialogs remember between uses.
    TDialogMemory Dialogs;
    // The working window and the grid tint behind MenuKatei.
    TWorkingView* WorkingView = nullptr;
    // The practice window, made at the first use of MenuPractice.
    TPracticeWindow* PracticeWindow = nullptr;

    // Event handlers. They raise their errors; the wiring runs each of them
    // through the event guard.
    void FormClose();
    void TimerCreateTimer();
    void MenuExitClick();
    void MenuNewClick();
    void MenuOpenClick();
    // Every way of opening a data file comes here: the menu (no path: the
    // open dialog asks), the command line and a file dropped on the window.
    void OpenData(std::optional<QString> path);
    void MenuSaveClick();
    void MenuWriteClick();
    void MenuBmpClick();
    void MenuCopyClick();
    void MenuPrintClick();
    void MemoHyouhonClick();
    void RadioGroupHenkanClick();
    void CheckBoxHeadingClick();
    void ButtonColumnClick();
    void MenuOrderClick();
    void StringGridDataMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void MenuH6Click(QAction* Sender);
    void MenuClassClick();
    void ButtonChangeClick();
    void MenuDirectionClick();
    void MenuHigeClick();
    void MenuKyoukaiClick();
    void MenuLiveClick();
    void MenuPictureClick();
    void ButtonPictureClick();
    void ImageMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void ImageMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void ImageMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void MenuHelpHyoujiClick();
    void MemoHyoujiClick();
    void MenuHelpHoushikiClick();
    void MemoHoushikiClick();
    void ImageHoushikiClick();
    void MenuCompareClick();
    void MenuHelpGuideClick();
    void MenuHelpVersionClick();
    void HelpEscape();
    void MenuPracticeClick();

    // The file commands (New, Open, the sample and table saves).
    TFileCommands& FileCommands();
    // The figure area's drawing: the figure or the comparison.
    const TFigureView& FigureView() const;
    // A file named on the command line, opened once the first figure shows.
    void OpenOnStart(const QStringList& arguments);

signals:
    // The start-up step has run: the window shows its first figure.
    void StartedUp();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void CreateDataPane();
    void CreateHelpPages();
    void CreatePicturePanel();
    void CreateTablePane();
    void CreateMenus();
    void SetTabOrders();
    void WireEvents();
    void WireViews();
    // The menus' checks as the core's table says for the session now.
    void ShowMenuChecks();
    void NameControls();
    // A left click on a box of the comparison reads that column as samples.

    std::unique_ptr<TSession> session_;
    TAlignLayout* clientAligned_;
    TDefaultButtons* defaultButtons_;
    TFigureStack figureStack_;
    std::unique_ptr<TDataKindPanel> kindPanel_;
    std::unique_ptr<TTableView> tableView_;
    std::unique_ptr<TFigureView> figureView_;
    TFigureKeys* figureKeys_ = nullptr;  // a child of the figure surface
    std::unique_ptr<TFileCommands> fileCommands_;
    std::unique_ptr<TFigureOutputs> figureOutputs_;
    std::unique_ptr<THelpView> helpView_;
    // The window's own small followers: the menus' checks and the data
    // pane's caption.
    std::unique_ptr<TSessionListener> windowFollower_;
    const double scale_;  // the layout scale the window was made at
};
