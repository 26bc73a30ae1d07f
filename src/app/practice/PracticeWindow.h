#pragma once
// The practice window: it sets a problem (drawn from its number, or the data
// of the main table), takes the student's answers for the method and the
// fence rule of the main table at its own level (中学 or 高校), marks them,
// and shows for each wrong one the working's step in words and its rows
// tinted in the window's own table; the sorted table, the right answers and
// the figure only when the round allows it. It prints worksheets. The round itself (practice/PracticeRound)
// decides what may be shown; the main window's memo, table and figure are
// only read.
#include "app/practice/PracticeFigure.h"
#include "app/practice/PracticeTable.h"
#include "practice/PracticeRound.h"
#include "practice/MatchingRound.h"
#include "practice/ReadingRound.h"
#include "session/Stage.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class TAnswerSheet;
class TProblemChooser;
class TMatchingPage;
class TReadingPage;
class TSheetTypesChoice;
class TSession;

class TPracticeWindow : public QWidget, public TSessionListener {
    Q_OBJECT
public:
    // `owner` is the main window, whose session gives the method, the fence
    // rule and the data of the table.
    TPracticeWindow(QWidget* owner, const TSession& session);
    ~TPracticeWindow() override;

    // Shows the window, with a first problem the first time.
    void ShowPractice();

    // The main table's method or fence rule may have changed.
    void StageReached(TStage stage) override;

    const TPracticeRound& Round() const { return round_; }
    const TReadingRound& ReadingRound() const { return reading_; }
    const TMatchingRound& MatchingRound() const { return matching_; }
    TStringGrid* TableGrid() const { return table_.Grid(); }
    bool FigureDrawn() const { return figure_.Drawn(); }

    QComboBox* ComboQuestionType;  // 計算, 箱ひげ図を読む, ヒストグラムと箱ひげ図, 比べる
    QStackedWidget* Pages;         // the computing problems, the reading and comparing, the matching
    TReadingPage* Reading;         // 箱ひげ図を読む and 比べる
    TMatchingPage* Matching;       // ヒストグラムと箱ひげ図
    TProblemChooser* Chooser;
    QLabel* LabelCaption;      // "9 人の身長（cm）"
    QPlainTextEdit* MemoData;  // the values in the order drawn
    QComboBox* ComboLevel;     // 中学 or 高校, in the order of TPracticeLevel
    QComboBox* ComboMethod;    // 方式1 .. 方式6: the main window's 計算方式 menu
    QCheckBox* CheckFence;     // the main window's fence rule; not at 中学
    QLabel* LabelSetting;      // the method and the fence rule
    TAnswerSheet* Sheet;
    QPushButton* ButtonMark;      // 答え合わせ
    QPushButton* ButtonAnswers;   // 答えを見る
    QCheckBox* CheckSortedTable;  // 並べた表を表示
    QLabel* LabelScore;
    QPushButton* ButtonPrintMarked;  // 答案を印刷: the student's marked sheet
    QPlainTextEdit* MemoWorking;     // the wrong answers' working
    QSpinBox* SpinSheetCount;        // problems on a worksheet, 1 .. 6
    QCheckBox* CheckSorted;          // the worksheet's data in ascending order
    QComboBox* ComboSheetParts;      // problems and key, problems, or key (TWorksheetParts)
    QPushButton* ButtonPrint;        // 練習プリント
    TSheetTypesChoice* SheetTypes;   // the computing problems and the questions the worksheet holds

private:
    QWidget* MakeComputePage();
    QWidget* MakeLeftColumn();
    QWidget* MakeRightColumn();
    QWidget* MakePrintRow();
    void Wire();
    // Under the main window's menus, within the screen.
    void Place();

    void ChooseNumber(int number);
    void ChooseMemo();
    void SetProblem(const TPracticeProblem& problem);
    void MarkClicked();
    void AnswersClicked();
    void SortedTableToggled();
    void LevelChosen();
    // Runs the main window's menu item `item` (none when empty).
    void RunMenuItem(const std::string& item);
    void ShowSettingChoices();
    void PrintClicked();
    void PrintMarkedClicked();

    void TypeChosen();
    void ShowPage(QWidget* page);
    void SetReading(TReadingType type, int number);
    void MarkReading();
    void RevealReading();
    void SetMatching(int number);
    void MarkMatching();
    void RevealMatching();
    // The school level every question type is set for: the computing round's.
    TPracticeLevel Level() const;
    // The reading and matching rounds follow the level and the main table's
    // method and fence rule.
    void FollowQuestions();

    void ShowProblem();
    void ShowMarking();

    const TSession& session_;
    TPracticeRound round_;
    TReadingRound reading_;
    TMatchingRound matching_;
    QMetaObject::Connection focusFollower_;
    TPracticeTable table_;
    TPracticeFigure figure_;
};
