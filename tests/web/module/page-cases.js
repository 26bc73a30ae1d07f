// The page's module against the shared table of cases: each table case is
// driven through the session as the page drives it (the memo opened as a
// file's bytes, the method, the order, the data kind and column, the class
// panel's texts) and the rows the page would show must be the expected
// table rows byte for byte; a case that expects an error must give the
// page that message. Number cases are the readers' (tovari_cases.js).
//   node page-cases.js MODULE_JS CASE_FILE...
"use strict";
const fs = require("fs");
const path = require("path");

// The case files' escapes: \t, \r, \\ and \xHH, as bytes.
function unescapeBytes(line) {
  const bytes = [];
  const raw = Buffer.from(line, "utf8");
  for (let i = 0; i < raw.length; ++i) {
    if (raw[i] !== 0x5c || i + 1 >= raw.length) { bytes.push(raw[i]); continue; }
    const next = String.fromCharCode(raw[i + 1]);
    if (next === "t") { bytes.push(9); ++i; }
    else if (next === "r") { bytes.push(13); ++i; }
    else if (next === "\\") { bytes.push(0x5c); ++i; }
    else if (next === "x") { bytes.push(parseInt(line.substr(i + 2, 2), 16)); i += 3; }
    else bytes.push(raw[i]);
  }
  return bytes;
}

function parse(text) {
  const lines = text.split("\n");
  const memos = {};
  const cases = [];
  let current = null;
  const block = (i) => {
    const body = [];
    for (++i; i < lines.length && lines[i] !== "end"; ++i) body.push(lines[i]);
    return [body, i];
  };
  for (let i = 0; i < lines.length; ++i) {
    const line = lines[i];
    if (line === "" || line[0] === "#") continue;
    const space = line.indexOf(" ");
    const word = space < 0 ? line : line.slice(0, space);
    const rest = space < 0 ? "" : line.slice(space + 1);
    if (word === "memo") {
      const [body, end] = block(i);
      i = end;
      const bytes = [];
      for (const l of body) bytes.push(...unescapeBytes(l), 10);
      memos[rest] = Uint8Array.from(bytes);
      current = null;
    } else if (word === "case") {
      current = { name: rest, column: 1, method: 6, descending: false, regroup: null, texts: false, memo: null };
      cases.push(current);
    } else if (word === "read") current.memo = rest;
    else if (word === "column") current.column = Number(rest);
    else if (word === "method") current.method = Number(rest);
    else if (word === "order") current.descending = rest === "descending";
    else if (word === "classes") current.regroup = rest.split(" ");
    else if (word === "texts") { current.texts = true; i = block(i)[1]; }
    else if (word === "expect") { const [body, end] = block(i); i = end; current.expected = body; current = null; }
  }
  return { memos, cases };
}

// What the page shows for the case: its rows, or the messages it was given.
function drive(M, memos, c) {
  const s = new M.Session();
  s.Open("case.txt", memos[c.memo]);
  s.ChooseMethod(c.method);
  if (c.descending) s.ToggleOrder();
  s.TakeMessages();
  if (c.column === 0) s.ChooseTable();
  else s.ChooseColumn(c.column);
  if (c.regroup) s.SetClasses(c.regroup[0], c.regroup[1]);
  const shown = { rows: s.Rows().map((cells) => cells.join("")), messages: s.TakeMessages() };
  s.delete();
  return shown;
}

async function main() {
  const [modulePath, ...files] = process.argv.slice(2);
  if (!modulePath || files.length === 0) {
    console.error("usage: node page-cases.js MODULE_JS CASE_FILE...");
    process.exit(2);
  }
  const M = await require(path.resolve(modulePath))();
  let failed = 0;
  for (const file of files) {
    const { memos, cases } = parse(fs.readFileSync(file, "utf8"));
    let checked = 0;
    for (const c of cases.filter((k) => !k.texts)) {
      const shown = drive(M, memos, c);
      const error = c.expected.find((l) => l.startsWith("error "));
      const count = c.expected.find((l) => l.startsWith("rows "));
      let differs = null;
      if (error) {
        const message = Buffer.from(unescapeBytes(error.slice(6))).toString("utf8");
        if (!shown.messages.some((m) => m.startsWith(message))) differs = `message ${JSON.stringify(shown.messages)}, expected ${message}`;
      } else if (count) {
        const at = c.expected.indexOf(count);
        const rows = c.expected.slice(at + 1, at + 1 + Number(count.slice(5)));
        const expected = rows.map((r) => Buffer.from(unescapeBytes(r)).toString("utf8"));
        if (JSON.stringify(shown.rows) !== JSON.stringify(expected))
          differs = `rows ${JSON.stringify(shown.rows)}, expected ${JSON.stringify(expected)}`;
      } else {
        differs = "no rows and no error expected";
      }
      ++checked;
      if (differs) { ++failed; console.log(`${file}: ${c.name}: ${differs}`); }
    }
    console.log(`${file}: ${checked} table cases through the page's session`);
    // A file that gives no table case was not read as a case file.
    if (checked === 0) { ++failed; console.log(`${file}: no table case`); }
  }
  process.exit(failed ? 1 : 0);
}

main();
