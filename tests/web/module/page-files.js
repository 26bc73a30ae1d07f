// The page's files through its module: a file opened and saved again
// without an edit comes back byte for byte in its own encoding and line
// breaks; an edit is saved in the file's format; characters its encoding
// cannot hold bring the core's question and a UTF-8 save; CP932 codes of a
// file's own are kept; a file of no text is refused; the table save
// writes the grid's rows with CR LF.
//   node page-files.js MODULE_JS
"use strict";
const path = require("path");

const cp932 = (...bytes) => Uint8Array.from(bytes);
const text = (s) => Uint8Array.from(Buffer.from(s, "utf8"));
const utf16le = (s, bom) => Uint8Array.from([...(bom ? [0xff, 0xfe] : []), ...Buffer.from(s, "utf16le")]);

// name, bytes, the format label the page shows
const roundTrips = [
  ["CP932, CR LF", cp932(0x8d, 0x91, 0x8c, 0xea, 0x0d, 0x0a, 0x31, 0x32, 0x0d, 0x0a, 0x33, 0x34, 0x0d, 0x0a), "CP932 / CR LF"],
  ["UTF-8, LF", text("国語\n12\n34\n"), "UTF-8 / LF"],
  ["UTF-8 BOM, CR", text("\ufeff国語\r12\r34\r"), "UTF-8 BOM付き / CR"],
  ["UTF-16 LE BOM, CR LF", utf16le("\ufeff国語\r\n12\r\n34\r\n", false), "UTF-16 LE BOM付き / CR LF"],
];

const same = (a, b) => a.length === b.length && a.every((x, i) => x === b[i]);

async function main() {
  const M = await require(path.resolve(process.argv[2]))();
  const failures = [];
  const check = (what, ok, detail) => { if (!ok) failures.push(`${what}: ${detail}`); };

  for (const [name, bytes, label] of roundTrips) {
    const s = new M.Session();
    s.Open(name + ".txt", bytes);
    check(name, s.FormatLabel() === label, `label ${s.FormatLabel()}`);
    check(name, s.SaveQuestion() === null, "asks before a save without an edit");
    const file = s.SampleFile();
    check(name, same(file.bytes, bytes), `saved ${Array.from(file.bytes)}`);
    check(name, file.name === name + ".txt", `name ${file.name}`);
    // Edited: the memo's text in the file's format.
    s.SetMemoText(s.MemoText() + "56\n", true);
    check(name, s.MemoEdited(), "an edit is not noticed");
    const edited = s.SampleFile();
    const again = new M.Session();
    again.Open("again.txt", edited.bytes);
    check(name, again.FormatLabel() === label, `edited save reads back as ${again.FormatLabel()}`);
    check(name, again.MemoText() === s.MemoText(), `edited save reads back as ${JSON.stringify(again.MemoText())}`);
    s.delete();
    again.delete();
  }

  // A character CP932 cannot hold: the core's question, then UTF-8.
  const s = new M.Session();
  s.Open("kanji.txt", cp932(0x31, 0x0d, 0x0a));
  s.SetMemoText("1\n😀\n", true);
  const question = s.SaveQuestion();
  check("lossy save", question !== null && question.text.includes("😀") && question.buttons.length === 2,
        JSON.stringify(question));
  check("lossy save", s.SampleFile().bytes.length === 9, "not written as UTF-8 with CR LF");
  check("lossy save", s.FormatLabel() === "UTF-8 / CR LF", `label ${s.FormatLabel()}`);
  s.delete();

  // 髙 in NEC's selection (EE E0) and ≒ from NEC's row 13 (87 90) keep their
  // codes, unedited and edited; a 髙 typed anew takes Windows's FB FC.
  const codes = new M.Session();
  codes.Open("codes.csv", cp932(0xee, 0xe0, 0x2c, 0x31, 0x0d, 0x0a, 0x87, 0x90, 0x2c, 0x32, 0x0d, 0x0a));
  check("own codes", codes.SaveQuestion() === null, "asks before a save without an edit");
  const unedited = codes.SampleFile();
  check("own codes", same(unedited.bytes, cp932(0xee, 0xe0, 0x2c, 0x31, 0x0d, 0x0a, 0x87, 0x90, 0x2c, 0x32, 0x0d, 0x0a)),
        `saved ${Array.from(unedited.bytes)}`);
  check("own codes", unedited.name === "codes.csv", `name ${unedited.name}`);
  codes.SetMemoText(codes.MemoText() + "髙,3\n", true);
  check("own codes", codes.SaveQuestion() === null, "asks before an edited save");
  check("own codes", same(codes.SampleFile().bytes, cp932(0xee, 0xe0, 0x2c, 0x31, 0x0d, 0x0a, 0x87, 0x90, 0x2c, 0x32, 0x0d, 0x0a,
                                                          0xfb, 0xfc, 0x2c, 0x33, 0x0d, 0x0a)), "edited save");
  // A file of no text is refused: the memo, its title and its format stay.
  check("no text", codes.Open("picture.png", cp932(0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 0x0d)) === false,
        "a picture taken");
  check("no text", codes.MemoText().endsWith("髙,3\n") && codes.FileTitle() === "codes", `memo ${codes.MemoText()}`);
  check("no text", codes.TakeMessages()[0] === "ファイル picture.png はテキストではありません.", "the message");
  codes.delete();

  // The table save: every row of the grid, CR LF after each.
  const t = new M.Session();
  t.StartUp();
  const rows = t.Rows();
  const table = Buffer.from(t.TableFile().bytes).toString("latin1").split("\r\n");
  check("table save", table.length === rows.length + 1 && table[rows.length] === "", `${table.length} lines for ${rows.length} rows`);
  check("table save", table[0] === rows[0][0] + rows[0][1], `first line ${JSON.stringify(table[0])}`);
  // Edited cells as the grid shows them: one blank between a class value
  // and a frequency that would run together; CP932 for the rest.
  const edits = [
    [["  123.90", "    2"], [0x20, 0x20, 0x31, 0x32, 0x33, 0x2e, 0x39, 0x30, 0x20, 0x20, 0x20, 0x20, 0x32]],
    [["12", "3"], [0x31, 0x32, 0x20, 0x33]],
    [["１２", "3"], [0x82, 0x50, 0x82, 0x51, 0x20, 0x33]],
    [["", "3"], [0x33]],
  ];
  const edited = t.TableFileOf(edits.map((e) => e[0][0]), edits.map((e) => e[0][1])).bytes;
  const expected = edits.flatMap((e) => [...e[1], 0x0d, 0x0a]);
  check("edited table save", same(edited, expected), `${Array.from(edited)}`);
  t.delete();

  // The page reads again only what the core says a command changed: a file
  // opened changes the titles and the format label, a method the menus'
  // checks, the order none of these texts.
  const v = new M.Session();
  v.StartUp();
  const names = (list) => [...list].sort().join(",");
  check("first report", names(v.TakeChanged(false)) === "checks,format,live,missing,titles", names(v.TakeChanged(false)));
  const steps = [
    // what, the command, whether the page shows the working then, what changed
    ["nothing", () => {}, false, ""],
    ["the order", () => v.ToggleOrder(), false, ""],
    ["a method", () => v.ChooseMethod(3), false, "checks"],
    ["the working shown", () => {}, true, "checks"],
    ["a file opened", () => v.Open("heights.csv", text("1\n2\n")), true, "format,titles"],
    ["the live mode", () => v.SetLiveMode(true), true, "checks,live"],
  ];
  for (const [what, command, working, expected] of steps) {
    command();
    const changed = names(v.TakeChanged(working));
    check(`changed after ${what}`, changed === expected, `[${changed}] instead of [${expected}]`);
  }
  v.delete();

  for (const f of failures) console.log(f);
  console.log(`page files: ${roundTrips.length} formats, the lossy save, own codes, a file of no text, the table save and what a command changed; ${failures.length} failures`);
  process.exit(failures.length ? 1 : 0);
}

main();
