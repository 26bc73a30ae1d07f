// The page's way into the core: the session (TWebSession), the practice
// (TWebPractice) and the window's texts, bound by embind. Lists become JavaScript arrays, bytes Uint8Arrays;
// every text is the core's, UTF-8 on this side and a JavaScript string on
// the page's.
#include "WebPractice.h"
#include "WebMatching.h"
#include "WebReading.h"
#include "WebSession.h"

#include "data/TypedNumber.h"
#include "practice/AnswerItems.h"
#include "practice/DataKind.h"
#include "practice/PracticeTexts.h"
#include "practice/ProblemGenerator.h"
#include "practice/QuestionTypes.h"
#include "practice/ReadingStatements.h"
#include "present/MemoDocument.h"
#include "session/FigureWords.h"
#include "session/HelpTexts.h"
#include "session/Menus.h"
#include "session/ProgramInfo.h"
#include "session/SaveQuestions.h"
#include "session/WindowTexts.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

using emscripten::val;

namespace {

// Pushes the items one by one, so their order is kept and an empty list becomes an empty array,
// not null. It converts one level only: T must be something embind can hand over by itself, such
// as a string, a number or a val. Nested lists therefore need an inner call first, as in Rows.
template <typename T>
val Array(const std::vector<T>& items)
{
    val array = val::array();
    for (const T& item : items) array.call<void>("push", item);
    return array;
}

// The std::string serves here as a plain byte container. Its size goes into the view, so zero
// bytes inside the data do not end it. The cast to unsigned char is what makes the view a
// Uint8Array: a byte 0xE3 arrives as 227, where a view of signed bytes would give -29.
val Bytes(const std::string& bytes)
{
    // A copy: the view into the module's memory lasts only until it grows.
    return val(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())))
        .call<val>("slice");
}

// The way back from Bytes: the array's numbers are copied into the module's memory and then into a
// string that may hold zero bytes and need not be valid UTF-8. The caller owns the result, so the
// page may reuse its array afterwards.
std::string FromBytes(const val& array)
{
    const std::vector<unsigned char> bytes = emscripten::convertJSArrayToNumberVector<unsigned char>(array);
    // The braces pick the constructor from a pair of iterators, since iterators cannot be read as
    // a list of characters.
    return {bytes.begin(), bytes.end()};
}

// Gives the page a plain object that owns its data, with nothing in it to be freed by hand.
val File(const TWebFile& file)
{
    val object = val::object();
    object.set("name", file.Name);
    object.set("type", file.Type);
    // The contents must go through Bytes. Set directly, the std::string would be decoded as UTF-8
    // into a JavaScript string, and bytes that are not valid UTF-8 would be lost.
    object.set("bytes", Bytes(file.Bytes));
    return object;
}

// Turns a question of the core into an object for the page's dialog, or into null when there is
// nothing to ask. The page has to test for null before it reads a field.
val Question(const TQuestionText& question)
{
    // An empty text is the sign for no question; the buttons are not looked at in that case.
    if (question.Text.empty()) return val::null();
    std::vector<std::string> buttons;
    // The captions lose their access-key marks but keep their order and number, so a position in
    // question.Buttons is the same position in the page's array.
    for (const std::string& button : question.Buttons) buttons.push_back(CaptionWithoutAccess(button));
    val object = val::object();
    object.set("text", question.Text);
    object.set("buttons", Array(buttons));
    object.set("defaultButton", question.DefaultButton);
    object.set("escapeButton", question.EscapeButton);
    return object;
}

// ---- The session's answers as JavaScript values

bool Open(TWebSession& s, const std::string& name, const val& bytes) { return s.Open(name, FromBytes(bytes)); }

// The count travels as a field of its own, asked of the session before the names, so the page
// reads both from one answer instead of making two calls.
val OfferColumns(TWebSession& s)
{
    const int count = s.OfferedColumnCount();
    val offer = val::object();
    offer.set("count", count);
    offer.set("names", Array(s.OfferedColumnNames()));
    return offer;
}

// Serves any source that has RowCount and RowTexts as const members; the bindings below use it for
// the session and for the practice. The result is an array of rows, each an array of cell texts.
template <typename Source>
val Rows(const Source& s)
{
    val rows = val::array();
    // RowTexts counts from 1 and the JavaScript array from 0. With a RowCount of 3 the rows 1, 2
    // and 3 land at the indexes 0, 1 and 2; with 0 the loop does not run and the page gets an
    // empty array.
    for (int r = 1; r <= s.RowCount(); ++r) rows.call<void>("push", Array(s.RowTexts(r)));
    return rows;
}

// The short functions from here on exist because no std::vector type is registered with embind in
// these bindings: a member that returns a list has to be turned into an array first. Embind
// accepts a free function as a method when its first parameter is the object, so the page calls
// them like the members bound directly.
val RangeTexts(TWebSession& s) { return Array(s.RangeTexts()); }
val SessionWorkingLines(const TWebSession& s) { return Array(s.WorkingLines()); }
val QuartileRows(const TWebSession& s) { return Array(s.QuartileRows()); }
val PartRows(const TWebSession& s) { return Array(s.PartRows()); }
val WhiskerRows(const TWebSession& s) { return Array(s.WhiskerRows()); }
val TakeMessages(TWebSession& s) { return Array(s.TakeMessages()); }
val SaveQuestion(TWebSession& s) { return Question(s.SaveQuestion()); }
val SampleFile(TWebSession& s) { return File(s.SampleFile()); }
val TableFile(TWebSession& s) { return File(s.TableFile()); }
val SvgFile(const TWebSession& s) { return File(s.SvgFile()); }
// The cells come as texts, not numbers, so a typed "1.50" reaches the session as those four
// characters and not as 1.5. The elements have to be JavaScript strings, as embind refuses to make
// a std::string from a number.
val TableFileOf(TWebSession& s, const val& values, const val& freqs)
{
    return File(
        s.TableFileOf(emscripten::vecFromJSArray<std::string>(values), emscripten::vecFromJSArray<std::string>(freqs)));
}
std::string Svg(const TWebSession& s) { return s.Svg(); }

// The SVG as the page draws it into a PNG: the labels' font named with the
// Japanese faces of other devices after it, since a picture drawn from a
// file takes no style of the page.
std::string SvgShown(const TWebSession& s)
{
    // Must equal the attribute as the figure writes it, quotes included. If the figure's font name
    // or its quoting changes, nothing is found and the SVG comes back without the added faces,
    // with no error.
    static const std::string named = "font-family=\"IPAGothic\"";
    // Single quotes enclose the names inside, because double quotes delimit the attribute. The
    // generic sans-serif must stay unquoted, or it would be taken for the name of a font.
    static const std::string faces =
        "font-family=\"IPAGothic, 'IPAゴシック', 'Hiragino Sans', 'Hiragino Kaku Gothic ProN', 'Yu Gothic', Meiryo, "
        "'Noto Sans CJK JP', sans-serif\"";
    // Works on a copy, so the texts given by Svg and SvgFile keep the single font name.
    std::string svg = s.Svg();
    // After a replacement at position 100 the search goes on at 100 + faces.size(), behind the
    // inserted text. That text could not match again anyway: it has a comma after IPAGothic where
    // the searched text has its closing quote.
    for (std::size_t at = svg.find(named); at != std::string::npos; at = svg.find(named, at + faces.size()))
        svg.replace(at, named.size(), faces);
    return svg;
}
std::string MemoText(const TWebSession& s) { return s.MemoText(); }

// ---- The practice's answers

void Mark(TWebPractice& p, const val& typed) { p.Mark(emscripten::vecFromJSArray<std::string>(typed)); }
val PracticeDataLines(const TWebPractice& p) { return Array(p.DataLines()); }
val TintRows(const TWebPractice& p) { return Array(p.TintRows()); }
val MarkTexts(const TWebPractice& p) { return Array(p.MarkTexts()); }
// Takes the marks as plain bools, which also suits a packed std::vector<bool>, and gives the page
// true and false in the order of the practice's list. ReadingWrongMarks and MatchingWrongMarks
// work the same way.
val WrongMarks(const TWebPractice& p)
{
    val wrong = val::array();
    for (const bool w : p.WrongMarks()) wrong.call<void>("push", w);
    return wrong;
}
val MarkReasons(const TWebPractice& p) { return Array(p.MarkReasons()); }
val AnswerTexts(const TWebPractice& p) { return Array(p.AnswerTexts()); }
val AskedAnswers(const TWebPractice& p) { return Array(p.AskedAnswers()); }
val WrongWorking(const TWebPractice& p) { return Array(p.WrongWorking()); }
std::string PracticeSvg(const TWebPractice& p) { return p.Svg(); }
val PracticeMessages(TWebPractice& p) { return Array(p.TakeMessages()); }

// The worksheet as the print lays it out: the problem page's texts, each
// problem's data in lines, and the key's pages of lines.
val Worksheet(TWebPractice& p, int count, bool sorted)
{
    // The sheet is made once and then only copied into JavaScript values, so the heading, the
    // labels and the problems in one answer belong together.
    const TWorksheet sheet = p.Worksheet(count, sorted);
    val shown = val::object();
    // A sheet without problems is reported as null, not as an object with an empty list, so the
    // page must test for it before laying out the print.
    if (sheet.Problems.empty()) return val::null();
    shown.set("heading", sheet.Heading);
    shown.set("nameLine", sheet.NameLine);
    shown.set("instructions", Array(sheet.Instructions));
    // Array takes only a vector, and its items must be convertible by embind. Copying the labels
    // into std::strings meets both needs, whatever container and text type the sheet holds them
    // in.
    shown.set("answerLabels", Array(std::vector<std::string>(sheet.AnswerLabels.begin(), sheet.AnswerLabels.end())));
    val problems = val::array();
    for (const TWorksheetProblem& problem : sheet.Problems) {
        val item = val::object();
        item.set("number", problem.Number);
        item.set("title", problem.Title);
        item.set("caption", problem.Caption);
        // The finished heading comes from the core, beside the number, title and caption sent
        // singly, so the page need not put the parts together itself.
        item.set("heading", ProblemHeading(problem));
        // ValueLines has already broken the data into lines; the page prints them as they are and
        // does no formatting of numbers.
        item.set("lines", Array(ValueLines(problem.Values)));
        problems.call<void>("push", item);
    }
    shown.set("problems", problems);
    return shown;
}

// Leaves `types` out, so the core's own choice for it applies. Default arguments of C++ are not
// visible through embind, which is why the call with `types` is bound under a second name,
// SheetPages.
val WorksheetPages(TWebPractice& p, int count, bool sorted, int parts)
{
    return Array(p.WorksheetPages(count, sorted, parts));
}
// With what the sheet holds (TWebPractice::Worksheet's `types`).
val SheetPages(TWebPractice& p, int count, bool sorted, int parts, int types)
{
    // `types` passes through unchanged. The page builds it from the order of the sheetTypes list
    // in PracticeTexts, so that order and the meaning of the bits must change together.
    return Array(p.WorksheetPages(count, sorted, parts, types));
}
val MarkedSheetPages(const TWebPractice& p) { return Array(p.MarkedSheetPages()); }

// ---- The reading and comparing questions
val ReadingStatements(const TWebReading& r) { return Array(r.Statements()); }
val ReadingMarkTexts(const TWebReading& r) { return Array(r.MarkTexts()); }
val ReadingWrongMarks(const TWebReading& r)
{
    val wrong = val::array();
    for (const bool w : r.WrongMarks()) wrong.call<void>("push", w);
    return wrong;
}
val ReadingNotes(const TWebReading& r) { return Array(r.Notes()); }
val ReadingMessages(TWebReading& r) { return Array(r.TakeMessages()); }

// ---- The matching questions
val MatchingHistogramNames(const TWebMatching& m) { return Array(m.HistogramNames()); }
val MatchingBoxPlotNames(const TWebMatching& m) { return Array(m.BoxPlotNames()); }
val MatchingMarkTexts(const TWebMatching& m) { return Array(m.MarkTexts()); }
val MatchingWrongMarks(const TWebMatching& m)
{
    val wrong = val::array();
    for (const bool w : m.WrongMarks()) wrong.call<void>("push", w);
    return wrong;
}
val MatchingNotes(const TWebMatching& m) { return Array(m.Notes()); }
val MatchingMessages(TWebMatching& m) { return Array(m.TakeMessages()); }

// The practice panel's texts by name, the answers' names, the kinds of
// data, and the ranges of its spin boxes.
val PracticeTexts()
{
    // One object holds the single texts, each under its own name, and the lists added below. A
    // list set later would replace a text of the same name, so a new key here must not be one of
    // PracticeTextNames. The function needs no session or practice.
    val texts = val::object();
    for (const std::string& name : PracticeTextNames()) texts.set(name, PracticeText(name));
    std::vector<std::string> labels, ids, kinds, levels;
    // Labels and ids are filled in the same pass, so the same index in answerLabels and answerIds
    // means the same answer.
    for (const TAnswerItem item : kAnswerItems) {
        labels.emplace_back(AnswerLabel(item));
        ids.emplace_back(AnswerId(item));
    }
    // In the order of TPracticeLevel.
    for (const char* name : {"LevelJuniorHigh", "LevelHighSchool"}) levels.push_back(PracticeText(name));
    // The positions follow kDataKinds, and the memo's entry is added after the loop. With n kinds
    // of data these have the indexes 0 to n - 1 and the memo has n, so a new kind moves the memo's
    // index up by one.
    for (const TDataKind kind : kDataKinds) kinds.emplace_back(DataKindInfo(kind).Name);
    kinds.push_back(PracticeText("KindMemo"));
    texts.set("answerLabels", Array(labels));
    texts.set("answerIds", Array(ids));
    texts.set("levels", Array(levels));
    texts.set("kinds", Array(kinds));
    // Both lists follow the order of their core arrays, so the page can use a position as the link
    // between a question type or verdict and its name.
    std::vector<std::string> types, verdicts;
    for (const TQuestionType type : kQuestionTypes) types.push_back(QuestionTypeName(type));
    for (const TVerdict verdict : kVerdicts) verdicts.push_back(VerdictText(verdict));
    texts.set("questionTypes", Array(types));
    texts.set("verdicts", Array(verdicts));
    // What a worksheet may hold, by the bit of each in SheetPages' `types`.
    std::vector<std::string> sheetTypes{PracticeText("CheckSheetComputing")};
    // The computing questions come first, at index 0, and the kinds of kSheetQuestions follow from
    // index 1 in their own order. Since the position stands for the bit, inserting a kind in the
    // middle would shift the ones after it.
    for (const TSheetQuestion type : kSheetQuestions) sheetTypes.push_back(SheetQuestionName(type));
    texts.set("sheetTypes", Array(sheetTypes));
    // The limits come from the core's constants, so the page's spin boxes follow a change there
    // without a second copy of the numbers in the scripts.
    val limits = val::object();
    limits.set("firstNumber", kFirstProblemNumber);
    limits.set("lastNumber", kLastProblemNumber);
    limits.set("leastSize", kLeastProblemSize);
    limits.set("greatestSize", kGreatestProblemSize);
    limits.set("mostSheetProblems", kMostWorksheetProblems);
    limits.set("sheetProblems", kDefaultWorksheetProblems);
    texts.set("limits", limits);
    return texts;
}

// ---- The window's texts

// The entries of the page's menu bar: what the page shows of the table,
// the key only where the page offers it, the kind of check an item carries.
val MenuEntriesShown()
{
    // The list is flat: each item names its menu, and the items keep the order in which the table
    // gives them for the page.
    val entries = val::array();
    for (const TMenuEntry& entry : MenuEntriesOf(TView::Page)) {
        // An entry may have a key that holds only in another view. Both tests are needed, so that
        // the page neither shows nor answers to a key that is not meant for it.
        const bool key = entry.Key != 0 && Includes(entry.KeyIn, TView::Page);
        val item = val::object();
        item.set("menu", entry.Menu);
        item.set("name", entry.Name);
        item.set("caption", CaptionWithoutAccess(entry.Caption));
        // A string of one character, or an empty one when the page has no key for the entry.
        // Without the test a zero Key would give a string holding a NUL character, which
        // JavaScript does not count as empty.
        item.set("key", key ? std::string(1, entry.Key) : std::string());
        // Sent whether or not there is a key, so it means something only when "key" is not empty.
        item.set("shift", entry.Shift);
        item.set("shortcut", key ? ShortcutText(entry) : std::string());
        // An entry without a check gives an empty text, one that picks a method gives "radio", and
        // whatever other kind there is gives "box". A new value of TMenuCheck would thus show as a
        // box until it is given a case here.
        item.set("check", entry.Check == TMenuCheck::None ? "" : entry.Check == TMenuCheck::Method ? "radio" : "box");
        // Set for entries of every kind; "check" tells the page whether the entry is one of the
        // methods.
        item.set("method", entry.Method);
        entries.call<void>("push", item);
    }
    return entries;
}

val WindowTexts()
{
    // The properties are the core's own names for the texts. A name that is not in WindowTextNames
    // reads as undefined on the page and raises no error here.
    val texts = val::object();
    for (const std::string& name : WindowTextNames()) texts.set(name, WindowText(name));
    return texts;
}

// CheckedItems only reads a const session, while TakeChanged needs one it may alter. Treat
// TakeChanged as a call with an effect, not as a getter to be repeated freely.
val CheckedItems(const TWebSession& session, bool working) { return Array(session.CheckedItems(working)); }
val TakeChanged(TWebSession& session, bool working) { return Array(session.TakeChanged(working)); }
std::string PageVersionMessage() { return VersionMessage(TView::Page); }

val UsagePage() { return Array(UsagePageText()); }
val MethodPage() { return Array(MethodPageText()); }
val ReplaceQuestion() { return Question(ReplaceMemoQuestion()); }
// Named differently from the core's UnsavedQuestion, which it calls; the page knows it as
// UnsavedQuestion. Like the other questions it gives null when the core's text is empty.
val UnsavedDataQuestion(bool memo, bool table) { return Question(UnsavedQuestion(memo, table)); }

}  // namespace

// Runs while the module starts, so the page can use the names only once the module is ready. The
// quoted names are what the scripts call: a C++ function may be renamed freely, a quoted name only
// together with the scripts. Members whose types embind converts are bound directly, the others
// through the functions above. A type that embind does not know may compile here and fail only
// when the page makes the call.
EMSCRIPTEN_BINDINGS(tovari)
{
    using namespace emscripten;
    // The page creates the session first, since the other classes are constructed from it. Objects
    // of these classes live in the module's memory and are freed by delete() on the page's side.
    // KeptColumn is a static member, called on the class and not on a session.
    class_<TWebSession>("Session")
        .constructor<>()
        .function("SetMemoText", &TWebSession::SetMemoText)
        .function("MemoText", &MemoText)
        .function("StartUp", &TWebSession::StartUp)
        .function("MemoEdited", &TWebSession::MemoEdited)
        .function("New", &TWebSession::New)
        .function("Open", &Open)
        .function("FormatLabel", &TWebSession::FormatLabel)
        .function("FileTitle", &TWebSession::FileTitle)
        .function("DocumentTitle", &TWebSession::DocumentTitle)
        .function("PrintDocumentName", &TWebSession::PrintDocumentName)
        .function("ChooseTable", &TWebSession::ChooseTable)
        .function("OfferColumns", &OfferColumns)
        .function("ChooseColumn", &TWebSession::ChooseColumn)
        .function("ChooseTypedColumn", &TWebSession::ChooseTypedColumn)
        .class_function("KeptColumn", &TWebSession::KeptColumn)
        .function("ToggleOrder", &TWebSession::ToggleOrder)
        .function("ChooseMethod", &TWebSession::ChooseMethod)
        .function("Method", &TWebSession::Method)
        .function("SetClasses", &TWebSession::SetClasses)
        .function("ToggleOrientation", &TWebSession::ToggleOrientation)
        .function("ToggleWhiskers", &TWebSession::ToggleWhiskers)
        .function("RangeTexts", &RangeTexts)
        .function("SetRange", &TWebSession::SetRange)
        .function("SetOutliersOnFence", &TWebSession::SetOutliersOnFence)
        .function("OutliersOnFence", &TWebSession::OutliersOnFence)
        .function("CheckedItems", &CheckedItems)
        .function("TakeChanged", &TakeChanged)
        .function("HeadingLine", &TWebSession::HeadingLine)
        .function("SetHeadingLine", &TWebSession::SetHeadingLine)
        .function("SetComparisonShown", &TWebSession::SetComparisonShown)
        .function("ComparisonShown", &TWebSession::ComparisonShown)
        .function("FigureClicked", &TWebSession::FigureClicked)
        .function("SetLiveMode", &TWebSession::SetLiveMode)
        .function("LiveMode", &TWebSession::LiveMode)
        .function("FigurePressed", &TWebSession::FigurePressed)
        .function("FigureDragged", &TWebSession::FigureDragged)
        .function("FigureReleased", &TWebSession::FigureReleased)
        .function("FigureKey", &TWebSession::FigureKey)
        .function("LiveAnnouncement", &TWebSession::LiveAnnouncement)
        .function("WrittenLineNumber", &TWebSession::WrittenLineNumber)
        .function("TakeWrittenLine", &TWebSession::TakeWrittenLine)
        .function("RowCount", &TWebSession::RowCount)
        .function("Rows", &Rows<TWebSession>)
        .function("MissingLine", &TWebSession::MissingLine)
        .function("Svg", &Svg)
        .function("SvgShown", &SvgShown)
        .function("FigureDescription", &TWebSession::FigureDescription)
        .function("PrintHeading", &TWebSession::PrintHeading)
        .function("WorkingLines", &SessionWorkingLines)
        .function("QuartileRows", &QuartileRows)
        .function("PartRows", &PartRows)
        .function("WhiskerRows", &WhiskerRows)
        .function("TakeMessages", &TakeMessages)
        .function("CanSaveSamples", &TWebSession::CanSaveSamples)
        .function("SaveQuestion", &SaveQuestion)
        .function("SampleFile", &SampleFile)
        .function("TableFile", &TableFile)
        .function("TableFileOf", &TableFileOf)
        .function("TableVersion", &TWebSession::TableVersion)
        .function("CellEdited", &TWebSession::CellEdited)
        .function("TableEdited", &TWebSession::TableEdited)
        .function("FigureVersion", &TWebSession::FigureVersion)
        .function("SvgFile", &SvgFile)
        .function("FigureFileName", &TWebSession::FigureFileName);
    // The constructor receives the page's session by reference. Embind does not keep that session
    // alive for the practice, so the page should delete the session last.
    class_<TWebPractice>("Practice")
        .constructor<TWebSession&>()
        .function("Open", &TWebPractice::Open)
        .function("ChooseNumber", &TWebPractice::ChooseNumber)
        .function("ChooseTypedNumber", &TWebPractice::ChooseTypedNumber)
        .function("MoveOn", &TWebPractice::MoveOn)
        .function("MoveOnTyped", &TWebPractice::MoveOnTyped)
        .function("SetTypedSheetCount", &TWebPractice::SetTypedSheetCount)
        .function("SheetCount", &TWebPractice::SheetCount)
        .function("ChooseMemo", &TWebPractice::ChooseMemo)
        .function("Number", &TWebPractice::Number)
        .function("Size", &TWebPractice::Size)
        .function("Kind", &TWebPractice::Kind)
        .function("ChooseLevel", &TWebPractice::ChooseLevel)
        .function("Level", &TWebPractice::Level)
        .function("AskedAnswers", &AskedAnswers)
        .function("Mark", &Mark)
        .function("RevealAnswers", &TWebPractice::RevealAnswers)
        .function("WantSortedTable", &TWebPractice::WantSortedTable)
        .function("HasProblem", &TWebPractice::HasProblem)
        .function("ProblemVersion", &TWebPractice::ProblemVersion)
        .function("Title", &TWebPractice::Title)
        .function("Caption", &TWebPractice::Caption)
        .function("DataLines", &PracticeDataLines)
        .function("SettingLine", &TWebPractice::SettingLine)
        .function("RowCount", &TWebPractice::RowCount)
        .function("Rows", &Rows<TWebPractice>)
        .function("TintRows", &TintRows)
        .function("MarkTexts", &MarkTexts)
        .function("WrongMarks", &WrongMarks)
        .function("MarkReasons", &MarkReasons)
        .function("AnswerTexts", &AnswerTexts)
        .function("Score", &TWebPractice::Score)
        .function("WrongWorking", &WrongWorking)
        .function("Svg", &PracticeSvg)
        .function("Worksheet", &Worksheet)
        .function("SheetPages", &SheetPages)
        .function("WorksheetPages", &WorksheetPages)
        .function("MarkedSheetPages", &MarkedSheetPages)
        .function("TakeMessages", &PracticeMessages);
    // Needs a session and a practice, in this order, so both must exist before it. The practice is
    // passed as const: this class can read it but not change it through that reference.
    class_<TWebReading>("Reading")
        .constructor<TWebSession&, const TWebPractice&>()
        .function("Follow", &TWebReading::Follow)
        .function("Set", &TWebReading::Set)
        .function("SetTyped", &TWebReading::SetTyped)
        .function("Next", &TWebReading::Next)
        .function("HasProblem", &TWebReading::HasProblem)
        .function("Type", &TWebReading::Type)
        .function("Number", &TWebReading::Number)
        .function("ProblemVersion", &TWebReading::ProblemVersion)
        .function("Caption", &TWebReading::Caption)
        .function("Statements", &ReadingStatements)
        .function("Chosen", &TWebReading::Chosen)
        .function("Choose", &TWebReading::Choose)
        .function("CountQuestion", &TWebReading::CountQuestion)
        .function("CountUnit", &TWebReading::CountUnit)
        .function("TypeCount", &TWebReading::TypeCount)
        .function("TypedCount", &TWebReading::TypedCount)
        .function("Mark", &TWebReading::Mark)
        .function("Reveal", &TWebReading::Reveal)
        .function("MarkTexts", &ReadingMarkTexts)
        .function("WrongMarks", &ReadingWrongMarks)
        .function("Notes", &ReadingNotes)
        .function("Score", &TWebReading::Score)
        .function("Svg", &TWebReading::Svg)
        .function("Description", &TWebReading::Description)
        .function("TakeMessages", &ReadingMessages);
    // Built from the same two objects as Reading and independent of it. Many method names are the
    // same in both classes, so a renaming in one should be weighed against the other.
    class_<TWebMatching>("Matching")
        .constructor<TWebSession&, const TWebPractice&>()
        .function("Follow", &TWebMatching::Follow)
        .function("Set", &TWebMatching::Set)
        .function("SetTyped", &TWebMatching::SetTyped)
        .function("Next", &TWebMatching::Next)
        .function("HasProblem", &TWebMatching::HasProblem)
        .function("Number", &TWebMatching::Number)
        .function("ProblemVersion", &TWebMatching::ProblemVersion)
        .function("Caption", &TWebMatching::Caption)
        .function("HistogramNames", &MatchingHistogramNames)
        .function("BoxPlotNames", &MatchingBoxPlotNames)
        .function("Chosen", &TWebMatching::Chosen)
        .function("Choose", &TWebMatching::Choose)
        .function("AnswerText", &TWebMatching::AnswerText)
        .function("Mark", &TWebMatching::Mark)
        .function("Reveal", &TWebMatching::Reveal)
        .function("MarkTexts", &MatchingMarkTexts)
        .function("WrongMarks", &MatchingWrongMarks)
        .function("Notes", &MatchingNotes)
        .function("Score", &TWebMatching::Score)
        .function("Svg", &TWebMatching::Svg)
        .function("Description", &TWebMatching::Description)
        .function("TakeMessages", &MatchingMessages);
    // From here on the functions belong to the module itself and are called without a session.
    function("PracticeTexts", &PracticeTexts);
    // The integer a spin edit reads from a text (the column-name row follows it).
    function("IntegerOfTyped", &IntegerOfTyped);
    // A spin edit's arrow key on the typed text.
    function("SteppedOfTyped", &SteppedOfTyped);
    // This function and VersionMessage have TView::Page fixed inside them, so the page passes no
    // view and needs no binding of TView.
    function("MenuEntries", &MenuEntriesShown);
    function("VersionMessage", &PageVersionMessage);
    function("GuideBesidePage", &GuideBesidePage);
    function("GuideWhereMessage", &GuideWhereMessage);
    function("WindowTexts", &WindowTexts);
    // Here the page's name differs from the core's: the scripts call MemoLineText and reach
    // TypedMemoText.
    function("MemoLineText", &TypedMemoText);
    function("UsagePage", &UsagePage);
    function("MethodPage", &MethodPage);
    function("ReplaceQuestion", &ReplaceQuestion);
    function("UnsavedQuestion", &UnsavedDataQuestion);
    function("FigureName", &FigureName);
}
