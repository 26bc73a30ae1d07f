// The page's practice through its module, for problems 1 to 200 and each
// method: before marking nothing is given away (no marks, no figure, no
// right answer); the right answers, as the practice shows them once asked
// for, score full marks with no working and no tint; a first quartile one
// off is marked wrong with its step and rows; empty boxes are not tried;
// the round follows the method and the fence rule of the session's table.
//   node page-practice.js MODULE_JS
"use strict";
const path = require("path");

async function main() {
  const M = await require(path.resolve(process.argv[2]))();
  const failures = [];
  const check = (what, ok, detail) => { if (!ok && failures.length < 20) failures.push(`${what}: ${detail}`); };
  const s = new M.Session();
  s.StartUp();
  const p = new M.Practice(s);
  const items = M.PracticeTexts().answerLabels.length;
  let rounds = 0;
  for (let method = 1; method <= 6; ++method) {
    s.ChooseMethod(method);
    for (let number = 1; number <= 200; ++number) {
      const what = `method ${method}, problem ${number}`;
      p.ChooseNumber(number);
      check(what, p.Number() === number && p.Title() === `問題 ${number}`, `title ${p.Title()}`);
      check(what, p.SettingLine().includes(`方式${String.fromCharCode(0xff10 + method)}`), p.SettingLine());
      check(what, p.Svg() === "" && p.MarkTexts().every((m) => m === "") && p.AnswerTexts().every((a) => a === ""),
            "something given away before marking");
      check(what, p.RowCount() === 0 && p.Rows().length === 0, "the sorted table before marking");
      check(what, p.DataLines().length === Math.ceil(p.Size() / 8), `lines ${p.DataLines().length} for n ${p.Size()}`);

      p.Mark(new Array(items).fill(""));
      check(what, p.MarkTexts().every((m) => m === "") && p.Score() === `${items} 問中 0 問正解`, `empty: ${p.Score()}`);
      const rows = p.RowCount();
      check(what, rows >= 4 && p.Rows().length === rows, `rows ${rows} once marked`);
      check(what, p.Svg() === "", "the figure with no answer typed");

      p.RevealAnswers();
      const shown = p.AnswerTexts();
      check(what, shown.every((a) => a !== ""), "an answer not shown");
      check(what, p.Svg().startsWith("<?xml") || p.Svg().startsWith("<svg"), "no figure with the answers");
      // A value with more decimals shows as "150.525（150.53）": both typed
      // back are right.
      const right = shown.map((a) => a.replace(/（[^）]*）/g, ""));
      const rounded = shown.map((a) => a.replace(/[^，]*（([^）]*)）/g, "$1"));
      p.Mark(rounded);
      check(what, p.MarkTexts().every((m) => m === "○"), `rounded answers marked ${p.MarkTexts()}`);
      p.Mark(right);
      check(what, p.MarkTexts().every((m) => m === "○"), `right answers marked ${p.MarkTexts()}`);
      check(what, p.Score() === `${items} 問中 ${items} 問正解`, p.Score());
      check(what, p.WrongWorking().length === 0 && p.TintRows().length === 0, "working for no wrong answer");

      const off = [...right];
      off[0] = String(Number(right[0]) + 1);
      p.Mark(off);
      const marks = p.MarkTexts();
      check(what, marks[0] === "×" && marks.slice(1).every((m) => m === "○"), `Q1 off marked ${marks}`);
      check(what, p.WrongMarks()[0] && !p.WrongMarks()[1], "wrong marks");
      check(what, p.WrongWorking().length > 0 && p.TintRows().length > 0, "no working for the wrong Q1");
      check(what, p.TintRows().every((r) => r >= 1 && r <= rows), `tint ${p.TintRows()}`);
      ++rounds;
    }
  }
  // The fence rule of the table: the round is worked again, its marks taken back.
  p.ChooseNumber(19);
  p.Mark(new Array(items).fill("1"));
  const before = p.SettingLine();
  check("fence rule", p.Svg() !== "" && p.RowCount() > 0, "every answer marked: the table and the figure");
  s.SetOutliersOnFence(true);
  check("fence rule", p.Svg() === "" && p.RowCount() === 0, "the figure or the table kept after the rule changed");
  check("fence rule", p.SettingLine() !== before && p.SettingLine().includes("境界ちょうどの値は外れ値とします。"), p.SettingLine());
  check("fence rule", p.MarkTexts().every((m) => m === ""), "marks kept after the rule changed");
  // A number that names no problem: a message, the problem kept.
  p.ChooseNumber(10000);
  check("number 10000", p.TakeMessages().length === 1 && p.Number() === 19, `number ${p.Number()}`);
  // The memo's data: the built-in data give a problem of their own.
  s.StartUp();
  p.ChooseMemo();
  check("memo", p.Title() === "メモのデータ" && p.TakeMessages().length === 0, p.Title());
  // The worksheet starts at the problem drawn last, the memo's data shown or not.
  const sheet = p.Worksheet(1, true);
  check("worksheet", sheet && sheet.problems.length === 1 && sheet.problems[0].title === "問題 19",
        JSON.stringify(sheet && sheet.problems.map((x) => x.title)));
  check("worksheet", p.Worksheet(7, true) === null && p.TakeMessages().length === 1, "seven problems on a sheet");
  p.ChooseNumber(4821);
  const printed = p.Worksheet(4, false);
  check("worksheet", printed && printed.problems.length === 4 && printed.problems[0].title === "問題 4821",
        JSON.stringify(printed && printed.problems.map((x) => x.title)));

  // The print's pages, the core's SVG: problems and key, apart or together.
  const both = p.WorksheetPages(4, false, 0), problems = p.WorksheetPages(4, false, 1), key = p.WorksheetPages(4, false, 2);
  check("worksheet pages", both.length === problems.length + key.length && problems.length >= 2 && key.length >= 1 &&
        both.every((svg) => svg.startsWith("<svg")) && both[problems.length] === key[0],
        `${problems.length} + ${key.length} of ${both.length}`);
  check("worksheet pages", p.WorksheetPages(4, false, 3).length === 0 && p.TakeMessages().length === 1, "parts 3");
  // What the sheet holds: the computing problems alone give WorksheetPages'
  // pages, the three types' questions their drawings, nothing ticked an error.
  const computing = p.SheetPages(4, false, 1, 1);
  check("sheet pages", computing.length === problems.length && computing.every((svg, i) => svg === problems[i]),
        "the computing problems alone");
  const questions = p.SheetPages(2, false, 0, 14).join("");
  for (const words of ["箱ひげ図を読む　問題 4821", "ヒストグラムと箱ひげ図　問題 4822", "比べる　問題 4822", "わからない", "を含む階級が"])
    check("sheet pages", questions.includes(words), words);
  check("sheet pages", questions.includes('fill="#E4E4E4"'), "the histograms' bars");
  check("sheet pages", p.SheetPages(2, false, 0, 0).length === 0 && p.TakeMessages().length === 1, "nothing ticked");
  check("marked sheet", p.MarkedSheetPages().length === 0, "a sheet before marking");
  p.Mark(new Array(items).fill("1"));
  check("marked sheet", p.MarkedSheetPages().length === 1, "no sheet once marked");

  if (failures.length) {
    console.error(failures.join("\n"));
    process.exit(1);
  }
  console.log(`page-practice: ${rounds} rounds marked as the core marks them`);
}

main().catch((error) => { console.error(error); process.exit(1); });
