#pragma once
// The practice as the page drives it: the round of practice/PracticeRound
// over the main session's method and fence rule, with what the page's
// practice panel shows (the problem, its own table and tint, the marks,
// the score, the wrong answers' working, the figure as SVG) and the
// worksheet's texts for the browser's print. Every text is the core's
// (UTF-8); every error becomes a message for the page's message box. Plain
// C++: Bindings.cpp gives it to the page through embind.
#include "WebSession.h"

#include "practice/PracticeRound.h"
#include "practice/Worksheet.h"
#include "practice/WorksheetPages.h"

#include <string>
#include <vector>

inline constexpr int kSheetComputing = 1;

class TWebPractice : private TSessionListener {
public:
    // `main`: the page's session, whose table gives the method, the fence
    // rule and the data of 「メモから」; it is only read.
    explicit TWebPractice(TWebSession& main);
    ~TWebPractice() override;

    // 表示 → 練習…: a first problem the first time (n = 9, test marks).
    void Open();

    // ---- Choosing a problem
    // The problem of this number (1 .. 9999), its n and kind shown.
    void ChooseNumber(int number);
    // The number as typed in its box (TypedNumber.h): taken when it is an
    // integer from 1 to 9999; any other text leaves the problem as it is,
    // and the box shows its number again, as the desktop's spin box does.
    void ChooseTypedNumber(const std::string& typed);
    // 次の問題, or n or the kind changed: the first number after the one
    // shown whose problem has this n (5 .. 30; the memo's n brought into
    // that range) and kind (0 .. 2); kind 3 is the memo's data.
    void MoveOn(int size, int kind);
    // n as typed in its box: MoveOn when it is an integer from 5 to 30; any
    // other text changes nothing, and the box shows n again.
    void MoveOnTyped(const std::string& typedSize, int kind);
    // メモから: the main table's data, or a message why not.
    void ChooseMemo();
    int Number() const { return number_; }
    // The problem's n and kind; for the memo's data its n and kind 3.
    int Size() const;
    int Kind() const;

    // ---- The level: 0 中学, 1 高校 (TPracticeLevel). It starts at Open as
    // the main figure's whiskers say and is practice's own from then on; a
    // change takes back the marks, the answers and the figure.
    void ChooseLevel(int level);
    int Level() const { return static_cast<int>(round_.Level()); }
    // By IndexOf: whether the level asks for the answer (its line shown).
    std::vector<bool> AskedAnswers() const;

    // ---- Answers
    // The typed texts by IndexOf, those the level does not ask for included.
    void Mark(const std::vector<std::string>& typed);
    void RevealAnswers();
    // 並べた表を表示.
    void WantSortedTable(bool wanted);

    // ---- What the panel shows
    bool HasProblem() const { return round_.HasProblem(); }
    // Counts the problems set: the answer boxes are emptied for each.
    int ProblemVersion() const { return problemVersion_; }
    std::string Title() const;
    std::string Caption() const;
    // The values in the order drawn, a few to a line.
    std::vector<std::string> DataLines() const;
    std::string SettingLine() const;
    // The sorted table's rows, none while the round keeps it back.
    int RowCount() const;
    std::vector<std::string> RowTexts(int row) const;
    std::vector<int> TintRows() const { return round_.WrongRows(); }
    // By the sheet's order: "○", "×", "△" or empty; whether the answer is wrong;
    // the right answers once asked for (empty before).
    std::vector<std::string> MarkTexts() const;
    std::vector<bool> WrongMarks() const;
    // The reason of each "△" (「あなたの 第1四分位数（152.3）からは正しい」),
    // empty for the other marks.
    std::vector<std::string> MarkReasons() const;
    std::vector<std::string> AnswerTexts() const;
    std::string Score() const;
    std::vector<std::string> WrongWorking() const { return round_.WrongWorking(); }
    // The problem's figure (330 x 330) once the round shows it; empty before.
    const std::string& Svg() const { return svg_; }

    // ---- 練習プリント: the problem shown and the next ones of its n and
    // kind, `count` in all (1 .. 6), the data sorted or as drawn.
    // With `types`, what the sheet holds as the page's check boxes tick it:
    // bit 0 those problems, bit k + 1 `count` questions of kSheetQuestions[k]
    // numbered from the problem shown on.
    TWorksheet Worksheet(int count, bool sorted, int types = kSheetComputing);
    // The print's pages of that worksheet as SVG: `parts` as
    // TWorksheetParts counts them (0 problems and key, 1 problems, 2 key).
    std::vector<std::string> WorksheetPages(int count, bool sorted, int parts, int types = kSheetComputing);
    // The student's marked sheet on one page, once marked; none before.
    std::vector<std::string> MarkedSheetPages() const;
    // The count as typed in its box: taken when it is an integer from 1 to 6;
    // any other text keeps the count, which the box shows again.
    void SetTypedSheetCount(const std::string& typed);
    int SheetCount() const { return sheetCount_; }

    std::vector<std::string> TakeMessages();

private:
    void StageReached(TStage stage) override;
    void Guard(const std::function<void()>& command);
    void SetProblem(const TPracticeProblem& problem);
    void Show();

    TWebSession& main_;
    TPracticeRound round_;
    int number_ = 0;
    int problemVersion_ = 0;
    int sheetCount_ = kDefaultWorksheetProblems;
    std::string svg_;
    std::vector<std::string> messages_;
};
