#pragma once
// The main window: it owns the controls, the table state and the figure
// surface, and turns every user command into a step of the processing chain
// LoadData -> SortTable -> ComputeSummary / ShowTable / DrawFigure.
//
// Glossary. Controls are named kind + role, the role often a romanized
// Japanese word (the program's own vocabulary, kept as it is):
//
//   Word      Japanese  Meaning                     Where it appears
//   Hyouhon   標本      sample (the data)           MemoHyouhon (the data memo), PanelHyouhon
//                                                   (the data pane; its caption keeps the file
//                                                   title), LabelHyouhon (caption "データ")
//   Henkan    変換      conversion                  RadioGroupHenkan (data kind: 分布表 / 標本)
//   Retsu     列        column                      PanelRetsu (which column to read as samples)
//   Bunpu     分布      distribution                PanelBunpu, LabelBunpu (the table pane, "分布表")
//   Kaikyuu   階級      class (of a grouping)       PanelKaikyuu (the class panel)
//   Haba      幅        width                       PanelKaikyuuHaba, EditKaikyuuHaba (class width)
//   Atai      値        value                       PanelKaikyuuAtai, EditKaikyuuAtai (class value
//                                                   on which one class is centred)
//   Houshiki  方式      method (quartile method)    MenuHoushiki (menu 計算方式), MenuH1..MenuH6
//                                                   (H = Houshiki), MenuHelpHoushiki,
//                                                   MemoHoushiki and ImageHoushiki (the method
//                                                   help page and its picture)
//   Hyouji    表示      display, showing            MenuHelpHyouji, MemoHyouji (the help page
//                                                   使い方, how to use the program)
//   Hige      ひげ      whisker                     MenuHige (whiskers to the fences or the ends)
//   Shikiri   仕切り    divider                     MenuFileShikiri1, MenuFileShikiri2 (separator
//                                                   lines in the File menu)
//
// Handlers are named control + event (MemoHyouhonClick, MenuH6Click serves all
// six method items).
#include "app/FigureStack.h"
#include "data/ColumnReading.h"
#include "data/TableState.h"

#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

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
class TDefaultButtons;
class TFigureWords;
class TMissingReport;
class TMemoFile;
class TMyImage;
class TPanel;
class TRadioGroup;
class TSpinEdit;
class TStretchedPicture;
class TStringGrid;
class TWorkingView;

class TFormMain : public QMainWindow, public TTableState {
    Q_OBJECT
public:
    explicit TFormMain(QWidget* parent = nullptr);
    ~TFormMain() override;

    // The figure surface, from the start-up step until the window closes.
    TMyImage* MyImage = nullptr;

    // The client area below the menu bar, 1077 x 615 as laid out.
    QWidget* ClientArea;

    TStretchedPicture* ImageHoushiki;
    TPanel* PanelHyouhon;  // its caption holds the file title
    QLabel* LabelHyouhon;
    QPlainTextEdit* MemoHyouhon;
    QLabel* LabelEncoding;  // the memo's encoding and line breaks, beside the menus
    std::unique_ptr<TMemoFile> MemoFile;  // the memo's file format and its unsaved typing
    TPanel* PanelColumn;
    TRadioGroup* RadioGroupHenkan;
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
    QAction* MenuKatei;  // the working: how the quartiles, fences and whisker ends are found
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

    // The file name each dialog holds since its last use: the path chosen,
    // or the name proposed when the user cancelled.
    QString OpenDialogFileName;
    QString SaveDialogFileName;
    // The folder of the file last opened or saved: the sample and figure
    // saves start there.
    QString FileFolder;

    // What the reading that filled the table reported (heading, skipped lines).
    TColumnReport ColumnReport;
    // The working window and the grid tint behind MenuKatei.
    TWorkingView* WorkingView = nullptr;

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
    void ButtonColumnClick();
    void MenuOrderClick();
    void StringGridDataMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void MenuH6Click(QAction* Sender);
    void MenuClassClick();
    void ButtonChangeClick();
    void MenuDirectionClick();
    void MenuHigeClick();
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
    void HelpEscape();

    // The processing chain and the file operations.
    void LoadData();
    void SortTable();
    // False when the summary found no row for a quartile rank: the message
    // has been shown and the chain stops.
    bool ComputeSummary();
    void ShowTable(std::uint8_t Stage);
    void DrawFigure();
    void ChangeClasses();
    void ShowFileTitle(const QString& Path);
    void SaveTable(const QString& FileName);
    // The sample save; false when nothing was written.
    bool SaveSamples();
    // Asks before the memo's edited text is thrown away; false to keep it.
    bool MayReplaceMemo();

    // The figure that the figure area shows: what the saves, the copy and
    // the print take.
    TMyImage& ShownFigure();

    // The data memo's text as CP932 bytes, line breaks as LF.
    std::string MemoBytes() const;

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
    void NameControls();
    bool MemoHasLines() const;
    void ClearFigure();
    void Message(const QString& text);

    TAlignLayout* clientAligned_;
    TDefaultButtons* defaultButtons_;
    TFigureStack figureStack_;
    TFigureWords* figureWords_ = nullptr;  // a child of the figure surface
    const double scale_;  // the layout scale the window was made at
};
