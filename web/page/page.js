// The page's script: it lays the core's answers into the page and passes the
// user's commands to the core's session. It reads, counts, formats and
// words nothing itself: every number, table text, message, menu text and
// the figure come from the core (web/bindings). What stays here is what
// only a browser can do: the elements, the file picker and drops, the
// downloads, the PNG drawn from the SVG by a canvas, and printing.
"use strict";
(function () {
  const $ = (id) => document.getElementById(id);
  const page = { session: null, practice: null, lastSave: null };
  window.TovariPage = page;
  let M = null;          // the module
  let S = null;          // the session
  let P = null;          // the practice, made at the first 練習…
  let texts = {};        // the window's texts by name
  let practiceTexts = {}; // the practice's texts by name
  let memoDirty = false; // typed into since the session last took the text
  let tableEdited = false; // the grid's cells edited by hand since the grid was written or saved
  let working = false;   // 計算の過程を表示 checked
  let tableShown = -1;   // the session's TableVersion the grid shows
  const messages = [];

  // ---- Messages and questions

  function showNextMessage() {
    const box = $("MessageBox");
    if (box.open || messages.length === 0) return;
    $("MessageText").textContent = messages.shift();
    box.showModal();
    $("MessageOk").focus();
  }
  $("MessageOk").addEventListener("click", () => { $("MessageBox").close(); });
  // A box in front holds the window, as the desktop's boxes do.
  const boxOpen = () => $("MessageBox").open || $("QuestionBox").open;
  $("MessageBox").addEventListener("close", () => { showNextMessage(); });

  // Asks the core's question; resolves to the index of the button pressed.
  function ask(question) {
    return new Promise((resolve) => {
      const box = $("QuestionBox");
      const ids = ["QuestionSave", "QuestionDiscard", "QuestionCancel"];
      // A question of two buttons: yes and cancel.
      const order = question.buttons.length === 2 ? [0, 2] : [0, 1, 2];
      ids.forEach((id) => { $(id).hidden = true; });
      const answer = (index) => { box.onclose = null; box.close(); resolve(index); };
      question.buttons.forEach((caption, index) => {
        const button = $(ids[order[index]]);
        button.textContent = caption;
        button.hidden = false;
        button.onclick = () => answer(index);
      });
      $("QuestionText").textContent = question.text;
      box.oncancel = (event) => { event.preventDefault(); answer(question.escapeButton); };
      box.showModal();
      $(ids[order[question.defaultButton]]).focus();
    });
  }

  // ---- Running a command on the session

  function syncMemo() {
    if (!memoDirty) return;
    S.SetMemoText($("MemoHyouhon").value, true);
    memoDirty = false;
  }

  function run(command) {
    syncMemo();
    command();
    refresh();
  }

  // ---- Showing what the core answers

  function refresh() {
    showTable();
    const missing = S.MissingLine();
    $("LabelMissing").textContent = missing;
    $("LabelMissing").hidden = missing === "";
    showFigure();
    showWorking();
    $("FileTitle").textContent = S.FileTitle();
    $("LabelEncoding").textContent = S.FormatLabel();
    const method = S.Method();
    for (let m = 1; m <= 6; ++m) setChecked("MenuH" + m, m === method);
    setChecked("MenuCompare", S.ComparisonShown());
    setChecked("MenuKatei", working);
    setChecked("MenuKyoukai", S.OutliersOnFence());
    for (const message of S.TakeMessages()) messages.push(message);
    if (P) {
      // The practice follows the method and the fence rule of the table.
      if (!$("PracticeWindow").hidden) showPractice();
      for (const message of P.TakeMessages()) messages.push(message);
    }
    showNextMessage();
  }

  function setChecked(id, on) {
    const item = $(id);
    if (item) item.setAttribute("aria-checked", on ? "true" : "false");
  }

  // The grid is written again only when the session wrote its rows: edits
  // of the cells last until then, and the table save writes them.
  function showTable() {
    if (S.TableVersion() === tableShown) return;
    tableShown = S.TableVersion();
    const body = $("StringGridData").tBodies[0];
    const rows = S.Rows();
    const fragment = document.createDocumentFragment();
    for (const cells of rows) {
      const tr = document.createElement("tr");
      for (const text of cells) {
        const td = document.createElement("td");
        td.textContent = text;
        td.contentEditable = "true";
        td.spellcheck = false;
        tr.appendChild(td);
      }
      fragment.appendChild(tr);
    }
    body.replaceChildren(fragment);
    tableEdited = false;
  }

  function showFigure() {
    const svg = S.Svg();
    const image = $("MyImage");
    image.innerHTML = svg;
    image.setAttribute("aria-label", M.FigureName());
    image.setAttribute("aria-description", S.FigureDescription());
    $("FigureWords").textContent = S.FigureDescription();
    image.title = S.FigureDescription();
  }

  function showWorking() {
    const body = $("StringGridData").tBodies[0];
    for (const tr of body.rows) tr.classList.remove("tint-quartile", "tint-whisker");
    $("WorkingWindow").hidden = !working;
    if (!working) return;
    $("MemoKatei").textContent = S.WorkingLines().join("\n");
    for (const row of S.WhiskerRows()) tint(body, row, "tint-whisker");
    for (const row of S.QuartileRows()) tint(body, row, "tint-quartile");
    placeWorking();
  }

  function tint(body, row, kind) {
    const tr = body.rows[row - 1];
    if (!tr) return;
    tr.classList.remove("tint-quartile", "tint-whisker");
    tr.classList.add(kind);
  }

  // The working's place, as the desktop places its working window: where it
  // covers neither the figure nor the table (beside or under the figure's
  // square, in the figure area's room), else over the data memo only.
  const workingWish = { width: 460, height: 560 };
  function placeWorking() {
    const panel = $("WorkingWindow");
    if (panel.hidden) return;
    const client = $("ClientArea").getBoundingClientRect();
    const area = $("FigureArea").getBoundingClientRect();
    const square = $("MyImage").getBoundingClientRect();
    const narrowest = Math.floor((workingWish.width * 3) / 4);
    const lowest = 160; // a title and a few lines
    const gap = 4;
    // Each room of the figure area that the square leaves: right, left, below.
    const rooms = [
      { left: square.right + gap, top: area.top + gap, right: area.right - gap, bottom: area.bottom - gap },
      { left: area.left + gap, top: area.top + gap, right: square.left - gap, bottom: area.bottom - gap },
      { left: area.left + gap, top: square.bottom + gap, right: area.right - gap, bottom: area.bottom - gap },
    ];
    const fits = (r) => r.right - r.left >= narrowest && r.bottom - r.top >= lowest;
    let place = rooms.find(fits);
    let wish = workingWish.width;
    if (!place) {
      // Over the memo, as wide as the memo: its lines wrap less.
      const memo = $("MemoHyouhon").getBoundingClientRect();
      place = { left: memo.left, top: memo.top, right: memo.right, bottom: memo.bottom };
      wish = memo.width;
    }
    const width = Math.min(wish, place.right - place.left);
    const height = Math.min(workingWish.height, place.bottom - place.top);
    panel.style.left = Math.round(place.left - client.left) + "px";
    panel.style.top = Math.round(place.top - client.top) + "px";
    panel.style.width = Math.floor(width) + "px";
    panel.style.height = Math.floor(height) + "px";
  }

  // The figure fills the largest square of its area, drawn at 600 x 600.
  function fitFigure() {
    const area = $("FigureArea");
    const side = Math.max(0, Math.min(area.clientWidth, area.clientHeight));
    const image = $("MyImage");
    image.style.width = side + "px";
    image.style.height = side + "px";
    image.style.left = Math.floor((area.clientWidth - side) / 2) + "px";
  }

  // ---- Menus

  const commands = {};
  const shortcuts = { O: "MenuOpen", M: "MenuMove", S: "MenuSave", B: "MenuBmp", P: "MenuPrint" };
  // What a page cannot do: close its tab.
  const notOffered = new Set(["MenuExit", "MenuFileShikiri2"]);

  function buildMenus() {
    const bar = $("MainMenu");
    const lists = {};
    for (const entry of M.MenuEntries()) {
      if (notOffered.has(entry.name)) continue;
      if (entry.menu === "") {
        const menu = document.createElement("div");
        menu.className = "menu";
        const title = document.createElement("button");
        title.type = "button";
        title.id = entry.name;
        title.textContent = entry.caption;
        title.setAttribute("aria-haspopup", "menu");
        title.setAttribute("aria-expanded", "false");
        const list = document.createElement("div");
        list.className = "menu-list";
        list.setAttribute("role", "menu");
        list.setAttribute("aria-label", entry.caption);
        list.hidden = true;
        title.addEventListener("click", (event) => {
          event.stopPropagation();
          const opening = list.hidden;
          closeMenus();
          if (opening) { openMenu(title, list); if (event.detail === 0) list.querySelector("button").focus(); }
        });
        title.addEventListener("mouseenter", () => {
          if (document.querySelector(".menu-list:not([hidden])") && list.hidden) { closeMenus(); openMenu(title, list); }
        });
        menu.append(title, list);
        bar.appendChild(menu);
        lists[entry.name] = list;
        continue;
      }
      const list = lists[entry.menu];
      if (entry.caption === "-") {
        list.appendChild(document.createElement("hr"));
        continue;
      }
      const item = document.createElement("button");
      item.type = "button";
      item.id = entry.name;
      const method = /^MenuH[1-6]$/.test(entry.name);
      const checkbox = entry.name === "MenuCompare" || entry.name === "MenuKatei" || entry.name === "MenuKyoukai";
      item.setAttribute("role", method ? "menuitemradio" : checkbox ? "menuitemcheckbox" : "menuitem");
      if (method || checkbox) item.setAttribute("aria-checked", "false");
      const caption = document.createElement("span");
      caption.textContent = entry.caption;
      item.appendChild(caption);
      if (entry.key && shortcuts[entry.key] === entry.name && !entry.shift) {
        const key = document.createElement("span");
        key.className = "key";
        key.textContent = entry.shortcut;
        item.appendChild(key);
        item.setAttribute("aria-keyshortcuts", "Control+" + entry.key);
      }
      item.addEventListener("click", (event) => {
        event.stopPropagation();
        closeMenus();
        const command = commands[entry.name];
        if (command) command();
      });
      list.appendChild(item);
    }
    document.addEventListener("click", closeMenus);
  }

  function openMenu(title, list) {
    list.hidden = false;
    title.setAttribute("aria-expanded", "true");
  }

  function closeMenus() {
    for (const list of document.querySelectorAll(".menu-list")) list.hidden = true;
    for (const title of document.querySelectorAll("#MainMenu .menu > button")) title.setAttribute("aria-expanded", "false");
  }

  // ---- The data kind

  function askKind() {
    $("PanelColumn").hidden = false;
    $("PanelRetsu").hidden = true;
    $("RadioBunpu").checked = false;
    $("RadioHyouhon").checked = false;
    showHeading();
  }

  // 「1行目は見出し」 shows the core's answer: detection's, or the user's word.
  function showHeading() {
    syncMemo();
    $("CheckBoxHeading").checked = S.HeadingLine();
  }

  function headingChanged() {
    syncMemo();
    S.SetHeadingLine($("CheckBoxHeading").checked);
    if (!$("PanelRetsu").hidden) {
      // The columns offered follow; the column chosen stays if it still is one.
      const chosen = spinValue();
      offerColumns();
      if (chosen <= Number($("SpinEditColumn").max)) {
        $("SpinEditColumn").value = String(chosen);
        $("ComboColumnName").value = String(chosen);
      }
    }
    refresh();
    showHeading();
  }

  function offerColumns() {
    const offer = S.OfferColumns();
    const spin = $("SpinEditColumn");
    spin.max = String(Math.max(1, offer.count));
    spin.value = "1";
    const combo = $("ComboColumnName");
    combo.replaceChildren(...offer.names.map((name, index) => new Option(name, String(index + 1))));
    combo.hidden = offer.names.length === 0;
    combo.value = "1";
  }

  function kindChosen(item) {
    // Cleared first, so that the same item chosen again is a new choice.
    $("RadioBunpu").checked = false;
    $("RadioHyouhon").checked = false;
    if (item === 0) {
      $("PanelColumn").hidden = true;
      run(() => S.ChooseTable());
      return;
    }
    syncMemo();
    offerColumns();
    $("PanelRetsu").hidden = false;
    refresh();
    showHeading();
  }

  function spinValue() {
    const spin = $("SpinEditColumn");
    const value = Math.round(Number(spin.value));
    const max = Number(spin.max);
    return Number.isFinite(value) ? Math.min(Math.max(value, 1), max) : 1;
  }

  function columnChosen() {
    const column = spinValue();
    $("PanelColumn").hidden = true;
    $("PanelRetsu").hidden = true;
    run(() => S.ChooseColumn(column));
  }

  // ---- Files

  function download(file) {
    page.lastSave = file;
    const url = URL.createObjectURL(new Blob([file.bytes], { type: file.type }));
    const link = document.createElement("a");
    link.href = url;
    link.download = file.name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  // Whether typed data may be thrown away (the memo's, and with `tableToo`
  // the table's edited by hand): asks when they would be lost, as the
  // desktop asks; 保存する saves each of them first.
  async function mayDiscard(tableToo) {
    syncMemo();
    const memo = S.MemoEdited();
    const table = tableToo && tableEdited;
    if (!memo && !table) return true;
    const answer = await ask(M.UnsavedQuestion(memo, table));
    if (answer === 0) return (!memo || (await saveSamples())) && (!table || saveTable());
    return answer === 1;
  }
  const mayReplaceMemo = () => mayDiscard(false);

  async function saveSamples() {
    syncMemo();
    if (!S.CanSaveSamples()) return false;
    const question = S.SaveQuestion();
    if (question && (await ask(question)) !== 0) return false;
    download(S.SampleFile());
    refresh();
    return true;
  }

  async function newMemo() {
    // 新規作成 empties the table too.
    if (!(await mayDiscard(true))) return;
    $("MemoHyouhon").value = "";
    memoDirty = false;
    askKind();
    S.New();
    refresh();
  }

  // `asked`: the question was asked before the file picker opened.
  async function openBytes(name, bytes, asked) {
    if (!asked && !(await mayReplaceMemo())) return;
    document.body.dataset.busy = "1";
    S.Open(name, bytes);
    $("MemoHyouhon").value = S.MemoText();
    memoDirty = false;
    askKind();
    refresh();
    document.body.dataset.busy = "0";
  }
  page.openBytes = openBytes;

  async function openFile(file, asked) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    await openBytes(file.name, bytes, asked);
  }

  // データを読む: the question first, as the desktop asks before its dialog.
  async function chooseFile() {
    if (await mayReplaceMemo()) $("OpenInput").click();
  }

  $("OpenInput").addEventListener("change", async () => {
    const file = $("OpenInput").files[0];
    $("OpenInput").value = "";
    if (file) await openFile(file, true);
  });
  // A file dropped anywhere is opened; text dropped on the memo goes into
  // it as typed text, as the desktop's memo takes it; anything else
  // dropped is refused, so that the browser does not leave the page for it.
  const textIntoMemo = (event) => event.target === $("MemoHyouhon") && event.dataTransfer
    && ![...event.dataTransfer.types].includes("Files");
  document.addEventListener("dragover", (event) => { if (!textIntoMemo(event)) event.preventDefault(); });
  document.addEventListener("drop", async (event) => {
    if (textIntoMemo(event)) return;
    event.preventDefault();
    if (boxOpen()) return;
    const file = event.dataTransfer && event.dataTransfer.files[0];
    if (file) await openFile(file);
  });

  function saveTable() {
    syncMemo();
    if (S.RowCount() === 0) return false;
    const rows = [...$("StringGridData").tBodies[0].rows];
    download(S.TableFileOf(rows.map((tr) => tr.cells[0].textContent), rows.map((tr) => tr.cells[1].textContent)));
    tableEdited = false;
    return true;
  }

  function saveFigure(kind) {
    $("PanelFigureSave").hidden = true;
    if (kind === "svg") {
      download(S.SvgFile());
      return;
    }
    document.body.dataset.busy = "1";
    pngOfFigure().then(async (blob) => {
      download({ name: S.FigureFileName("png"), type: "image/png", bytes: new Uint8Array(await blob.arrayBuffer()) });
    }).finally(() => { document.body.dataset.busy = "0"; });
  }

  // The figure's square as a PNG: the SVG drawn by the browser on a canvas
  // of the square's size.
  function pngOfFigure() {
    return new Promise((resolve, reject) => {
      const url = URL.createObjectURL(new Blob([S.SvgShown()], { type: "image/svg+xml" }));
      const image = new Image();
      image.onload = () => {
        const canvas = document.createElement("canvas");
        canvas.width = 600;
        canvas.height = 600;
        const context = canvas.getContext("2d");
        context.fillStyle = "#ffffff";
        context.fillRect(0, 0, 600, 600);
        context.drawImage(image, 0, 0, 600, 600);
        URL.revokeObjectURL(url);
        canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error("png"))), "image/png");
      };
      image.onerror = reject;
      image.src = url;
    });
  }

  // 図をコピー: the square as a picture on the clipboard.
  function copyFigure() {
    syncMemo();
    if (S.RowCount() === 0 || !navigator.clipboard || typeof ClipboardItem === "undefined") return;
    document.body.dataset.busy = "1";
    const done = () => { document.body.dataset.busy = "0"; };
    navigator.clipboard.write([new ClipboardItem({ "image/png": pngOfFigure() })]).then(done, done);
  }

  function printFigure() {
    if (S.RowCount() === 0) return;
    $("PrintHeading").textContent = S.PrintHeading();
    $("PrintFigure").innerHTML = S.Svg();
    window.print();
  }

  // ---- Panels of the figure and the table

  function enterEdit(edit) {
    edit.focus();
    edit.select();
  }

  function showClassPanel() {
    $("PanelKaikyuu").hidden = false;
    enterEdit($("EditKaikyuuHaba"));
  }

  function classesChosen() {
    syncMemo();
    if (S.SetClasses($("EditKaikyuuHaba").value, $("EditKaikyuuAtai").value)) $("PanelKaikyuu").hidden = true;
    refresh();
  }

  function showRangePanel() {
    syncMemo();
    const range = S.RangeTexts();
    refresh();
    if (range.length !== 2) return;
    $("EditMin").value = range[0];
    $("EditMax").value = range[1];
    $("PanelPicture").hidden = false;
    enterEdit($("EditMin"));
  }

  function rangeChosen() {
    syncMemo();
    const taken = S.SetRange($("EditMin").value, $("EditMax").value);
    refresh();
    if (taken) $("PanelPicture").hidden = true;
    else if (!$("MessageBox").open) enterEdit($("EditMin"));
  }

  function toggleWorking() {
    working = !working;
    refresh();
  }

  // ---- Help pages: each one shown comes to the front of the figure area.

  let helpFront = 2;

  function bringToFront(id) {
    $(id).hidden = false;
    $(id).style.zIndex = String(++helpFront);
  }

  function showUsage() {
    bringToFront("MemoHyouji");
  }

  function showMethods() {
    bringToFront("MemoHoushiki");
    bringToFront("ImageHoushiki");
  }

  // Escape hides the help page or picture in front, if one is shown.
  function hideFrontHelp() {
    const shown = ["ImageHoushiki", "MemoHoushiki", "MemoHyouji"].map($).filter((e) => !e.hidden);
    if (shown.length === 0) return;
    shown.sort((x, y) => Number(y.style.zIndex) - Number(x.style.zIndex));
    shown[0].hidden = true;
  }

  // ---- Practice: the panel shows the core's round (web/bindings/WebPractice).

  // The answer boxes' ids, in the sheet's order, as the desktop names them.
  const answerIds = ["Q1", "Median", "Q3", "Range", "LowFence", "HighFence", "LowEnd", "HighEnd", "Outliers"];

  function buildAnswerSheet() {
    const body = $("AnswerSheet").tBodies[0];
    practiceTexts.answerLabels.forEach((label, i) => {
      const tr = document.createElement("tr");
      const th = document.createElement("th");
      const name = document.createElement("label");
      name.htmlFor = "Edit" + answerIds[i];
      name.textContent = label;
      th.appendChild(name);
      const box = document.createElement("td");
      const edit = document.createElement("input");
      edit.id = "Edit" + answerIds[i];
      edit.autocomplete = "off";
      edit.spellcheck = false;
      if (answerIds[i] === "Outliers") edit.placeholder = practiceTexts.OutliersHint;
      edit.addEventListener("keydown", (event) => {
        if (event.key !== "Enter") return;
        event.preventDefault();
        markAnswers();
      });
      box.appendChild(edit);
      const mark = document.createElement("td");
      mark.id = "Mark" + answerIds[i];
      mark.className = "mark";
      const answer = document.createElement("td");
      answer.id = "Answer" + answerIds[i];
      answer.className = "answer";
      tr.append(th, box, mark, answer);
      body.appendChild(tr);
    });
    const kinds = $("ComboKind");
    kinds.replaceChildren(...practiceTexts.kinds.map((name, index) => new Option(name, String(index))));
    const limits = practiceTexts.limits;
    Object.assign($("SpinNumber"), { min: limits.firstNumber, max: limits.lastNumber });
    Object.assign($("SpinSize"), { min: limits.leastSize, max: limits.greatestSize });
    Object.assign($("SpinSheetCount"), { min: 1, max: limits.mostSheetProblems, value: limits.sheetProblems });
  }

  function openPractice() {
    syncMemo();
    if (!P) P = new M.Practice(S);
    page.practice = P;
    P.Open();
    $("PracticeWindow").style.top = $("MainMenu").offsetHeight + "px";
    $("PracticeWindow").hidden = false;
    refresh();
    $("ButtonNext").focus();
  }

  function clearAnswers() {
    for (const id of answerIds) $("Edit" + id).value = "";
  }

  // A choice of problem: the boxes are emptied for it.
  function practiceCommand(command) {
    syncMemo();
    const before = P.ProblemVersion();
    command();
    if (P.ProblemVersion() !== before) clearAnswers();
    refresh();
  }

  function markAnswers() {
    syncMemo();
    P.Mark(answerIds.map((id) => $("Edit" + id).value));
    refresh();
  }

  function showPractice() {
    $("LabelTitle").textContent = P.Title();
    $("SpinNumber").value = String(P.Number());
    $("SpinSize").value = String(P.Size());
    $("ComboKind").value = String(P.Kind());
    $("LabelCaption").textContent = P.Caption();
    $("MemoData").textContent = P.DataLines().join("\n");
    $("LabelSetting").textContent = P.SettingLine();
    const marks = P.MarkTexts();
    const wrong = P.WrongMarks();
    const answers = P.AnswerTexts();
    answerIds.forEach((id, i) => {
      $("Mark" + id).textContent = marks[i];
      $("Mark" + id).classList.toggle("wrong", wrong[i]);
      $("Answer" + id).textContent = answers[i];
    });
    $("LabelScore").textContent = P.Score();
    $("MemoWorking").textContent = P.WrongWorking().join("\n");
    const body = $("StringGridPractice").tBodies[0];
    const fragment = document.createDocumentFragment();
    for (const cells of P.Rows()) {
      const tr = document.createElement("tr");
      for (const text of cells) {
        const td = document.createElement("td");
        td.textContent = text;
        tr.appendChild(td);
      }
      fragment.appendChild(tr);
    }
    body.replaceChildren(fragment);
    for (const row of P.TintRows()) tint(body, row, "tint-quartile");
    $("ImagePractice").innerHTML = P.Svg();
  }

  function numberTyped() {
    const number = Math.round(Number($("SpinNumber").value));
    practiceCommand(() => P.ChooseNumber(Number.isFinite(number) ? number : 0));
  }

  // n or the kind changed, or 次の問題 (which from the memo's data, the
  // last kind, goes on to drawn test marks).
  function moveOn(next) {
    const size = Math.round(Number($("SpinSize").value));
    const kind = Number($("ComboKind").value);
    const memo = practiceTexts.kinds.length - 1;
    practiceCommand(() => P.MoveOn(Number.isFinite(size) ? size : 0, next === true && kind === memo ? 0 : kind));
  }

  // 練習プリント: the worksheet's pages laid out for the browser's print, A4 upright.
  function printWorksheet() {
    syncMemo();
    const count = Math.round(Number($("SpinSheetCount").value));
    const sheet = P.Worksheet(Number.isFinite(count) ? count : 0, $("CheckSorted").checked);
    refresh();
    if (!sheet) return;
    const element = (tag, className, text) => {
      const e = document.createElement(tag);
      if (className) e.className = className;
      if (text !== undefined) e.textContent = text;
      return e;
    };
    const first = element("div", "sheet-page");
    first.append(element("div", "sheet-heading", sheet.heading), element("div", "sheet-name", sheet.nameLine));
    const instructions = element("div", "sheet-instructions");
    for (const line of sheet.instructions) instructions.appendChild(element("div", "", line));
    first.appendChild(instructions);
    for (const problem of sheet.problems) {
      const part = element("div", "sheet-problem");
      part.appendChild(element("div", "sheet-title", problem.heading));
      for (const line of problem.lines) part.appendChild(element("div", "sheet-data", line));
      const boxes = element("div", "sheet-boxes");
      sheet.answerLabels.forEach((label, i) => {
        const box = element("div", i + 1 === sheet.answerLabels.length ? "sheet-box wide" : "sheet-box", label);
        box.appendChild(element("div"));
        boxes.appendChild(box);
      });
      part.appendChild(boxes);
      first.appendChild(part);
    }
    const pages = [first];
    for (const lines of sheet.keyPages) {
      const keyPage = element("div", "sheet-page");
      for (const line of lines) keyPage.appendChild(element("div", line.title ? "key-line title" : "key-line", line.text));
      pages.push(keyPage);
    }
    $("PrintSheet").replaceChildren(...pages);
    $("SheetPageSize").textContent = "@media print { @page { size: A4 portrait; margin: 12mm; } }";
    document.body.classList.add("print-sheet");
    window.print();
  }

  // After the print, the figure's print is the page's print again.
  window.addEventListener("afterprint", () => {
    if (!document.body.classList.contains("print-sheet")) return;
    document.body.classList.remove("print-sheet");
    $("SheetPageSize").textContent = "";
  });

  function wirePractice() {
    $("ButtonPracticeClose").addEventListener("click", () => { $("PracticeWindow").hidden = true; });
    $("SpinNumber").addEventListener("change", numberTyped);
    $("SpinSize").addEventListener("change", moveOn);
    $("ComboKind").addEventListener("change", moveOn);
    $("ButtonNext").addEventListener("click", () => moveOn(true));
    $("ButtonMemo").addEventListener("click", () => practiceCommand(() => P.ChooseMemo()));
    $("ButtonMark").addEventListener("click", markAnswers);
    $("ButtonAnswers").addEventListener("click", () => { P.RevealAnswers(); refresh(); });
    $("CheckSortedTable").addEventListener("change", () => { P.WantSortedTable($("CheckSortedTable").checked); refresh(); });
    $("ButtonPrint").addEventListener("click", printWorksheet);
  }

  // ---- Wiring

  function wire() {
    Object.assign(commands, {
      MenuNew: newMemo,
      MenuOpen: chooseFile,
      MenuMove: askKind,
      MenuSave: saveSamples,
      MenuWrite: saveTable,
      MenuBmp: () => { syncMemo(); if (S.RowCount() !== 0) { $("PanelFigureSave").hidden = false; $("ButtonSaveSvg").focus(); } },
      MenuCopy: copyFigure,
      MenuPrint: printFigure,
      MenuOrder: () => run(() => S.ToggleOrder()),
      MenuClass: showClassPanel,
      MenuDirection: () => run(() => S.ToggleOrientation()),
      MenuHige: () => run(() => S.ToggleWhiskers()),
      MenuPicture: showRangePanel,
      MenuCompare: () => run(() => S.SetComparisonShown(!S.ComparisonShown())),
      MenuKatei: toggleWorking,
      MenuKyoukai: () => run(() => S.SetOutliersOnFence(!S.OutliersOnFence())),
      MenuPractice: openPractice,
      MenuHelpHyouji: showUsage,
      MenuHelpHoushiki: showMethods,
    });
    for (let m = 1; m <= 6; ++m) commands["MenuH" + m] = () => run(() => S.ChooseMethod(m));

    const memo = $("MemoHyouhon");
    memo.addEventListener("input", () => { memoDirty = true; });
    $("StringGridData").tBodies[0].addEventListener("input", () => { tableEdited = true; });
    memo.addEventListener("click", askKind);
    $("RadioBunpu").addEventListener("change", () => kindChosen(0));
    $("RadioHyouhon").addEventListener("change", () => kindChosen(1));
    $("ComboColumnName").addEventListener("change", () => { $("SpinEditColumn").value = $("ComboColumnName").value; });
    $("SpinEditColumn").addEventListener("input", () => { $("ComboColumnName").value = String(spinValue()); });
    $("ButtonColumn").addEventListener("click", columnChosen);
    $("CheckBoxHeading").addEventListener("change", headingChanged);
    wirePractice();
    $("ButtonChange").addEventListener("click", classesChosen);
    $("ButtonPicture").addEventListener("click", rangeChosen);
    $("ButtonSaveSvg").addEventListener("click", () => saveFigure("svg"));
    $("ButtonSavePng").addEventListener("click", () => saveFigure("png"));
    $("ButtonSaveCancel").addEventListener("click", () => { $("PanelFigureSave").hidden = true; });
    $("GridHeading0").addEventListener("click", showClassPanel);
    $("GridHeading2").addEventListener("click", () => run(() => S.ToggleOrder()));
    $("MemoHyouji").addEventListener("click", () => { $("MemoHyouji").hidden = true; });
    $("MemoHoushiki").addEventListener("click", () => { $("MemoHoushiki").hidden = true; });
    $("ImageHoushiki").addEventListener("click", () => { $("ImageHoushiki").hidden = true; });
    $("MyImage").addEventListener("click", (event) => {
      const box = $("MyImage").getBoundingClientRect();
      if (box.width === 0 || S.Svg() === "") return;
      const x = Math.floor(((event.clientX - box.left) * 600) / box.width);
      const y = Math.floor(((event.clientY - box.top) * 600) / box.height);
      run(() => S.FigureClicked(x, y));
    });

    // Enter in an edit presses the default button of the first shown panel.
    for (const edit of document.querySelectorAll(".panel input:not([type=radio])")) {
      edit.addEventListener("keydown", (event) => {
        if (event.key !== "Enter") return;
        event.preventDefault();
        const button = ["ButtonColumn", "ButtonPicture", "ButtonChange"].map($).find((b) => b.offsetParent !== null);
        if (button) button.click();
      });
    }

    document.addEventListener("keydown", (event) => {
      const open = document.querySelector(".menu-list:not([hidden])");
      if (event.key === "Escape") {
        // A box's Escape is the box's alone: its own cancel answers it.
        if (boxOpen()) return;
        // The practice in front closes first; it keeps its round.
        if (!open && !$("PracticeWindow").hidden) $("PracticeWindow").hidden = true;
        else if (!open) hideFrontHelp();
        else open.previousElementSibling.focus();
        closeMenus();
        return;
      }
      if (open && (event.key === "ArrowDown" || event.key === "ArrowUp")) {
        // The arrows walk the open menu's items.
        event.preventDefault();
        const items = [...open.querySelectorAll("button")];
        const at = items.indexOf(document.activeElement);
        const step = event.key === "ArrowDown" ? 1 : -1;
        items[(at + step + items.length) % items.length].focus();
        return;
      }
      if (!(event.ctrlKey || event.metaKey) || event.altKey || event.shiftKey) return;
      const name = shortcuts[event.key.toUpperCase()];
      if (!name || !commands[name]) return;
      event.preventDefault();
      if (boxOpen()) return;
      commands[name]();
    });

    // Leaving the page with typed data asks as the browser does.
    window.addEventListener("beforeunload", (event) => {
      syncMemo();
      if (!S.MemoEdited() && !tableEdited) return;
      event.preventDefault();
      event.returnValue = "";
    });

    new ResizeObserver(() => { fitFigure(); placeWorking(); }).observe($("FigureArea"));
    fitFigure();
  }

  function fillTexts() {
    texts = M.WindowTexts();
    document.title = texts.FormMain;
    for (const element of document.querySelectorAll("[data-text]")) element.textContent = texts[element.dataset.text];
    for (const element of document.querySelectorAll("[data-name]")) element.setAttribute("aria-label", texts[element.dataset.name]);
    for (const element of document.querySelectorAll("[data-value]")) element.value = texts[element.dataset.value];
    for (const element of document.querySelectorAll("[data-tip]")) element.title = texts[element.dataset.tip];
    $("ImageHoushiki").alt = texts.NameImageHoushiki;
    $("MemoHyouji").textContent = M.UsagePage().join("\n");
    $("MemoHoushiki").textContent = M.MethodPage().join("\n");
    $("WorkingWindow").setAttribute("aria-label", texts.WorkingWindow);
    $("PanelFigureSave").setAttribute("aria-label", texts.FigureSaveTitle);
    $("OpenInput").setAttribute("aria-label", M.MenuEntries().find((e) => e.name === "MenuOpen").caption);
    practiceTexts = M.PracticeTexts();
    for (const element of document.querySelectorAll("[data-ptext]")) element.textContent = practiceTexts[element.dataset.ptext];
    for (const element of document.querySelectorAll("[data-pname]")) element.setAttribute("aria-label", practiceTexts[element.dataset.pname]);
    for (const element of document.querySelectorAll("[data-ptip]")) element.title = practiceTexts[element.dataset.ptip];
    $("PracticeWindow").setAttribute("aria-label", practiceTexts.PracticeWindow);
    buildAnswerSheet();
  }

  page.refresh = () => refresh();

  TovariModule().then((module) => {
    M = module;
    S = new M.Session();
    page.session = S;
    fillTexts();
    buildMenus();
    wire();
    S.StartUp();
    $("MemoHyouhon").value = S.MemoText();
    refresh();
    document.body.dataset.ready = "1";
  }, (error) => {
    $("MessageText").textContent = String(error);
    $("MessageBox").showModal();
    document.body.dataset.ready = "error";
  });
})();
