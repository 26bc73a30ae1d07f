// The main window's layout: controls, fonts, menus, tab order and wiring.
#include "app/window/FormMain.h"

#include "app/dialogs/EventGuard.h"
#include "app/dialogs/UiSeam.h"
#include "app/figure/FigureOutputs.h"
#include "app/figure/FigureView.h"
#include "app/files/FileCommands.h"
#include "app/help/HelpPage.h"
#include "app/help/HelpPages.h"
#include "app/help/HelpView.h"
#include "plot/QtGeometry.h"
#include "present/FigureArea.h"
#include "session/BuiltInData.h"
#include "session/Menus.h"
#include "session/WindowTexts.h"
#include "app/memo/ColumnNameRow.h"
#include "app/memo/DataKindPanel.h"
#include "app/memo/FormatLabel.h"
#include "app/memo/HeadingRow.h"
#include "app/memo/MemoEdit.h"
#include "app/memo/MemoFile.h"
#include "app/startup/AfterFirstPaint.h"
#include "app/table/MissingReport.h"
#include "app/table/TableView.h"
#include "app/widgets/AlignLayout.h"
#include "app/widgets/ClickWatcher.h"
#include "app/widgets/DefaultButtons.h"
#include "app/widgets/Fonts.h"
#include "app/widgets/LayoutScale.h"
#include "app/widgets/Panel.h"
#include "app/widgets/RadioGroup.h"
#include "app/widgets/SpinEdit.h"
#include "app/widgets/StretchedPicture.h"
#include "app/widgets/StringGrid.h"
#include "app/window/FileDrop.h"
#include "app/window/ScreenFit.h"
#include "app/window/WindowShortcuts.h"
#include "app/working/WorkingView.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <map>

namespace {

// Size of the client area in unscaled layout units. The rectangles in the Create functions use the
// same units, and the constructor scales them together at the end. A rectangle that already holds
// scaled pixels would therefore be scaled twice.
constexpr int kClientWidth = 1077;
constexpr int kClientHeight = 615;

// Hands the pointer back with its own type, so that a control is made, named and assigned in one
// expression. The names matter at run time: CreateMenus and ShowMenuChecks find the menu items by
// them.
template <class T>
T* Named(T* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

QLabel* PaneLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& bounds)
{
    auto* label = Named(new QLabel(caption, parent), name);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(PaneFont());
    label->setGeometry(bounds);
    return label;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, const QFont& font,
                    const QRect& bounds)
{
    auto* button = Named(new QPushButton(caption, parent), name);
    button->setFont(font);
    button->setGeometry(bounds);
    return button;
}

QLineEdit* Edit(QWidget* parent, const QString& name, const QString& text, const QRect& bounds)
{
    auto* edit = Named(new QLineEdit(text, parent), name);
    edit->setFont(BoldFont());
    edit->setGeometry(bounds);
    return edit;
}

// The window's texts, from the core's table (session/WindowTexts).
QString Window(const char* name) { return QString::fromStdString(WindowText(name)); }

}  // namespace

// The order of the steps matters. The tab order, the views and the events all use controls and
// menu items that CreateMenus and CreateControls make, and WireViews hands MenuKatei and the
// panels on by reference or pointer. The session exists first, but its text source reads MemoFile,
// which is null until CreateDataPane makes it, so nothing before that may ask the session for a
// reading.
TFormMain::TFormMain(QWidget* parent)
    : QMainWindow(parent),
      // The memo's text is taken only when a reading needs it after a change.
      session_(std::make_unique<TSession>([this] { return MemoFile->Text().toStdString(); })),
      scale_(LayoutScale())
{
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(Window("FormMain"));
    CreateMenus();
    CreateControls();
    SetTabOrders();
    WireViews();
    WireEvents();
    new TWindowShortcuts(this);
    // A child of the window, deleted with it. A dropped file takes the same way as the menu's
    // Open, only with the path already given, so the open dialog has nothing to ask.
    auto* drop = new TFileDrop(this);
    connect(drop, &TFileDrop::FileDropped, this, [this](const QString& path) { RunGuarded([&] { OpenData(path); }); });
    NameControls();

    // Runs after every control above has its unscaled geometry. The figure surface, which
    // TimerCreateTimer makes later, misses this step and therefore takes its scale itself.
    ScaleLaidOutControls(ClientArea, scale_);
    // The client area lies below the menu bar, so the bar's height is added to the scaled height
    // and is not scaled itself. At scale 1 with a bar 22 high the window becomes 1077 x 637.
    resize(Scaled(kClientWidth), Scaled(kClientHeight) + menuBar()->sizeHint().height());
    // Uses the size just set, so it must follow the resize. Without a primary screen the window is
    // not moved and the platform places it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(CentredWindowPosition(screen->availableGeometry(), size()));

    // Armed now, started by the first paint of the method picture: the user
    // sees the picture for a moment before the start-up step covers it with
    // the first figure.
    TimerCreate = Named(new QTimer(this), QStringLiteral("TimerCreate"));
    // One millisecond after it is started the timer fires from the event loop, so the start-up
    // step runs outside the paint event that started it.
    TimerCreate->setInterval(1);
    TimerCreate->setSingleShot(true);
    connect(TimerCreate, &QTimer::timeout, this, [this] { RunGuarded([this] { TimerCreateTimer(); }); });
    new TAfterFirstPaint(ImageHoushiki, [this] { TimerCreate->start(); });
}

// Defined here and not in the header, because the header only declares the types its unique_ptr
// members hold, and deleting them needs the full types. The views are declared after session_ and
// so go before it. Child widgets go later still, in the base class, so their destructors must not
// use the session.
TFormMain::~TFormMain() = default;

// ImageHoushiki comes before the panes because the help pages copy its geometry. The Enter buttons
// and fields come last, when the panes have made them.
void TFormMain::CreateControls()
{
    ClientArea = Named(new QWidget(this), QStringLiteral("ClientArea"));
    ClientArea->setFont(FormFont());
    ClientArea->resize(kClientWidth, kClientHeight);
    setCentralWidget(ClientArea);
    clientAligned_ = new TAlignLayout(ClientArea);
    defaultButtons_ = new TDefaultButtons(this);

    // The figure starts where the two left panes end: 222 for the data pane plus 260 for the table
    // pane gives 482. A change of either width has to be carried over to this number and to the
    // panel in CreatePicturePanel.
    const QRect figureArea(QPoint(482, 0), ToQt(kFigureAreaPixels));
    ImageHoushiki = Named(new TStretchedPicture(ClientArea, MethodPicture()), QStringLiteral("ImageHoushiki"));
    ImageHoushiki->setGeometry(figureArea);
    clientAligned_->Add(ImageHoushiki, TAlign::Client);
    // The stack tells painted surfaces from real windows lying over them. The figure surface made
    // at start-up joins as Painted like this picture; the help pages and the range panel join as
    // Window.
    figureStack_.Add(ImageHoushiki, TFigureStack::TKind::Painted);

    CreateDataPane();
    CreateHelpPages();
    CreatePicturePanel();
    CreateTablePane();

    // Buttons in the order in which they answer Enter.
    defaultButtons_->AddButton(ButtonColumn);
    defaultButtons_->AddButton(ButtonPicture);
    defaultButtons_->AddButton(ButtonChange);
    // The fields in which Enter is answered by one of the buttons above. The casts give the braced
    // list a single element type; without them the loop does not compile.
    for (QWidget* field :
         {static_cast<QWidget*>(SpinEditColumn), static_cast<QWidget*>(EditMin), static_cast<QWidget*>(EditMax),
          static_cast<QWidget*>(EditKaikyuuHaba), static_cast<QWidget*>(EditKaikyuuAtai)})
        defaultButtons_->AddField(field);
}

// The pane is 615 high with a frame of 1 around its contents: label 31, memo 485 and kind panel 97
// add up to 613. The heading row moves the kind panel's top up by kHeight and makes it taller by
// the same amount, so its bottom edge stays at 614.
void TFormMain::CreateDataPane()
{
    PanelHyouhon = new TPanel(ClientArea, QStringLiteral("PanelHyouhon"), PaneFont(), QRect(0, 0, 222, 615));
    clientAligned_->Add(PanelHyouhon, TAlign::Left);

    LabelHyouhon =
        PaneLabel(PanelHyouhon, QStringLiteral("LabelHyouhon"), Window("LabelHyouhon"), QRect(1, 1, 220, 31));
    // The local keeps the TMemoEdit type, which is passed to TMemoFile below; the member shows the
    // same control to others only as a QPlainTextEdit.
    auto* memo = Named(new TMemoEdit(PanelHyouhon), QStringLiteral("MemoHyouhon"));
    MemoHyouhon = memo;
    MemoHyouhon->setFont(DataFont());
    MemoHyouhon->setGeometry(1, 32, 220, 485);
    // Each text line is one line of data: it scrolls sideways, never wraps.
    MemoHyouhon->setLineWrapMode(QPlainTextEdit::NoWrap);
    // With both bars always present, the visible text area keeps its size when the text grows past
    // an edge.
    MemoHyouhon->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoHyouhon->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab goes on to the next control, as in every field of the window.
    MemoHyouhon->setTabChangesFocus(true);
    // The memo's file format, out of the way at the right end of the menu bar.
    LabelEncoding = Named(new TFormatLabel(this), QStringLiteral("LabelEncoding"));
    LabelEncoding->setContentsMargins(0, 0, 8, 0);
    // A palette role instead of a fixed colour, so the label stays muted under whichever palette
    // is in use.
    LabelEncoding->setForegroundRole(QPalette::PlaceholderText);
    LabelEncoding->setToolTip(Window("LabelEncodingTip"));
    // The label's text is only the format itself; the tip's words tell a screen reader what that
    // text is about.
    LabelEncoding->setAccessibleName(LabelEncoding->toolTip());
    menuBar()->setCornerWidget(LabelEncoding, Qt::TopRightCorner);
    // From here on the session's text source, given in the constructor, has something to read.
    MemoFile = std::make_unique<TMemoFile>(memo, LabelEncoding);
    MemoFile->Fill({BuiltInSampleText(), kNativeTextFormat, false, {}, false});
    // Connected after the built-in sample is filled in, so that this first fill is not reported as
    // a change. Later changes of the document, typed or made by the program, do reach the session.
    connect(MemoHyouhon->document(), &QTextDocument::contentsChanged, this, [this] { session_->MemoChanged(); });

    // The heading's row under the kind takes its height from the memo.
    PanelColumn = new TPanel(PanelHyouhon, QStringLiteral("PanelColumn"), BoldFont(),
                             QRect(1, 517 - THeadingRow::kHeight, 220, 97 + THeadingRow::kHeight));
    // Stays hidden until the kind of data has to be asked for; the kind panel made in WireViews
    // takes it over.
    PanelColumn->hide();
    // The order of the two captions is part of the logic: RadioGroupHenkanClick reads item 0 as a
    // table and the other item as a column of samples.
    RadioGroupHenkan = Named(new TRadioGroup(PanelColumn, Window("RadioGroupHenkan"),
                                             {Window("RadioGroupHenkan0"), Window("RadioGroupHenkan1")}, 2),
                             QStringLiteral("RadioGroupHenkan"));
    RadioGroupHenkan->setFont(BoldFont());
    RadioGroupHenkan->setGeometry(1, 1, 218, 55);
    HeadingRow = new THeadingRow(PanelColumn, *session_);
    HeadingRow->setFont(BoldFont());
    PanelRetsu =
        new TPanel(PanelColumn, QStringLiteral("PanelRetsu"), BoldFont(), QRect(1, 56, 218, 41), Qt::AlignLeft);
    PanelRetsu->SetCaption(Window("PanelRetsu"));
    PanelRetsu->hide();
    ButtonColumn =
        Button(PanelRetsu, QStringLiteral("ButtonColumn"), Window("ButtonColumn"), PaneFont(), QRect(146, 6, 62, 33));
    SpinEditColumn = Named(new TSpinEdit(PanelRetsu), QStringLiteral("SpinEditColumn"));
    SpinEditColumn->setFont(BoldFont());
    SpinEditColumn->setGeometry(7, 9, 34, 26);
    // ButtonColumnClick converts the field's text through SampleColumnOfTyped and does not ask for
    // the spin value, so a rule about typed columns belongs there and not only in this range.
    SpinEditColumn->setRange(1, 3);
    SpinEditColumn->SetValue(1);
    PanelRetsu->SetCaptionRoomFor(SpinEditColumn);

    ColumnNameRow = new TColumnNameRow(PanelColumn, PanelRetsu, SpinEditColumn, PanelHyouhon->Aligned());

    // Added in the order in which the rows stand from top to bottom: kind, heading, column names,
    // column number. The heading row gets no geometry of its own here and relies on this
    // alignment.
    PanelColumn->Aligned().Add(RadioGroupHenkan, TAlign::Top);
    PanelColumn->Aligned().Add(HeadingRow, TAlign::Top);
    PanelColumn->Aligned().Add(ColumnNameRow, TAlign::Top);
    PanelColumn->Aligned().Add(PanelRetsu, TAlign::Top);
    PanelHyouhon->Aligned().Add(LabelHyouhon, TAlign::Top);
    PanelHyouhon->Aligned().Add(PanelColumn, TAlign::Bottom);
    PanelHyouhon->Aligned().Add(MemoHyouhon, TAlign::Client);
}

// Both pages take the place of the method picture, whose geometry they copy, so the picture must
// exist already. A click on a page hides it again and uncovers what lies beneath.
void TFormMain::CreateHelpPages()
{
    MemoHoushiki = new THelpPage(ClientArea, QStringLiteral("MemoHoushiki"), MethodPageLines(), true);
    MemoHyouji = new THelpPage(ClientArea, QStringLiteral("MemoHyouji"), UsagePageLines(), false);
    for (QTextEdit* page : {MemoHoushiki, MemoHyouji}) {
        page->setGeometry(ImageHoushiki->geometry());
        clientAligned_->Add(page, TAlign::Client);
        figureStack_.Add(page, TFigureStack::TKind::Window);
    }
}

// This panel is left out of clientAligned_, so it floats over the figure: it starts 16 to the
// right of the figure's left edge at 482 and ends at 608, 7 above the bottom. Its edits start
// empty because MenuPictureClick writes the current range into them before each showing.
void TFormMain::CreatePicturePanel()
{
    PanelPicture = new TPanel(ClientArea, QStringLiteral("PanelPicture"), BoldFont(), QRect(498, 474, 226, 134));
    PanelPicture->hide();
    figureStack_.Add(PanelPicture, TFigureStack::TKind::Window);

    PanelMin = new TPanel(PanelPicture, QStringLiteral("PanelMin"), BoldFont(), QRect(1, 1, 224, 41));
    PanelMin->SetCaption(Window("PanelMin"));
    EditMin = Edit(PanelMin, QStringLiteral("EditMin"), QString(), QRect(87, 10, 65, 24));
    PanelMax = new TPanel(PanelPicture, QStringLiteral("PanelMax"), BoldFont(), QRect(1, 42, 224, 41));
    PanelMax->SetCaption(Window("PanelMax"));
    EditMax = Edit(PanelMax, QStringLiteral("EditMax"), QString(), QRect(89, 6, 65, 24));
    ButtonPicture = Button(PanelPicture, QStringLiteral("ButtonPicture"), Window("ButtonPicture"), BoldFont(),
                           QRect(87, 92, 75, 35));
    PanelPicture->Aligned().Add(PanelMin, TAlign::Top);
    PanelPicture->Aligned().Add(PanelMax, TAlign::Top);
}

// Below the label the grid covers 32 to 465 and the class panel 465 to 614. The report's
// rectangle, 425 to 465, overlaps the foot of the grid, and the alignment at the end settles how
// they share the height.
void TFormMain::CreateTablePane()
{
    PanelBunpu = new TPanel(ClientArea, QStringLiteral("PanelBunpu"), FormFont(), QRect(222, 0, 260, 615));
    clientAligned_->Add(PanelBunpu, TAlign::Left);

    LabelBunpu = PaneLabel(PanelBunpu, QStringLiteral("LabelBunpu"), Window("LabelBunpu"), QRect(1, 1, 258, 31));
    // The grid's constructor counts the heading row, hence the 1 added to the data rows.
    // StringGridDataMouseDown depends on the three columns: a press on heading 0 opens the class
    // panel, one on heading 2 changes the order.
    StringGridData = Named(new TStringGrid(PanelBunpu, 3, kGridDataRows + 1), QStringLiteral("StringGridData"));
    StringGridData->setFont(GridFont());
    // The heading row is the table's header view, a widget of its own, so its font is set
    // separately.
    StringGridData->horizontalHeader()->setFont(GridFont());
    StringGridData->setGeometry(1, 32, 258, 433);

    PanelKaikyuu = new TPanel(PanelBunpu, QStringLiteral("PanelKaikyuu"), PaneFont(), QRect(1, 465, 258, 149));
    // Shown by MenuClassClick and hidden by ButtonChangeClick once both numbers are read. A text
    // that fails to convert leaves it open with what was typed.
    PanelKaikyuu->hide();
    PanelKaikyuuHaba = new TPanel(PanelKaikyuu, QStringLiteral("PanelKaikyuuHaba"), BoldFont(), QRect(1, 1, 256, 50));
    PanelKaikyuuHaba->SetCaption(Window("PanelKaikyuuHaba"));
    EditKaikyuuHaba =
        Edit(PanelKaikyuuHaba, QStringLiteral("EditKaikyuuHaba"), Window("EditKaikyuuHaba"), QRect(107, 14, 60, 24));
    PanelKaikyuuAtai = new TPanel(PanelKaikyuu, QStringLiteral("PanelKaikyuuAtai"), BoldFont(), QRect(1, 51, 256, 50));
    PanelKaikyuuAtai->SetCaption(Window("PanelKaikyuuAtai"));
    EditKaikyuuAtai =
        Edit(PanelKaikyuuAtai, QStringLiteral("EditKaikyuuAtai"), Window("EditKaikyuuAtai"), QRect(106, 11, 60, 24));
    ButtonChange = Button(PanelKaikyuu, QStringLiteral("ButtonChange"), Window("ButtonChange"), PaneFont(),
                          QRect(96, 108, 75, 32));

    PanelKaikyuu->Aligned().Add(PanelKaikyuuHaba, TAlign::Top);
    PanelKaikyuu->Aligned().Add(PanelKaikyuuAtai, TAlign::Top);
    MissingReport = new TMissingReport(PanelBunpu, *session_, PanelBunpu->Aligned());
    MissingReport->setFont(FormFont());
    MissingReport->setGeometry(1, 425, 258, 40);

    // The class panel is added to the bottom before the report, matching the rectangles above,
    // where the report stands on top of it. The grid comes last as Client and takes the height
    // that is left.
    PanelBunpu->Aligned().Add(LabelBunpu, TAlign::Top);
    PanelBunpu->Aligned().Add(PanelKaikyuu, TAlign::Bottom);
    PanelBunpu->Aligned().Add(MissingReport, TAlign::Bottom);
    PanelBunpu->Aligned().Add(StringGridData, TAlign::Client);
}

// One pass over the table builds the menus, then the members are filled by looking the names up. A
// new item needs an entry in the table, and a member here only if other code uses it.
void TFormMain::CreateMenus()
{
    // Every menu, item, key and check from the core's one table.
    QMenuBar* bar = menuBar();
    MethodGroup = Named(new QActionGroup(this), QStringLiteral("MethodGroup"));
    MethodGroup->setExclusive(true);
    std::map<std::string, QMenu*> menus;
    for (const TMenuEntry& entry : MenuEntriesOf(TView::Desktop)) {
        const QString name = QString::fromStdString(entry.Name);
        const QString caption = QString::fromStdString(entry.Caption);
        // An entry that names no parent menu is itself a menu of the bar.
        if (entry.Menu.empty()) {
            menus[entry.Name] = Named(bar->addMenu(caption), name);
            continue;
        }
        // A menu must stand before its items in the table; otherwise at() throws and the window is
        // not built.
        QMenu* menu = menus.at(entry.Menu);
        // Separators are named too, since members such as MenuFileShikiri1 are looked up like any
        // other item.
        if (entry.Caption == "-") {
            Named(menu->addSeparator(), name);
            continue;
        }
        QAction* item = Named(menu->addAction(caption), name);
        // An entry may have its key only in another view, so the key is asked for separately from
        // the item. PortableText reads the key's text the same way whatever the user's language.
        if (Includes(entry.KeyIn, TView::Desktop))
            item->setShortcut(QKeySequence(QString::fromStdString(ShortcutText(entry)), QKeySequence::PortableText));
        item->setCheckable(entry.Check != TMenuCheck::None);
        if (entry.Check == TMenuCheck::Method) {
            // The method's number travels with the item; MenuH6Click reads it back and
            // range-checks it, which lets one handler serve every method.
            item->setData(entry.Method);
            MethodGroup->addAction(item);
        }
    }
    auto menu = [&](const char* name) { return menus.at(name); };
    // The search goes through all descendants, as the items are children of their menus and not of
    // the window. A name missing from the table stops a debug build here; a release build returns
    // null.
    auto item = [this](const char* name) {
        auto* found = findChild<QAction*>(QString::fromLatin1(name));
        Q_ASSERT(found);
        return found;
    };
    MenuFile = menu("MenuFile");
    MenuNew = item("MenuNew");
    MenuOpen = item("MenuOpen");
    MenuMove = item("MenuMove");
    MenuFileShikiri1 = item("MenuFileShikiri1");
    MenuSave = item("MenuSave");
    MenuWrite = item("MenuWrite");
    MenuBmp = item("MenuBmp");
    MenuCopy = item("MenuCopy");
    MenuPrint = item("MenuPrint");
    MenuFileShikiri2 = item("MenuFileShikiri2");
    MenuExit = item("MenuExit");
    MenuView = menu("MenuView");
    MenuOrder = item("MenuOrder");
    MenuClass = item("MenuClass");
    MenuDirection = item("MenuDirection");
    MenuHige = item("MenuHige");
    MenuPicture = item("MenuPicture");
    MenuViewShikiri = item("MenuViewShikiri");
    MenuCompare = item("MenuCompare");
    MenuKatei = item("MenuKatei");
    MenuKyoukaiShikiri = item("MenuKyoukaiShikiri");
    MenuKyoukai = item("MenuKyoukai");
    MenuLive = item("MenuLive");
    MenuPractice = item("MenuPractice");
    MenuHoushiki = menu("MenuHoushiki");
    MenuH1 = item("MenuH1");
    MenuH2 = item("MenuH2");
    MenuH3 = item("MenuH3");
    MenuH4 = item("MenuH4");
    MenuH5 = item("MenuH5");
    MenuH6 = item("MenuH6");
    MenuHelp = menu("MenuHelp");
    MenuHelpHyouji = item("MenuHelpHyouji");
    MenuHelpHoushiki = item("MenuHelpHoushiki");
    MenuHelpGuide = item("MenuHelpGuide");
    MenuHelpVersion = item("MenuHelpVersion");
}

// Sets the checks from the session's state, whoever changed it. setChecked does not emit
// triggered, the signal the handlers listen to, so this cannot start a command again. The check of
// MenuKatei is passed in from the item itself.
void TFormMain::ShowMenuChecks()
{
    for (const TMenuEntry& entry : MenuEntries()) {
        // This loop walks the whole table, while CreateMenus made only the desktop's items.
        // Without the second test an entry of another view would give a null item below.
        if (entry.Check == TMenuCheck::None || !Includes(entry.ShownIn, TView::Desktop)) continue;
        QAction* item = findChild<QAction*>(QString::fromStdString(entry.Name));
        item->setChecked(MenuChecked(entry, *session_, MenuKatei->isChecked()));
    }
}

void TFormMain::SetTabOrders()
{
    // Pane by pane in the layout's tab order: data pane, usage page, method
    // page, picture-range panel, table pane.
    QWidget* const chain[] = {
        MemoHyouhon,
        RadioGroupHenkan->Item(0),
        RadioGroupHenkan->Item(1),
        HeadingRow->Box(),
        ColumnNameRow->Combo(),
        ButtonColumn,
        SpinEditColumn,
        MemoHyouji,
        MemoHoushiki,
        EditMin,
        EditMax,
        ButtonPicture,
        StringGridData,
        EditKaikyuuHaba,
        EditKaikyuuAtai,
        ButtonChange,
    };
    // Each call links a control to the one before it, so 16 controls take 15 calls. They must run
    // from first to last, because every link builds on the previous one.
    for (std::size_t i = 1; i < std::size(chain); ++i) setTabOrder(chain[i - 1], chain[i]);
}

// Later objects take parts of earlier ones: the file commands need the kind panel and the table's
// model, the figure's outputs need the figure's area, and the help view needs the stack filled in
// CreateControls. Keep that order when adding a view.
void TFormMain::WireViews()
{
    TSession& session = *session_;
    session.SetMessageSink([](const std::string& text) { UiSeam().Message(QString::fromStdString(text)); });
    // The way back from the constructor's text source: through this the session writes a single
    // line into the memo.
    session.SetMemoWriter(
        [this](std::size_t line, const std::string& text) { MemoFile->WriteLine(line, QString::fromStdString(text)); });

    kindPanel_ = std::make_unique<TDataKindPanel>(session, *PanelColumn, *HeadingRow, *PanelRetsu, *SpinEditColumn,
                                                  *ColumnNameRow);
    tableView_ = std::make_unique<TTableView>(session, *StringGridData);
    figureView_ = std::make_unique<TFigureView>(session);
    fileCommands_ =
        std::make_unique<TFileCommands>(session, *MemoFile, *kindPanel_, *StringGridData, tableView_->Model(), Dialogs);
    figureOutputs_ = std::make_unique<TFigureOutputs>(session, figureView_->Area(), Dialogs, *this);
    helpView_ = std::make_unique<THelpView>(*MemoHyouji, *MemoHoushiki, *ImageHoushiki, figureStack_);
    // The function works out the memo's place on the screen at each call, so the answer is right
    // after the window has been moved or resized.
    WorkingView = new TWorkingView(this, MenuKatei, StringGridData, session, [this] {
        return QRect(MemoHyouhon->mapToGlobal(QPoint(0, 0)), MemoHyouhon->size());
    });
    // The menu checks are renewed at every stage the session reports, the caption only when the
    // file title is the news.
    windowFollower_ = std::make_unique<TStageFunction>([this](TStage stage) {
        ShowMenuChecks();
        if (stage == TStage::FileTitle) PanelHyouhon->SetCaption(QString::fromStdString(session_->FileTitle()));
    });

    // The views hear of changes only from here on. The practice window is no part of this list; it
    // joins when MenuPracticeClick first makes it.
    for (TSessionListener* view :
         {static_cast<TSessionListener*>(tableView_.get()), static_cast<TSessionListener*>(MissingReport),
          static_cast<TSessionListener*>(figureView_.get()), static_cast<TSessionListener*>(WorkingView),
          windowFollower_.get()})
        session.AddListener(*view);
}

void TFormMain::WireEvents()
{
    // Every handler runs through the event guard.
    auto onTrigger = [this](QAction* item, void (TFormMain::*handler)()) {
        // The handler is captured by value, as it is called long after this function has returned.
        // The signal's checked flag is dropped; handlers of checkable items ask the item, whose
        // state has already changed by then.
        connect(item, &QAction::triggered, this,
                [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); });
    };
    // Takes any sender and signal and drops the signal's arguments, so it fits only handlers that
    // need none.
    auto onClick = [this](auto* sender, auto signal, void (TFormMain::*handler)()) {
        connect(sender, signal, this, [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); });
    };

    // MenuKatei has no line in this list because it is handed to the working view in WireViews.
    onTrigger(MenuExit, &TFormMain::MenuExitClick);
    onTrigger(MenuNew, &TFormMain::MenuNewClick);
    onTrigger(MenuOpen, &TFormMain::MenuOpenClick);
    onTrigger(MenuSave, &TFormMain::MenuSaveClick);
    onTrigger(MenuWrite, &TFormMain::MenuWriteClick);
    onTrigger(MenuBmp, &TFormMain::MenuBmpClick);
    onTrigger(MenuCopy, &TFormMain::MenuCopyClick);
    onTrigger(MenuPrint, &TFormMain::MenuPrintClick);
    // The menu item does exactly what a click in the memo does, which makes that step reachable
    // from the keyboard.
    onTrigger(MenuMove, &TFormMain::MemoHyouhonClick);
    onTrigger(MenuOrder, &TFormMain::MenuOrderClick);
    onTrigger(MenuClass, &TFormMain::MenuClassClick);
    onTrigger(MenuDirection, &TFormMain::MenuDirectionClick);
    onTrigger(MenuHige, &TFormMain::MenuHigeClick);
    onTrigger(MenuKyoukai, &TFormMain::MenuKyoukaiClick);
    onTrigger(MenuLive, &TFormMain::MenuLiveClick);
    onTrigger(MenuPicture, &TFormMain::MenuPictureClick);
    onTrigger(MenuCompare, &TFormMain::MenuCompareClick);
    onTrigger(MenuHelpHyouji, &TFormMain::MenuHelpHyoujiClick);
    onTrigger(MenuHelpHoushiki, &TFormMain::MenuHelpHoushikiClick);
    onTrigger(MenuHelpGuide, &TFormMain::MenuHelpGuideClick);
    onTrigger(MenuHelpVersion, &TFormMain::MenuHelpVersionClick);
    onTrigger(MenuPractice, &TFormMain::MenuPracticeClick);
    // These do not go through onTrigger because the shared handler must know which item was
    // chosen.
    for (QAction* item : MethodGroup->actions())
        connect(item, &QAction::triggered, this, [this, item] { RunGuarded([this, item] { MenuH6Click(item); }); });

    // Mouse events in a scrolling edit arrive at its viewport and not at the edit itself, so the
    // viewport is what has to be watched.
    onClick(new TClickWatcher(MemoHyouhon->viewport()), &TClickWatcher::Click, &TFormMain::MemoHyouhonClick);
    onClick(new TClickWatcher(MemoHyouji->viewport()), &TClickWatcher::Click, &TFormMain::MemoHyoujiClick);
    onClick(new TClickWatcher(MemoHoushiki->viewport()), &TClickWatcher::Click, &TFormMain::MemoHoushikiClick);
    onClick(ImageHoushiki, &TStretchedPicture::Click, &TFormMain::ImageHoushikiClick);
    onClick(RadioGroupHenkan, &TRadioGroup::Click, &TFormMain::RadioGroupHenkanClick);
    // clicked comes only from the user, unlike toggled, so setting the box from the program does
    // not call the handler.
    onClick(HeadingRow->Box(), &QCheckBox::clicked, &TFormMain::CheckBoxHeadingClick);
    onClick(ButtonColumn, &QPushButton::clicked, &TFormMain::ButtonColumnClick);
    onClick(ButtonChange, &QPushButton::clicked, &TFormMain::ButtonChangeClick);
    onClick(ButtonPicture, &QPushButton::clicked, &TFormMain::ButtonPictureClick);
    // A shortcut of the window, so Escape reaches the help pages whichever of the window's
    // controls has the focus.
    onClick(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, &TFormMain::HelpEscape);

    // Connected by hand because the handler needs the position to find the cell. Capturing by
    // reference is enough inside, since RunGuarded calls its function before it returns.
    connect(StringGridData, &TStringGrid::MouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                RunGuarded([&] { StringGridDataMouseDown(button, shift, x, y); });
            });
}
