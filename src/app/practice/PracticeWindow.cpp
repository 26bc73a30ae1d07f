/*
 * Runs practice on three stacked pages, each drawn from a round that holds its problem, answers
 * and marking. Handlers change a round first and then redraw from it, so the widgets hold little
 * state of their own beyond what is typed or picked. The level lives in the computing round, and
 * the reading and matching rounds are brought to it and to the main table's setting. A worksheet
 * row under the pages prints from the chooser's number, whichever page is shown.
 */
#include "app/practice/PracticeWindow.h"

#include "app/dialogs/EventGuard.h"
#include "app/dialogs/UiSeam.h"
#include "app/practice/AnswerSheet.h"
#include "app/practice/PracticePlacement.h"
#include "app/practice/ProblemChooser.h"
#include "app/practice/MatchingPage.h"
#include "app/practice/ReadingPage.h"
#include "app/practice/SheetTypesChoice.h"
#include "app/practice/WorksheetPrint.h"
#include "app/widgets/Fonts.h"
#include "app/widgets/StringGrid.h"
#include "plot/MyImage.h"
#include "practice/MemoProblem.h"
#include "practice/PracticeTexts.h"
#include "practice/ProblemGenerator.h"
#include "practice/QuestionTypes.h"
#include "practice/WorksheetPages.h"
#include "session/Session.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTextDocument>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The table's three columns (80 + 50 + 100) with its frame and scroll bar.
constexpr int kTableWidth = 252;
// The left column is fixed at this width, and DataBoxFont and ShowMarking compute the room for
// their text from it; a column of another width would upset both fits.
constexpr int kColumnWidth = 400;
constexpr int kFirstHeight = 700;

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

QString Joined(const std::vector<std::string>& lines)
{
    QStringList list;
    for (const std::string& line : lines) list << Q(line);
    return list.join(QLatin1Char('\n'));
}

// A button named `name` with its caption from the practice's texts.
QPushButton* Button(const char* name, QWidget* parent)
{
    auto* button = new QPushButton(Q(PracticeText(name)), parent);
    button->setObjectName(QString::fromUtf8(name));
    return button;
}

// The font at its size, or smaller (down to 10 pixels) until the text fits
// the room.
QFont FittedFont(QFont font, const QString& text, double room)
{
    // The loop stops at 10 pixels even if the text is still too wide. A font set in points reports
    // a pixel size of -1 and comes back unchanged.
    while (font.pixelSize() > 10 && QFontMetricsF(font).horizontalAdvance(text) > room)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// The pane's font, smaller where a line of the widest values a drawn
// problem has (eight heights of 188.8 cm) would not fit the data box.
QFont DataBoxFont(const QPlainTextEdit& box)
{
    const TDataKindInfo& heights = DataKindInfo(TDataKind::Heights);
    // As many copies as a line takes, so that the first line of ValueLines is a full one.
    const std::vector<std::string> widest(kValuesOnScreen, DataValueText(TDataKind::Heights, heights.Greatest));
    const QString line = Q(ValueLines(widest, kValuesOnScreen).front());
    // Frame and document margin each count on both sides. With a frame of 1 and a margin of 4 the
    // room is 400 - 2 - 8 - 4 = 386 pixels.
    const double room = kColumnWidth - 2 * box.frameWidth() - 2 * box.document()->documentMargin() - 4;
    return FittedFont(PaneFont(), line, room);
}

QPlainTextEdit* ReadOnlyText(const char* name, const std::string& accessible, QWidget* parent)
{
    auto* text = new QPlainTextEdit(parent);
    text->setObjectName(QString::fromUtf8(name));
    text->setAccessibleName(Q(accessible));
    text->setReadOnly(true);
    // Set after setReadOnly, which resets these flags itself; in the other order keyboard
    // selection could be lost.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return text;
}

}  // namespace

// Builds the widgets first and wires them last, since Wire connects to pointers that the Make
// methods fill. Filling a combo box also changes its index, which would call TypeChosen before the
// pages exist. No problem is set here; ShowPractice does that on its first call. The session is
// held by reference and must outlive the window.
TPracticeWindow::TPracticeWindow(QWidget* owner, const TSession& session)
    : QWidget(owner, Qt::Window), session_(session), table_(this), figure_(this)
{
    setObjectName(QStringLiteral("PracticeWindow"));
    setWindowTitle(Q(PracticeText("PracticeWindow")));
    setFont(FormFont());
    ComboQuestionType = new QComboBox(this);
    ComboQuestionType->setObjectName(QStringLiteral("ComboQuestionType"));
    // TypeChosen turns the item's index back into a type with QuestionTypeAt, so the items must
    // keep the order that function expects.
    for (const TQuestionType type : kQuestionTypes) ComboQuestionType->addItem(Q(QuestionTypeName(type)));
    auto* typeCaption = new QLabel(Q(PracticeText("LabelQuestionType")), this);
    typeCaption->setBuddy(ComboQuestionType);
    // The level every question type is set for, beside the type.
    ComboLevel = new QComboBox(this);
    ComboLevel->setObjectName(QStringLiteral("ComboLevel"));
    // In the order of TPracticeLevel.
    for (const char* name : {"LevelJuniorHigh", "LevelHighSchool"}) ComboLevel->addItem(Q(PracticeText(name)));
    auto* level = new QLabel(Q(PracticeText("LabelLevel")), this);
    level->setBuddy(ComboLevel);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(typeCaption);
    typeRow->addWidget(ComboQuestionType);
    typeRow->addSpacing(16);
    typeRow->addWidget(level);
    typeRow->addWidget(ComboLevel);
    typeRow->addStretch(1);

    Pages = new QStackedWidget(this);
    // The computing page must be added first: it has no pointer of its own and is fetched as
    // widget(0), here and in TypeChosen.
    Pages->addWidget(MakeComputePage());
    Reading = new TReadingPage(this);
    Pages->addWidget(Reading);
    Matching = new TMatchingPage(this);
    Pages->addWidget(Matching);
    ShowPage(Pages->widget(0));
    // On a small screen the page scrolls; the type and the worksheet row stay in sight.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollPages"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(Pages);
    // As wide as the widest page: only the height scrolls.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll bar's width is added because the bar takes its room from the page's when it
    // appears.
    scroll->setMinimumWidth(Pages->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(typeRow);
    layout->addWidget(scroll, 1);
    // The worksheet holds any of the question types, whichever page is shown.
    layout->addWidget(MakePrintRow(), 0, Qt::AlignLeft);
    Wire();
}

// Qt would cut this connection only in QObject's destructor, but reading_ and matching_, which the
// handler reads, are destroyed before the base classes. A focus change in between would reach dead
// rounds.
TPracticeWindow::~TPracticeWindow()
{
    // The rounds are gone before QWidget's destructor moves the focus away.
    disconnect(focusFollower_);
}

// Lays out problem, table and working side by side. The first two have fixed widths, so any extra
// width goes to the working. The grid was made as the window's child, and adding it to the layout
// moves it into the page.
QWidget* TPracticeWindow::MakeComputePage()
{
    auto* page = new QWidget(this);
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MakeLeftColumn());
    table_.Grid()->setFixedWidth(kTableWidth);
    layout->addWidget(table_.Grid());
    layout->addWidget(MakeRightColumn());
    return page;
}

QWidget* TPracticeWindow::MakeLeftColumn()
{
    auto* column = new QWidget(this);
    column->setFixedWidth(kColumnWidth);
    Chooser = new TProblemChooser(column);
    LabelCaption = new QLabel(column);
    MemoData = ReadOnlyText("MemoData", PracticeText("NameMemoData"), column);
    // Lines are never wrapped: a value moved to the next line would read as
    // two lines of data. Four lines: 30 values at eight to a line.
    MemoData->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Needs the box to exist, since the room is worked out from its frame and document margin.
    MemoData->setFont(DataBoxFont(*MemoData));
    MemoData->setFixedHeight(100);
    LabelSetting = new QLabel(column);
    LabelSetting->setWordWrap(true);
    Sheet = new TAnswerSheet(column);
    ButtonMark = Button("ButtonMark", column);
    ButtonAnswers = Button("ButtonAnswers", column);
    CheckSortedTable = new QCheckBox(Q(PracticeText("CheckSortedTable")), column);
    CheckSortedTable->setObjectName(QStringLiteral("CheckSortedTable"));
    LabelScore = new QLabel(column);
    LabelScore->setObjectName(QStringLiteral("LabelScore"));
    LabelScore->setFont(BoldFont());
    ButtonPrintMarked = Button("ButtonPrintMarked", column);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {ButtonMark, ButtonAnswers}) buttons->addWidget(button);
    buttons->addWidget(CheckSortedTable);
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(Chooser);
    v->addWidget(LabelCaption);
    v->addWidget(MemoData);
    v->addWidget(LabelSetting);
    v->addWidget(Sheet);
    v->addLayout(buttons);
    auto* score = new QHBoxLayout;
    score->addWidget(LabelScore, 1);
    score->addWidget(ButtonPrintMarked);
    v->addLayout(score);
    v->addStretch(1);
    return column;
}

// Holds the working above the figure. The working alone has a stretch factor, so it takes the
// spare height while the figure keeps its own size in the centre.
QWidget* TPracticeWindow::MakeRightColumn()
{
    auto* column = new QWidget(this);
    MemoWorking = ReadOnlyText("MemoWorking", PracticeText("NameMemoWorking"), column);
    // Wrapped: the working's longest lines are wider than the column.
    QFont font = PaneFont();
    font.setPixelSize(13);
    MemoWorking->setFont(font);
    // The figure was constructed with the window as parent; its surface moves into this column.
    figure_.Surface()->setParent(column);
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new QLabel(Q(PracticeText("LabelWorking")), column));
    v->addWidget(MemoWorking, 1);
    v->addWidget(figure_.Surface(), 0, Qt::AlignCenter);
    return column;
}

// Builds the worksheet controls, which PrintClicked reads only when the button is pressed; apart
// from the button's enabling, changing them has no effect on the window.
QWidget* TPracticeWindow::MakePrintRow()
{
    auto* row = new QWidget(this);
    SpinSheetCount = new QSpinBox(row);
    SpinSheetCount->setObjectName(QStringLiteral("SpinSheetCount"));
    SpinSheetCount->setRange(1, kMostWorksheetProblems);
    SpinSheetCount->setValue(kDefaultWorksheetProblems);
    SpinSheetCount->setSuffix(Q(PracticeText("SheetCountSuffix")));
    CheckSorted = new QCheckBox(Q(PracticeText("CheckSorted")), row);
    CheckSorted->setObjectName(QStringLiteral("CheckSorted"));
    ComboSheetParts = new QComboBox(row);
    ComboSheetParts->setObjectName(QStringLiteral("ComboSheetParts"));
    // In the order of TWorksheetParts.
    for (const char* name : {"SheetPartsBoth", "SheetPartsProblems", "SheetPartsKey"})
        ComboSheetParts->addItem(Q(PracticeText(name)));
    ButtonPrint = Button("ButtonPrint", row);
    SheetTypes = new TSheetTypesChoice(row);
    // The button follows the ticked types, so that a worksheet with nothing chosen for it cannot
    // be asked for.
    connect(SheetTypes, &TSheetTypesChoice::Changed, this, [this] { ButtonPrint->setEnabled(SheetTypes->Any()); });
    auto* types = new QLabel(Q(PracticeText("LabelSheetTypes")), row);
    types->setBuddy(SheetTypes->CheckComputing);
    auto* count = new QLabel(Q(PracticeText("LabelSheetCount")), row);
    count->setBuddy(SpinSheetCount);
    auto* parts = new QLabel(Q(PracticeText("LabelSheetParts")), row);
    parts->setBuddy(ComboSheetParts);
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    // Two lines across the window, under whichever page is shown.
    grid->addWidget(count, 0, 0);
    grid->addWidget(SpinSheetCount, 0, 1);
    grid->addWidget(CheckSorted, 0, 2);
    grid->addWidget(parts, 0, 3);
    grid->addWidget(ComboSheetParts, 0, 4);
    grid->addWidget(ButtonPrint, 0, 5);
    grid->addWidget(types, 1, 0);
    // Row 1, from column 1, one row high and five columns wide: the types reach from under the
    // count box to under the print button.
    grid->addWidget(SheetTypes, 1, 1, 1, 5);
    return row;
}

// Connects the controls to the handlers. Handlers without arguments go through `guarded` and read
// what they need from the widgets, as TypeChosen reads the combo box's index; signals whose
// arguments matter get a lambda that passes them on.
void TPracticeWindow::Wire()
{
    // Every handler through the event guard, as in the main window.
    auto guarded = [this](auto* sender, auto signal, void (TPracticeWindow::*handler)()) {
        connect(sender, signal, this, [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); });
    };
    connect(Chooser, &TProblemChooser::NumberChosen, this,
            [this](int number) { RunGuarded([this, number] { ChooseNumber(number); }); });
    guarded(Chooser, &TProblemChooser::MemoChosen, &TPracticeWindow::ChooseMemo);
    guarded(ButtonMark, &QPushButton::clicked, &TPracticeWindow::MarkClicked);
    guarded(ButtonAnswers, &QPushButton::clicked, &TPracticeWindow::AnswersClicked);
    guarded(CheckSortedTable, &QCheckBox::toggled, &TPracticeWindow::SortedTableToggled);
    // activated comes only from the user's choice. ShowProblem sets this combo box's index itself,
    // and with currentIndexChanged that would call LevelChosen again.
    guarded(ComboLevel, &QComboBox::activated, &TPracticeWindow::LevelChosen);
    guarded(ButtonPrint, &QPushButton::clicked, &TPracticeWindow::PrintClicked);
    guarded(ButtonPrintMarked, &QPushButton::clicked, &TPracticeWindow::PrintMarkedClicked);
    // Unlike the level's, this signal also comes when code changes the index, so the page follows
    // either way.
    guarded(ComboQuestionType, &QComboBox::currentIndexChanged, &TPracticeWindow::TypeChosen);
    // Only the number changes: a number typed while comparing gives another comparing problem,
    // because the round's present type is passed back in.
    connect(Reading, &TReadingPage::NumberChosen, this,
            [this](int number) { RunGuarded([this, number] { SetReading(reading_.Type(), number); }); });
    connect(Reading, &TReadingPage::Chosen, this, [this](int statement, int verdict) {
        RunGuarded([this, statement, verdict] {
            // The verdict is an index into kVerdicts and is not checked here, so the page must
            // send one within the array.
            reading_.Choose(statement, kVerdicts[static_cast<std::size_t>(verdict)]);
            Reading->Show(reading_, false);
        });
    });
    connect(Reading, &TReadingPage::CountTyped, this, [this](const QString& text) {
        RunGuarded([this, text] {
            reading_.TypeCount(text.toStdString());
            Reading->Show(reading_, false);
        });
    });
    guarded(Reading, &TReadingPage::MarkClicked, &TPracticeWindow::MarkReading);
    guarded(Reading, &TReadingPage::AnswersClicked, &TPracticeWindow::RevealReading);
    // After marking, the figure highlights the part that the reason of the
    // question in focus concerns.
    focusFollower_ = connect(qApp, &QApplication::focusChanged, this, [this] {
        // The signal reports focus moves in the whole application. These tests limit the redrawing
        // to the page in sight, and to a round already marked, since before that there is no
        // reason to point at.
        if (Pages->currentWidget() == Reading && reading_.Marked()) Reading->Show(reading_, false);
        if (Pages->currentWidget() == Matching && matching_.Marked()) Matching->Show(matching_, false);
    });
    connect(Matching, &TMatchingPage::NumberChosen, this,
            [this](int number) { RunGuarded([this, number] { SetMatching(number); }); });
    connect(Matching, &TMatchingPage::Chosen, this, [this](int histogram, int box) {
        RunGuarded([this, histogram, box] {
            matching_.Choose(histogram, box);
            Matching->Show(matching_, false);
        });
    });
    guarded(Matching, &TMatchingPage::MarkClicked, &TPracticeWindow::MarkMatching);
    guarded(Matching, &TMatchingPage::AnswersClicked, &TPracticeWindow::RevealMatching);
}

// Brings up the page of the chosen type and sets a problem only where one is needed, so that a
// student who comes back to a page finds the problem and answers left there.
void TPracticeWindow::TypeChosen()
{
    const TQuestionType type = QuestionTypeAt(ComboQuestionType->currentIndex());
    switch (type) {
    case TQuestionType::Compute: ShowPage(Pages->widget(0)); break;
    case TQuestionType::Read:
    case TQuestionType::Compare: {
        const TReadingType reading = type == TQuestionType::Read ? TReadingType::Read : TReadingType::Compare;
        // Reading and comparing share one round and one page, so a switch between them sets the
        // problem anew under the same number. From reading problem 7, choosing to compare gives
        // comparing problem 7; going on to matching and back then leaves it untouched.
        if (!reading_.HasProblem() || reading_.Type() != reading)
            SetReading(reading, reading_.HasProblem() ? reading_.Number() : kFirstProblemNumber);
        ShowPage(Reading);
        break;
    }
    case TQuestionType::Match:
        if (!matching_.HasProblem()) SetMatching(kFirstProblemNumber);
        ShowPage(Matching);
        break;
    }
}

void TPracticeWindow::ShowPage(QWidget* page)
{
    // The pages stacked take the height of the one shown, not of the
    // tallest, so that a short page's buttons stand in sight.
    for (int i = 0; i < Pages->count(); ++i) {
        QWidget* each = Pages->widget(i);
        // An Ignored policy takes a page out of the stack's size hint. It is set again for each
        // page on every switch, since the page shown last must give up its Preferred policy.
        const QSizePolicy::Policy policy = each == page ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        each->setSizePolicy(policy, policy);
    }
    Pages->setCurrentWidget(page);
    Pages->adjustSize();
}

// Replaces the reading round's problem under the current level and main table setting. Show gets
// true here, straight after Set, and false where the same problem is only drawn again.
void TPracticeWindow::SetReading(TReadingType type, int number)
{
    reading_.Set(type, number, Level(), SettingOf(session_.Table(), Level()));
    Reading->Show(reading_, true);
}

void TPracticeWindow::MarkReading()
{
    // The setting is fetched again before marking, so that the answers are judged by the method
    // and fence rule now in force. Follow's result is not needed, as the page is redrawn anyway.
    reading_.Follow(Level(), SettingOf(session_.Table(), Level()));
    reading_.Mark();
    Reading->Show(reading_, false);
}

void TPracticeWindow::RevealReading()
{
    reading_.Reveal();
    Reading->Show(reading_, false);
}

// The matching counterpart of SetReading; with a single type to this round, the number and the
// level's setting are enough.
void TPracticeWindow::SetMatching(int number)
{
    matching_.Set(number, Level(), SettingOf(session_.Table(), Level()));
    Matching->Show(matching_, true);
}

void TPracticeWindow::MarkMatching()
{
    // Brought up to date before marking, as in MarkReading.
    matching_.Follow(Level(), SettingOf(session_.Table(), Level()));
    matching_.Mark();
    Matching->Show(matching_, false);
}

void TPracticeWindow::RevealMatching()
{
    matching_.Reveal();
    Matching->Show(matching_, false);
}

TPracticeLevel TPracticeWindow::Level() const { return round_.Level(); }

// Passes the computing round's level and the main table's setting to the other two rounds. Call it
// after round_ has its new level, because Level() reads it from there.
void TPracticeWindow::FollowQuestions()
{
    const TPracticeSetting setting = SettingOf(session_.Table(), Level());
    // A round whose page was never opened has no problem and is skipped; TypeChosen sets it with
    // the setting of that moment. The page is redrawn only when Follow reports a change.
    if (reading_.HasProblem() && reading_.Follow(Level(), setting)) Reading->Show(reading_, false);
    if (matching_.HasProblem() && matching_.Follow(Level(), setting)) Matching->Show(matching_, false);
}

void TPracticeWindow::ShowPractice()
{
    // Kept in a variable because ChooseNumber gives the round a problem: asked again further down,
    // HasProblem would be true and the window would not be placed. On later calls the problem,
    // level and position stay as the student left them.
    const bool first = !round_.HasProblem();
    // The level starts as the main window's whiskers are drawn; from then
    // on it is practice's own.
    if (first) round_.ChooseLevel(StartLevel(session_.Table()));
    // Comes after the level is chosen, since SetProblem takes the setting for the round's level.
    if (first) ChooseNumber(NextProblemNumber(0, {kDefaultProblemSize, TDataKind::TestMarks}));
    show();
    // Tall enough for the working of several wrong answers, under the main
    // window's menus; placed once shown, when the frame is known.
    if (first) Place();
    raise();
    activateWindow();
}

// Sizes and positions the window once, on first showing. Without a menu bar or a screen to go by,
// it sets only the size and leaves the position alone.
void TPracticeWindow::Place()
{
    const QWidget* owner = parentWidget();
    const QMenuBar* bar = owner ? owner->findChild<QMenuBar*>() : nullptr;
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!bar || !screen) {
        resize(sizeHint().width(), kFirstHeight);
        return;
    }
    const QRect menus(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    // The frame's size: the window manager's title bar and borders, known
    // once shown, else none.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QRect placed =
        PracticePlacement(screen->availableGeometry(), menus, QSize(sizeHint().width(), kFirstHeight) + frame);
    // resize takes the size without the frame, while PracticePlacement works with it, so the frame
    // is added to the wish and taken off the result. With a frame 32 high the wish is 732; if that
    // fits, the window gets 700 again, and if 600 are free it gets 568. move takes the frame's
    // corner and needs no correction.
    resize(placed.size() - frame);
    move(placed.topLeft());
}

// Checks the setting at whatever stage is reported and lets the rounds tell whether anything
// changed for them. The sheet is not cleared here: that happens in SetProblem alone.
void TPracticeWindow::StageReached(TStage)
{
    if (round_.Follow(SettingOf(session_.Table(), round_.Level()))) ShowProblem();
    FollowQuestions();
}

// Sets the drawn problem of this number, for the first showing and for the chooser's signal.
// ShowNumber emits nothing back, so the two do not call each other in a loop.
void TPracticeWindow::ChooseNumber(int number)
{
    Chooser->ShowNumber(number);
    SetProblem(ProblemOf(number));
}

void TPracticeWindow::ChooseMemo()
{
    const TMemoProblem memo = ProblemFromTable(session_.Table());
    // A table that makes no usable problem gives the reason in a message, and the round keeps the
    // problem it had.
    if (!memo.Usable()) {
        UiSeam().Message(Q(memo.Reason));
        return;
    }
    SetProblem(memo.Problem);
    Chooser->ShowMemo(memo.Problem.Size());
}

// Both ways to a new problem, by number and from the main table, end here. The typed answers
// belong to the problem before, so the sheet is emptied; ShowProblem does not do that, as it also
// redraws the same problem after marking or a change of level.
void TPracticeWindow::SetProblem(const TPracticeProblem& problem)
{
    round_.Set(problem, SettingOf(session_.Table(), round_.Level()));
    Sheet->Clear();
    ShowProblem();
}

void TPracticeWindow::MarkClicked()
{
    // Follow comes first so that marking uses the main table's present method and fence rule, then
    // the typed answers are handed over.
    round_.Follow(SettingOf(session_.Table(), round_.Level()));
    round_.Mark(Sheet->Typed());
    ShowProblem();
}

// Only tells the round; ShowMarking then asks it whether the answers are revealed and writes them.
void TPracticeWindow::AnswersClicked()
{
    round_.RevealAnswers();
    ShowProblem();
}

void TPracticeWindow::SortedTableToggled()
{
    // The tick is a wish. The round decides, and ShowProblem shows the table only if
    // SortedTableShown agrees.
    round_.WantSortedTable(CheckSortedTable->isChecked());
    ShowProblem();
}

void TPracticeWindow::LevelChosen()
{
    // The index is cast straight to the level, which holds only while the constructor adds the
    // items in the enum's order.
    round_.ChooseLevel(static_cast<TPracticeLevel>(ComboLevel->currentIndex()));
    ShowProblem();
    FollowQuestions();
}

// Gathers the worksheet from the row's controls and the chooser's number. With data from the main
// table on screen the number is still that of the last drawn problem, so the sheet starts there.
void TPracticeWindow::PrintClicked()
{
    // The problem drawn last, then the next ones of its size and kind; the
    // questions numbered from it on.
    const int first = Chooser->Number();
    std::vector<int> numbers;
    // Without computing problems the list stays empty and the worksheet has questions only.
    if (SheetTypes->Computing()) {
        // Size and kind are taken from the number itself, not from the chooser's boxes, which may
        // be showing the main table's data.
        const TProblemShape shape = ProblemShapeOf(first);
        numbers.push_back(first);
        // The first problem is already in the list, so one fewer is asked for: a count of 4 adds
        // 3, and a count of 1 adds none.
        for (const int n : NextProblemNumbers(first, SpinSheetCount->value() - 1, {shape.Size, shape.Kind}))
            numbers.push_back(n);
    }
    TWorksheetSetting setting;
    setting.Practice = SettingOf(session_.Table(), round_.Level());
    setting.Sorted = CheckSorted->isChecked();
    const auto questions = SheetQuestionPicks(SheetTypes->Questions(), first, SpinSheetCount->value());
    PrintWorksheet(*this, MakeWorksheet(numbers, questions, round_.Level(), setting),
                   static_cast<TWorksheetParts>(ComboSheetParts->currentIndex()));
}

void TPracticeWindow::PrintMarkedClicked()
{
    // Until the answers are marked there is no sheet to print. ShowMarking disables the button for
    // the same condition.
    if (round_.Marking()) PrintMarkedSheet(*this, MarkedSheetOf(round_));
}

// Redraws the whole computing page from the round. It needs a problem in the round, so SetProblem
// must have run before any other caller.
void TPracticeWindow::ShowProblem()
{
    const TPracticeProblem& problem = round_.Problem();
    Chooser->ShowTitle(Q(ProblemTitle(problem)));
    LabelCaption->setText(Q(ProblemCaption(problem)));
    MemoData->setPlainText(Joined(ValueLines(ValueTexts(problem, false), kValuesOnScreen)));
    ComboLevel->setCurrentIndex(static_cast<int>(round_.Level()));
    LabelSetting->setText(Q(SettingLine(round_.Setting())));
    Sheet->ShowLevel(round_.Level());
    if (round_.SortedTableShown())
        table_.Show(round_.Solution().Table);
    else
        table_.Clear();
    // Must follow the table's filling: showing or clearing the table removes its tint, and
    // ShowMarking puts the tint of the wrong answers' rows back. The other way round the tint
    // would be lost.
    ShowMarking();
    if (round_.FigureShown())
        figure_.Draw(round_.Solution().Table);
    else
        figure_.Clear();
}

// Draws marks, answers, score, working and tint from the round. It starts by clearing the old
// marks, so it also serves a round not yet marked: the score is then empty and the print button
// off.
void TPracticeWindow::ShowMarking()
{
    Sheet->ClearMarks();
    const std::optional<TMarking>& marking = round_.Marking();
    if (marking) Sheet->ShowMarks(*marking);
    if (round_.AnswersRevealed()) Sheet->ShowAnswers(RightAnswerTexts(round_.Solution()));
    const QString score = marking ? Q(ScoreText(*marking)) : QString();
    // A score that counts answers right from the student's own is longer
    // than the room beside the print button, and the window has no line to
    // spare at 1024 x 768: it takes a smaller size of the bold font.
    LabelScore->setFont(FittedFont(BoldFont(), score, kColumnWidth - ButtonPrintMarked->sizeHint().width() - 12));
    LabelScore->setText(score);
    ButtonPrintMarked->setEnabled(marking.has_value());
    MemoWorking->setPlainText(Joined(round_.WrongWorking()));
    table_.Tint(round_.WrongRows());
}
