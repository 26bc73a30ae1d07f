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
  let R = null;          // the reading and comparing questions, made at their first choice
  let H = null;          // the matching of histograms and box plots, made at its first choice
  let texts = {};        // the window's texts by name
  let practiceTexts = {}; // the practice's texts by name
  let memoDirty = false; // typed into since the session last took the text
  let memoView = null;   // the memo's text area, a large text in part (memo.js)
  let working = false;   // 計算の過程を表示 checked
  let tableShown = -1;   // the session's TableVersion the grid shows
  let figureShown = -1;  // the session's FigureVersion the figure shows
  const messages = [];

  // ---- Messages and questions

  // A box gives the focus back to what had it before the first box opened.
  let focusBeforeBox = null;
  function holdFocusForBox() {
    if (!boxOpen()) focusBeforeBox = document.activeElement;
  }
  function giveFocusBack() {
    const back = focusBeforeBox;
    if (boxOpen() || !back) return;
    focusBeforeBox = null;
    // What the answer did may have moved the focus on (a panel it opened).
    if (document.activeElement && document.activeElement !== document.body) return;
    if (back.isConnected && back.getClientRects().length > 0 && !back.closest("[inert]")) back.focus();
  }

  function showNextMessage() {
    const box = $("MessageBox");
    if (box.open || messages.length === 0) return;
    $("MessageText").textContent = messages.shift();
    holdFocusForBox();
    box.showModal();
    $("MessageOk").focus();
  }
  $("MessageOk").addEventListener("click", () => { $("MessageBox").close(); });
  // A box in front holds the window, as the desktop's boxes do.
  const boxOpen = () => $("MessageBox").open || $("QuestionBox").open;
  $("MessageBox").addEventListener("close", () => { showNextMessage(); giveFocusBack(); });
  $("QuestionBox").addEventListener("close", () => { setTimeout(giveFocusBack); });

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
      holdFocusForBox();
      box.oncancel = (event) => { event.preventDefault(); answer(question.escapeButton); };
      box.showModal();
      $(ids[order[question.defaultButton]]).focus();
    });
  }

  // ---- The figure that moves with the data (動かして調べる)

  // A pointer's place in the figure's 600 x 600 square; null without a figure.
  function squarePoint(event) {
    const box = $("MyImage").getBoundingClientRect();
    if (box.width === 0 || S.Svg() === "") return null;
    return {
      x: Math.floor(((event.clientX - box.left) * 600) / box.width),
      y: Math.floor(((event.clientY - box.top) * 600) / box.height),
    };
  }

  // The memo's line written by a let go goes into the text area as typing
  // would, so that the text area's undo takes it back; the focus stays.
  function takeWrittenLine() {
    const number = S.WrittenLineNumber();
    if (number < 0) return;
    const text = S.TakeWrittenLine();
    const memo = $("MemoHyouhon");
    let start = 0;
    for (let k = 0; k < number; ++k) start = memo.value.indexOf("\n", start) + 1;
    const stop = memo.value.indexOf("\n", start);
    const end = stop < 0 ? memo.value.length : stop;
    const focused = document.activeElement;
    memo.focus();
    memo.setSelectionRange(start, end);
    if (!document.execCommand("insertText", false, text)) memo.setRangeText(text, start, end, "end");
    memoDirty = false;
    if (focused && focused !== memo) focused.focus();
  }

  // A press on a dot moves it with the pointer (a finger too: the page does
  // not pan then); a press on the box counts its part; letting go writes.
  function wireLiveFigure() {
    const image = $("MyImage");
    let moving = false;
    image.addEventListener("pointerdown", (event) => {
      if (!S.LiveMode() || event.button !== 0) return;
      const at = squarePoint(event);
      if (!at) return;
      run(() => { moving = S.FigurePressed(at.x, at.y); });
      if (!moving) return;
      event.preventDefault();
      image.setPointerCapture(event.pointerId);
    });
    image.addEventListener("touchstart", (event) => { if (moving) event.preventDefault(); }, { passive: false });
    image.addEventListener("pointermove", (event) => {
      if (!moving) return;
      const at = squarePoint(event);
      if (at) run(() => S.FigureDragged(at.x, at.y));
    });
    const letGo = () => {
      if (!moving) return;
      moving = false;
      run(() => S.FigureReleased());
      takeWrittenLine();
    };
    image.addEventListener("pointerup", letGo);
    image.addEventListener("pointercancel", letGo);
    const keys = { ArrowRight: 0, ArrowUp: 0, ArrowLeft: 1, ArrowDown: 1, Enter: 2, " ": 2, Escape: 3 };
    image.addEventListener("keydown", (event) => {
      if (!(event.key in keys)) return;
      let used = false;
      run(() => { used = S.FigureKey(keys[event.key], event.shiftKey); });
      if (!used) return;
      event.preventDefault();
      event.stopPropagation();
      takeWrittenLine();
    });
  }

  // ---- Running a command on the session

  function syncMemo() {
    if (!memoDirty) return;
    S.SetMemoText(memoView.text(), true);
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
    // The core says which of the other texts changed; only those are read.
    const changed = new Set(S.TakeChanged(working));
    if (changed.has("missing")) {
      const missing = S.MissingLine();
      $("LabelMissing").textContent = missing;
      $("LabelMissing").hidden = missing === "";
    }
    showFigure();
    showWorking();
    if (changed.has("titles")) {
      $("FileTitle").textContent = S.FileTitle();
      document.title = S.DocumentTitle();
    }
    if (changed.has("format")) $("LabelEncoding").textContent = S.FormatLabel();
    if (changed.has("checks")) {
      const checked = new Set(S.CheckedItems(working));
      for (const item of document.querySelectorAll("#MainMenu [aria-checked]")) setChecked(item.id, checked.has(item.id));
    }
    // While the data are explored the figure is one Tab stop with keys of its own.
    if (changed.has("live")) {
      if (S.LiveMode()) $("MyImage").tabIndex = 0;
      else $("MyImage").removeAttribute("tabindex");
    }
    for (const message of S.TakeMessages()) messages.push(message);
    if (P) {
      // The practice follows the method and the fence rule of the table.
      if (!$("PracticeWindow").hidden) showPractice();
      for (const message of P.TakeMessages()) messages.push(message);
    }
    if (R) {
      if (!$("ReadingPage").hidden) showReading();
      for (const message of R.TakeMessages()) messages.push(message);
    }
    if (H) {
      if (!$("MatchingPage").hidden) showMatching();
      for (const message of H.TakeMessages()) messages.push(message);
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
    // As many rows as shown (a value moved on the figure, say): only the
    // texts that changed are written, which keeps a drag within its frame.
    if (body.rows.length === rows.length && rows.length > 0 && rows.every((cells, r) => body.rows[r].cells.length === cells.length)) {
      rows.forEach((cells, r) => cells.forEach((text, c) => {
        const td = body.rows[r].cells[c];
        if (td.textContent !== text) td.textContent = text;
      }));
      setGridStop(gridAt.row, gridAt.col, body.contains(document.activeElement));
      return;
    }
    const fragment = document.createDocumentFragment();
    for (const cells of rows) {
      const tr = document.createElement("tr");
      for (const text of cells) {
        const td = document.createElement("td");
        td.textContent = text;
        td.contentEditable = "true";
        td.spellcheck = false;
        td.tabIndex = -1;
        tr.appendChild(td);
      }
      fragment.appendChild(tr);
    }
    const focused = body.contains(document.activeElement);
    body.replaceChildren(fragment);
    setGridStop(gridAt.row, gridAt.col, focused);
  }

  function showFigure() {
    if (S.FigureVersion() === figureShown) return;
    figureShown = S.FigureVersion();
    const svg = S.Svg();
    const image = $("MyImage");
    image.innerHTML = svg;
    image.setAttribute("aria-label", M.FigureName());
    image.setAttribute("aria-description", S.FigureDescription());
    $("FigureWords").textContent = S.FigureDescription();
    image.title = S.FigureDescription();
    // The square's side follows its area (fitted by the area's ResizeObserver
    // and the viewport's change); a figure changes it only in a narrow
    // viewport, through its labels' sizes. Fitting reads the layout, which
    // here would lay the whole page out, every row of the grid just written
    // too, once more before the frame's own layout.
    if (narrowViewport.matches && legibleSide() !== fittedLegible) fitFigure();
  }

  function showWorking() {
    const body = $("StringGridData").tBodies[0];
    for (const tr of body.querySelectorAll("tr.tint-quartile, tr.tint-whisker, tr.tint-part"))
      tr.classList.remove("tint-quartile", "tint-whisker", "tint-part");
    // The part of the box plot counted on the figure (動かして調べる).
    for (const row of S.PartRows()) if (body.rows[row - 1]) body.rows[row - 1].classList.add("tint-part");
    $("WorkingWindow").hidden = !working;
    holdWhatLiesUnder();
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
      const memo = $("MemoView").getBoundingClientRect();
      place = { left: memo.left, top: memo.top, right: memo.right, bottom: memo.bottom };
      wish = memo.width;
    }
    panel.dataset.over = wish === workingWish.width ? "figure" : "memo";
    const width = Math.min(wish, place.right - place.left);
    const height = Math.min(workingWish.height, place.bottom - place.top);
    panel.style.left = Math.round(place.left - client.left) + "px";
    panel.style.top = Math.round(place.top - client.top) + "px";
    panel.style.width = Math.floor(width) + "px";
    panel.style.height = Math.floor(height) + "px";
    holdWhatLiesUnder();
  }

  // The figure fills the largest square of its area, drawn at 600 x 600. In
  // a narrow viewport the area is as high as the square, which is as wide as
  // the area but never so small that a label is under 10 px high.
  const narrowViewport = window.matchMedia("(max-width: 700px)");
  const leastLabelPx = 10;
  let fittedLegible = -1; // legibleSide() of the figure last fitted in a narrow viewport
  function fitFigure() {
    const area = $("FigureArea");
    const image = $("MyImage");
    let side;
    if (narrowViewport.matches) {
      fittedLegible = legibleSide();
      side = Math.max(area.clientWidth, fittedLegible);
      area.style.height = side + (area.offsetHeight - area.clientHeight) + "px";
    } else {
      area.style.height = "";
      side = Math.max(0, Math.min(area.clientWidth, area.clientHeight));
    }
    image.style.width = side + "px";
    image.style.height = side + "px";
    image.style.left = Math.max(0, Math.floor((area.clientWidth - side) / 2)) + "px";
    // A figure wider than its box pans: the box is a Tab stop then, so that the arrow keys pan it too.
    if (side > area.clientWidth) area.tabIndex = 0;
    else area.removeAttribute("tabindex");
  }

  // The side at which the figure's smallest number label is 10 px high.
  function legibleSide() {
    const sizes = [...$("MyImage").querySelectorAll("svg text")]
      .filter((text) => /[0-9]/.test(text.textContent))
      .map((text) => Number(text.getAttribute("font-size")))
      .filter((size) => size > 0);
    return sizes.length === 0 ? 0 : Math.ceil((leastLabelPx * 600) / Math.min(...sizes));
  }

  // ---- Menus

  const commands = {};
  // Ctrl + a letter: the item whose key the page offers (the core's table says which).
  const shortcuts = {};

  // The menu bar as the WAI-ARIA menubar pattern has it: one Tab stop (the
  // title last focused), Left/Right between the menus, Down/Up/Enter/Space
  // open one, and in an open menu Up/Down/Home/End walk its items, Escape
  // closes it and Tab closes it and goes on. An item run gives the focus
  // back to its menu's title, from which a panel or box it opens takes it.
  function buildMenus() {
    const bar = $("MainMenu");
    const lists = {};
    for (const entry of M.MenuEntries()) {
      if (entry.menu === "") {
        const menu = document.createElement("div");
        menu.className = "menu";
        menu.setAttribute("role", "none");
        const title = document.createElement("button");
        title.type = "button";
        title.id = entry.name;
        title.textContent = entry.caption;
        title.setAttribute("role", "menuitem");
        title.setAttribute("aria-haspopup", "menu");
        title.setAttribute("aria-expanded", "false");
        title.tabIndex = bar.children.length === 0 ? 0 : -1;
        const list = document.createElement("div");
        list.className = "menu-list";
        list.id = entry.name + "List";
        list.setAttribute("role", "menu");
        list.setAttribute("aria-label", entry.caption);
        list.hidden = true;
        title.setAttribute("aria-controls", list.id);
        title.addEventListener("click", (event) => {
          event.stopPropagation();
          const opening = list.hidden;
          closeMenus();
          if (opening) { openMenu(title, list); if (event.detail === 0) menuItems(list)[0].focus(); }
        });
        title.addEventListener("mouseenter", () => {
          if (document.querySelector(".menu-list:not([hidden])") && list.hidden) { closeMenus(); openMenu(title, list); }
        });
        title.addEventListener("keydown", (event) => titleKey(event, title, list));
        list.addEventListener("keydown", (event) => menuKey(event, title, list));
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
      item.tabIndex = -1;
      item.setAttribute("role", { radio: "menuitemradio", box: "menuitemcheckbox" }[entry.check] || "menuitem");
      if (entry.check) item.setAttribute("aria-checked", "false");
      if (entry.method) commands[entry.name] = () => run(() => S.ChooseMethod(entry.method));
      const caption = document.createElement("span");
      caption.textContent = entry.caption;
      item.appendChild(caption);
      if (entry.key) {
        const key = document.createElement("span");
        key.className = "key";
        key.textContent = entry.shortcut;
        item.appendChild(key);
        item.setAttribute("aria-keyshortcuts", entry.shortcut.replace("Ctrl", "Control"));
        if (!entry.shift) shortcuts[entry.key] = entry.name;
      }
      // The mouse moved over an item takes the focus (not the browser's own
      // move events of no movement, which would take it from the keys).
      item.addEventListener("mousemove", (event) => {
        if ((event.movementX || event.movementY) && document.activeElement !== item) item.focus();
      });
      item.addEventListener("click", (event) => {
        event.stopPropagation();
        const title = $(entry.menu);
        closeMenus();
        title.focus();
        if (event.detail !== 0) shieldTaps(event);
        const command = commands[entry.name];
        if (command) command();
      });
      list.appendChild(item);
    }
    document.addEventListener("click", closeMenus);
  }

  const menuTitles = () => [...document.querySelectorAll("#MainMenu .menu > button")];
  const menuItems = (list) => [...list.querySelectorAll("button")];

  function openMenu(title, list) {
    list.hidden = false;
    title.setAttribute("aria-expanded", "true");
    takeMenuTabStop(title);
    // A menu near the right edge opens leftwards, within the viewport.
    list.style.left = "";
    const over = list.getBoundingClientRect().right - document.documentElement.clientWidth;
    if (over > 0) list.style.left = -Math.min(over, title.getBoundingClientRect().left) + "px";
  }

  function closeMenus() {
    for (const list of document.querySelectorAll(".menu-list")) list.hidden = true;
    for (const title of menuTitles()) title.setAttribute("aria-expanded", "false");
  }

  // The title last focused is the menu bar's Tab stop.
  function takeMenuTabStop(title) {
    for (const other of menuTitles()) other.tabIndex = other === title ? 0 : -1;
  }

  // Left/Right from a title or an open menu: the next menu's title, its
  // menu opened when one was open, focus on its first item.
  function moveToMenu(title, step, open) {
    const titles = menuTitles();
    const next = titles[(titles.indexOf(title) + step + titles.length) % titles.length];
    closeMenus();
    takeMenuTabStop(next);
    next.focus();
    if (open) {
      const list = next.nextElementSibling;
      openMenu(next, list);
      menuItems(list)[0].focus();
    }
  }

  function titleKey(event, title, list) {
    const titles = menuTitles();
    const key = event.key;
    if (key === "ArrowRight" || key === "ArrowLeft") moveToMenu(title, key === "ArrowRight" ? 1 : -1, !list.hidden);
    else if (key === "Home" || key === "End") {
      const target = key === "Home" ? titles[0] : titles[titles.length - 1];
      closeMenus();
      takeMenuTabStop(target);
      target.focus();
    }
    else if (key === "ArrowDown" || key === "ArrowUp" || key === "Enter" || key === " ") {
      closeMenus();
      openMenu(title, list);
      const items = menuItems(list);
      items[key === "ArrowUp" ? items.length - 1 : 0].focus();
    } else return;
    event.preventDefault();
    event.stopPropagation();
  }

  function menuKey(event, title, list) {
    const items = menuItems(list);
    const at = items.indexOf(document.activeElement);
    const key = event.key;
    if (key === "ArrowDown" || key === "ArrowUp") {
      const step = key === "ArrowDown" ? 1 : -1;
      items[(at + step + items.length) % items.length].focus();
    } else if (key === "Home" || key === "End") {
      items[key === "Home" ? 0 : items.length - 1].focus();
    } else if (key === "ArrowRight" || key === "ArrowLeft") {
      moveToMenu(title, key === "ArrowRight" ? 1 : -1, true);
    } else if (key === "Escape") {
      closeMenus();
      title.focus();
    } else if (key === "Tab") {
      // The browser moves on from the title, the menu closed.
      closeMenus();
      title.focus();
      return;
    } else return;
    event.preventDefault();
    event.stopPropagation();
  }

  // For a moment after a menu item ran, a tap or click on the spot where it
  // was does nothing: it is the second tap of a double tap on the item, and
  // would land on what lay under the closed menu. A tap or click off an
  // open menu closes it and does nothing else, as a desktop's menu takes it.
  let tapShield = null;
  const tapShieldMs = 400;
  const tapShieldPx = 40;
  const pointOf = (event) => (event.changedTouches ? event.changedTouches[0] : event);
  function shieldTaps(event) {
    const point = pointOf(event);
    tapShield = { x: point.clientX, y: point.clientY, until: performance.now() + tapShieldMs };
  }
  function shielded(event) {
    if (!tapShield || performance.now() >= tapShield.until) return false;
    const point = pointOf(event);
    return Math.abs(point.clientX - tapShield.x) <= tapShieldPx && Math.abs(point.clientY - tapShield.y) <= tapShieldPx;
  }
  const pressEvents = new Set(["touchstart", "pointerdown", "mousedown"]);
  for (const type of ["touchstart", "pointerdown", "mousedown", "click", "dblclick"]) {
    document.addEventListener(type, (event) => {
      if (event.target.closest("#MainMenu")) return;
      if (pressEvents.has(type) && document.querySelector(".menu-list:not([hidden])")) {
        closeMenus();
        shieldTaps(event);
      }
      if (!shielded(event)) return;
      event.preventDefault();
      event.stopImmediatePropagation();
    }, { capture: true, passive: false });
  }

  // ---- Panels: each remembers what had the focus when it opened and gives
  // the focus back to it when it closes (by its button, its close or Escape).

  const panelReturn = new Map(); // an open panel's id -> the element to focus when it closes
  const panelOrder = [];         // the open panels' ids, the last opened last

  function openPanel(id, focus) {
    const panel = $(id);
    if (panel.hidden || !panelReturn.has(id)) {
      const before = document.activeElement;
      panelReturn.set(id, before && before !== document.body && !panel.contains(before) ? before : null);
    }
    panel.hidden = false;
    if (panelOrder.includes(id)) panelOrder.splice(panelOrder.indexOf(id), 1);
    panelOrder.push(id);
    holdWhatLiesUnder();
    if (focus) focus.focus();
  }

  // `byOwnClose`: closed by a control outside it that stands for it (the help pages' ×).
  function closePanel(id, byOwnClose) {
    const panel = $(id);
    const focusInside = byOwnClose || panel.contains(document.activeElement) || document.activeElement === document.body;
    panel.hidden = true;
    if (panelOrder.includes(id)) panelOrder.splice(panelOrder.indexOf(id), 1);
    const back = panelReturn.get(id);
    panelReturn.delete(id);
    holdWhatLiesUnder();
    showHelpClose();
    if (focusInside && back && back.isConnected && back.getClientRects().length > 0 && !back.closest("[inert]")) back.focus();
  }

  // Escape: the open panel that holds the focus, else the one opened last.
  function closeFrontPanel() {
    if ($("WorkingWindow").contains(document.activeElement)) {
      closeWorking();
      return true;
    }
    // A panel under the practice is out of sight: the practice closes first.
    const open = panelOrder.filter((id) => !$(id).hidden && !$(id).closest("[inert]"));
    const id = open.find((o) => $(o).contains(document.activeElement)) || open[open.length - 1];
    if (!id) return false;
    if (id === "PanelColumn") closeKindPanel();
    else closePanel(id);
    return true;
  }

  // What a window in front covers cannot be reached: the practice covers the
  // client area (the menu bar stays), the working placed over the memo covers it.
  function holdWhatLiesUnder() {
    $("ClientArea").inert = !$("PracticeWindow").hidden;
    const panel = $("WorkingWindow");
    $("MemoView").inert = !panel.hidden && panel.dataset.over === "memo" && covers(panel, $("MemoView"));
  }

  // Whether `front` hides all of `back` (a part of it left in sight stays
  // usable); the front's sizes are whole pixels, so a pixel's part is no part.
  function covers(front, back) {
    const f = front.getBoundingClientRect();
    const b = back.getBoundingClientRect();
    return f.left <= b.left + 1 && f.top <= b.top + 1 && f.right >= b.right - 1 && f.bottom >= b.bottom - 1;
  }

  // ---- The grid: one Tab stop, arrow keys inside (the WAI-ARIA grid
  // pattern). Row 0 holds the headings, whose Enter is their click.

  let gridAt = { row: 0, col: 0 };

  function gridCell(row, col) {
    const tr = $("StringGridData").rows[row];
    return tr ? tr.cells[col] : null;
  }

  // The cell at (row, col), held to the grid, becomes its Tab stop; with
  // `focus` it takes the focus, its text selected as an edit entered is.
  function setGridStop(row, col, focus) {
    const grid = $("StringGridData");
    const old = gridCell(gridAt.row, gridAt.col);
    if (old) old.tabIndex = -1;
    gridAt = {
      row: Math.max(0, Math.min(row, grid.rows.length - 1)),
      col: Math.max(0, Math.min(col, grid.rows[0].cells.length - 1)),
    };
    const cell = gridCell(gridAt.row, gridAt.col);
    cell.tabIndex = 0;
    if (!focus) return;
    cell.focus();
    if (cell.isContentEditable) window.getSelection().selectAllChildren(cell);
  }

  // Whether the caret stands at the cell's start (or end), or the whole text is selected.
  function caretAtEdge(cell, atEnd) {
    const selection = window.getSelection();
    if (!cell.isContentEditable || selection.rangeCount === 0) return true;
    const range = selection.getRangeAt(0);
    const all = document.createRange();
    all.selectNodeContents(cell);
    const whole = range.compareBoundaryPoints(Range.START_TO_START, all) <= 0 && range.compareBoundaryPoints(Range.END_TO_END, all) >= 0;
    if (whole || !range.collapsed) return whole;
    const edge = atEnd ? Range.END_TO_END : Range.START_TO_START;
    return range.compareBoundaryPoints(edge, all) === 0;
  }

  function gridKey(event) {
    const cell = event.target.closest("td, th");
    if (!cell || event.altKey) return;
    const row = cell.parentElement.rowIndex;
    const col = cell.cellIndex;
    const page = Math.max(1, Math.floor($("GridBox").clientHeight / cell.offsetHeight) - 1);
    const last = $("StringGridData").rows.length - 1;
    const moves = {
      ArrowUp: [row - 1, col], ArrowDown: [row + 1, col],
      PageUp: [row - page, col], PageDown: [row + page, col],
      Home: event.ctrlKey ? [0, 0] : [row, 0], End: event.ctrlKey ? [last, 2] : [row, 2],
    };
    if (event.key === "ArrowLeft" && caretAtEdge(cell, false)) moves.ArrowLeft = [row, col - 1];
    if (event.key === "ArrowRight" && caretAtEdge(cell, true)) moves.ArrowRight = [row, col + 1];
    if (event.key === "Enter" && cell.tagName === "TH") {
      event.preventDefault();
      cell.click();
      return;
    }
    // Enter in a cell moves down, as a grid's editor does, and puts no line break in it.
    if (event.key === "Enter") moves.Enter = [row + 1, col];
    const to = moves[event.key];
    if (!to) return;
    event.preventDefault();
    setGridStop(to[0], to[1], true);
  }

  function wireGrid() {
    const grid = $("StringGridData");
    for (const th of grid.tHead.rows[0].cells) th.tabIndex = -1;
    setGridStop(0, 0, false);
    grid.addEventListener("keydown", gridKey);
    grid.addEventListener("focusin", (event) => {
      const cell = event.target.closest("td, th");
      if (cell && cell.tabIndex !== 0) setGridStop(cell.parentElement.rowIndex, cell.cellIndex, false);
    });
  }

  // ---- The data kind

  // `focus`: the panel takes the focus (asked by a command; a click in the
  // memo leaves the focus in the memo).
  function askKind(focus) {
    $("PanelRetsu").hidden = true;
    $("RadioBunpu").checked = false;
    $("RadioHyouhon").checked = false;
    openPanel("PanelColumn", focus === true ? $("RadioBunpu") : null);
    showHeading();
  }

  function closeKindPanel() {
    $("PanelRetsu").hidden = true;
    closePanel("PanelColumn");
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
      // The columns offered follow; the column typed stays if it still is one.
      const typed = $("SpinEditColumn").value;
      const count = offerColumns();
      showColumn(String(M.Session.KeptColumn(typed, count)));
    }
    refresh();
    showHeading();
  }

  // The columns offered: the names in the column-name row; returns their count.
  let columnsOffered = 1;
  function offerColumns() {
    const offer = S.OfferColumns();
    columnsOffered = offer.count;
    const combo = $("ComboColumnName");
    combo.replaceChildren(...offer.names.map((name, index) => new Option(name, String(index + 1))));
    combo.hidden = offer.names.length === 0;
    showColumn("1");
    return offer.count;
  }

  // The spin edit's text, and the column-name row on the column it names (none when it names no column offered).
  function showColumn(text) {
    $("SpinEditColumn").value = text;
    pickColumnName();
  }

  function pickColumnName() {
    $("ComboColumnName").value = String(M.IntegerOfTyped($("SpinEditColumn").value, 1));
  }

  function kindChosen(item) {
    // Cleared first, so that the same item chosen again is a new choice.
    $("RadioBunpu").checked = false;
    $("RadioHyouhon").checked = false;
    if (item === 0) {
      closeKindPanel();
      run(() => S.ChooseTable());
      return;
    }
    syncMemo();
    offerColumns();
    $("PanelRetsu").hidden = false;
    refresh();
    showHeading();
    enterEdit($("SpinEditColumn"));
  }

  // 実行: the column as typed; a column the core refuses keeps the panel open.
  function columnChosen() {
    syncMemo();
    if (S.ChooseTypedColumn($("SpinEditColumn").value)) closeKindPanel();
    refresh();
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
    const table = tableToo && S.TableEdited();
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
    memoView.setText("");
    memoDirty = false;
    askKind(true);
    S.New();
    refresh();
  }

  // `asked`: the question was asked before the file picker opened.
  async function openBytes(name, bytes, asked) {
    if (!asked && !(await mayReplaceMemo())) return;
    document.body.dataset.busy = "1";
    // A file refused (too large, no text) changes nothing: its message says why.
    if (S.Open(name, bytes)) {
      memoView.setText(S.MemoText());
      memoDirty = false;
      askKind(true);
    }
    refresh();
    document.body.dataset.busy = "0";
  }
  page.openBytes = openBytes;

  // Of files chosen one after another, the last one is opened, however long
  // an earlier one takes to read.
  let lastChosen = 0;
  async function openFile(file, asked) {
    const chosen = ++lastChosen;
    const bytes = new Uint8Array(await file.arrayBuffer());
    if (chosen === lastChosen) await openBytes(file.name, bytes, asked);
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
    return true;
  }

  function saveFigure(kind) {
    closePanel("PanelFigureSave");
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
    // The browser proposes the document's title as the PDF's name.
    document.title = S.PrintDocumentName();
    window.print();
    document.title = S.DocumentTitle();
  }

  // ---- Panels of the figure and the table

  function enterEdit(edit) {
    edit.focus();
    edit.select();
  }

  function showClassPanel() {
    openPanel("PanelKaikyuu", null);
    enterEdit($("EditKaikyuuHaba"));
  }

  function classesChosen() {
    syncMemo();
    if (S.SetClasses($("EditKaikyuuHaba").value, $("EditKaikyuuAtai").value)) closePanel("PanelKaikyuu");
    refresh();
  }

  function showRangePanel() {
    syncMemo();
    const range = S.RangeTexts();
    refresh();
    if (range.length !== 2) return;
    $("EditMin").value = range[0];
    $("EditMax").value = range[1];
    openPanel("PanelPicture", null);
    enterEdit($("EditMin"));
  }

  function rangeChosen() {
    syncMemo();
    const taken = S.SetRange($("EditMin").value, $("EditMax").value);
    refresh();
    if (taken) closePanel("PanelPicture");
    else if (!$("MessageBox").open) enterEdit($("EditMin"));
  }

  function toggleWorking() {
    working = !working;
    refresh();
  }

  // The working's ×, or Escape in it: 計算の過程を表示 unchecked, as closing
  // the desktop's working window unchecks it; the focus to the menu bar.
  function closeWorking() {
    const inside = $("WorkingWindow").contains(document.activeElement);
    working = false;
    refresh();
    if (inside) $("MenuView").focus();
  }

  // ---- Help pages: each one shown comes to the front of the figure area.

  let helpFront = 2;

  function bringToFront(id) {
    $(id).style.zIndex = String(++helpFront);
    openPanel(id, null);
    showHelpClose();
  }

  const helpPages = ["MemoHyouji", "MemoHoushiki", "ImageHoushiki"];

  // The × shows while a help page does, and closes the one in front; the
  // pages under the front one are out of reach, as they are out of sight.
  function showHelpClose() {
    const shown = helpPages.filter((id) => !$(id).hidden);
    $("ButtonHelpClose").hidden = shown.length === 0;
    const front = shown.sort((x, y) => Number($(y).style.zIndex) - Number($(x).style.zIndex))[0];
    for (const id of helpPages) $(id).inert = !$(id).hidden && id !== front;
  }

  function closeFrontHelp() {
    const front = panelOrder.filter((id) => helpPages.includes(id) && !$(id).hidden).pop();
    if (front) closePanel(front, document.activeElement === $("ButtonHelpClose"));
  }

  function showUsage() {
    bringToFront("MemoHyouji");
  }

  function showMethods() {
    bringToFront("MemoHoushiki");
    bringToFront("ImageHoushiki");
  }

  // The guide in Japanese beside the page on a web server; a page opened
  // from a file says where the guide belongs instead.
  function openGuide() {
    const guide = new URL(M.GuideBesidePage(), location.href);
    if (location.protocol === "file:") {
      messages.push(M.GuideWhereMessage(decodeURI(guide.href)));
      showNextMessage();
      return;
    }
    window.open(guide.href, "_blank", "noopener");
  }

  // ---- Practice: the panel shows the core's round (web/bindings/WebPractice).

  // The answer boxes' ids, in the sheet's order, as the desktop names them
  // (the core's AnswerId), set with the practice's texts.
  let answerIds = [];

  function buildAnswerSheet() {
    answerIds = practiceTexts.answerIds;
    const body = $("AnswerSheet").tBodies[0];
    practiceTexts.answerLabels.forEach((label, i) => {
      const tr = document.createElement("tr");
      tr.id = "Line" + answerIds[i];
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
      // An answer may be negative, a fraction or 「なし」: the full keyboard,
      // since a tablet's decimal keyboard may have no minus.
      edit.inputMode = "text";
      edit.enterKeyHint = "done";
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
    $("ComboQuestionType").replaceChildren(...practiceTexts.questionTypes.map((name, index) => new Option(name, String(index))));
    $("ComboLevel").replaceChildren(...practiceTexts.levels.map((name, index) => new Option(name, String(index))));
    const kinds = $("ComboKind");
    kinds.replaceChildren(...practiceTexts.kinds.map((name, index) => new Option(name, String(index))));
    $("SpinSheetCount").value = String(practiceTexts.limits.sheetProblems);
    // What the worksheet holds: 計算 and the question types, 計算 ticked.
    practiceTexts.sheetTypes.forEach((name, index) => {
      const label = document.createElement("label");
      const check = document.createElement("input");
      check.type = "checkbox";
      check.id = "CheckSheetType" + index;
      check.checked = index === 0;
      check.addEventListener("change", () => { $("ButtonPrint").disabled = sheetTypes() === 0; });
      const text = document.createElement("span");
      text.textContent = name;
      label.append(check, text);
      $("SheetTypes").appendChild(label);
    });
  }

  // The ticked types as SheetPages takes them: bit k for #CheckSheetType{k}.
  function sheetTypes() {
    return practiceTexts.sheetTypes.reduce((bits, _, index) => bits | ($("CheckSheetType" + index).checked ? 1 << index : 0), 0);
  }

  function openPractice() {
    syncMemo();
    if (!P) P = new M.Practice(S);
    page.practice = P;
    P.Open();
    $("PracticeWindow").style.top = $("MainMenu").offsetHeight + "px";
    openPanel("PracticeWindow", null);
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
    $("ComboLevel").value = String(P.Level());
    $("LabelSetting").textContent = P.SettingLine();
    // Only the lines of the answers the level asks for.
    const asked = P.AskedAnswers();
    answerIds.forEach((id, i) => { $("Line" + id).hidden = !asked[i]; });
    const marks = P.MarkTexts();
    const wrong = P.WrongMarks();
    const reasons = P.MarkReasons();
    const answers = P.AnswerTexts();
    answerIds.forEach((id, i) => {
      $("Mark" + id).textContent = marks[i];
      $("Mark" + id).classList.toggle("wrong", wrong[i]);
      // A △'s reason: its tip, and what a screen reader says of the mark.
      $("Mark" + id).classList.toggle("follow", reasons[i] !== "");
      $("Mark" + id).title = reasons[i];
      $("Answer" + id).textContent = answers[i];
    });
    $("LabelScore").textContent = P.Score();
    $("ButtonPrintMarked").disabled = P.Score() === "";  // nothing marked yet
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

  // ---- The question types: 計算 on the panel above, 箱ひげ図を読む and 比べる
  // on the reading page (web/bindings/WebReading), ヒストグラムと箱ひげ図 on
  // the matching page (web/bindings/WebMatching), in the order of
  // practice/QuestionTypes.
  const questionTypes = { compute: 0, read: 1, match: 2, compare: 3 };

  // A question's drawing: the element around it is the image a screen
  // reader meets, named and described; the SVG inside is only its picture.
  function showDrawing(id, svg) {
    $(id).innerHTML = svg;
    if ($(id).firstElementChild) $(id).firstElementChild.setAttribute("aria-hidden", "true");
  }

  function readingTypeOf(index) {
    return index === questionTypes.read ? 0 : 1;
  }

  function chooseQuestionType() {
    const index = Number($("ComboQuestionType").value);
    const reading = index === questionTypes.read || index === questionTypes.compare;
    $("ComputePage").hidden = index !== questionTypes.compute;
    $("ReadingPage").hidden = !reading;
    $("MatchingPage").hidden = index !== questionTypes.match;
    if (index === questionTypes.match) {
      if (!H) H = new M.Matching(S, P);
      if (!H.HasProblem()) H.Set(practiceTexts.limits.firstNumber);
    }
    if (reading) {
      if (!R) R = new M.Reading(S, P);
      const type = readingTypeOf(index);
      if (!R.HasProblem() || R.Type() !== type) R.Set(type, R.HasProblem() ? R.Number() : practiceTexts.limits.firstNumber);
    }
    refresh();
  }

  // The statements laid out for each problem: a radio group per statement,
  // named by its text, its mark and note read with it.
  let readingVersion = -1;

  function layOutStatements() {
    const list = $("ReadingStatements");
    const items = R.Statements().map((text, i) => {
      const n = i + 1;
      const li = document.createElement("li");
      li.className = "statement";
      const row = document.createElement("div");
      row.className = "statement-row";
      const mark = document.createElement("span");
      mark.id = "MarkStatement" + n;
      mark.className = "mark";
      const label = document.createElement("span");
      label.id = "StatementText" + n;
      label.textContent = text;
      row.append(mark, label);
      const group = document.createElement("div");
      group.id = "Statement" + n;
      group.className = "choices";
      group.setAttribute("role", "radiogroup");
      group.setAttribute("aria-labelledby", label.id);
      group.setAttribute("aria-describedby", mark.id + " NoteStatement" + n);
      practiceTexts.verdicts.forEach((verdict, v) => {
        const choice = document.createElement("label");
        choice.id = group.id + "Choice" + v;
        const radio = document.createElement("input");
        radio.type = "radio";
        radio.name = "Statement" + n;
        radio.value = String(v);
        radio.addEventListener("change", () => {
          syncMemo();
          R.Choose(i, v);
          refresh();
        });
        choice.append(radio, document.createTextNode(verdict));
        group.appendChild(choice);
      });
      const note = document.createElement("p");
      note.id = "NoteStatement" + n;
      note.className = "note";
      li.append(row, group, note);
      return li;
    });
    list.replaceChildren(...items);
    $("EditCount").value = "";
  }

  // The question whose controls hold the focus: a statement, the count
  // question after them, or -1.
  function focusedQuestion() {
    const active = document.activeElement;
    if (active === $("EditCount")) return R.Statements().length;
    const item = active && active.closest ? active.closest("#ReadingStatements > li") : null;
    return item ? Array.prototype.indexOf.call(item.parentNode.children, item) : -1;
  }

  function showReading() {
    if (R.ProblemVersion() !== readingVersion) {
      readingVersion = R.ProblemVersion();
      layOutStatements();
    }
    $("SpinReadingNumber").value = String(R.Number());
    $("LabelReadingCaption").textContent = R.Caption();
    showDrawing("ImageReading", R.Svg(focusedQuestion()));
    $("ReadingDescription").textContent = R.Description();
    const statements = R.Statements().length;
    const marks = R.MarkTexts();
    const wrong = R.WrongMarks();
    const notes = R.Notes();
    for (let i = 0; i < statements; ++i) {
      const chosen = R.Chosen(i);
      for (const radio of document.getElementsByName("Statement" + (i + 1))) radio.checked = Number(radio.value) === chosen;
    }
    const ids = [...Array(statements).keys()].map((i) => ["MarkStatement" + (i + 1), "NoteStatement" + (i + 1)]);
    ids.push(["MarkCount", "NoteCount"]);
    ids.forEach(([mark, note], i) => {
      $(mark).textContent = marks[i];
      $(mark).classList.toggle("wrong", wrong[i]);
      $(note).textContent = notes[i];
    });
    $("LabelCount").textContent = R.CountQuestion();
    $("CountUnit").textContent = R.CountUnit();
    if ($("EditCount").value !== R.TypedCount()) $("EditCount").value = R.TypedCount();
    $("LabelReadingScore").textContent = R.Score();
  }

  function questionCommand(command) {
    syncMemo();
    command();
    refresh();
  }

  function wireReading() {
    const type = () => readingTypeOf(Number($("ComboQuestionType").value));
    $("ComboQuestionType").addEventListener("change", chooseQuestionType);
    stepWithArrows("SpinReadingNumber", () => [practiceTexts.limits.firstNumber, practiceTexts.limits.lastNumber],
                   () => questionCommand(() => R.SetTyped(type(), $("SpinReadingNumber").value)));
    $("SpinReadingNumber").addEventListener("change", () => questionCommand(() => R.SetTyped(type(), $("SpinReadingNumber").value)));
    $("ButtonReadingNext").addEventListener("click", () => questionCommand(() => R.Next(type())));
    $("EditCount").addEventListener("input", () => questionCommand(() => R.TypeCount($("EditCount").value)));
    $("EditCount").addEventListener("keydown", (event) => {
      if (event.key !== "Enter") return;
      event.preventDefault();
      questionCommand(() => R.Mark());
    });
    $("ButtonReadingMark").addEventListener("click", () => questionCommand(() => R.Mark()));
    $("ButtonReadingAnswers").addEventListener("click", () => questionCommand(() => R.Reveal()));
    // After marking, the drawing highlights what the reason of the question in focus concerns.
    $("ReadingPage").addEventListener("focusin", () => { if (R && R.Score() !== "") showDrawing("ImageReading", R.Svg(focusedQuestion())); });
  }

  // ---- ヒストグラムと箱ひげ図: a list of the box plots per histogram.
  let matchingVersion = -1;

  function layOutMatching() {
    const boxes = H.BoxPlotNames();
    const items = H.HistogramNames().map((name, h) => {
      const n = h + 1;
      const li = document.createElement("li");
      li.className = "statement";
      const row = document.createElement("div");
      row.className = "statement-row";
      const mark = document.createElement("span");
      mark.id = "MarkMatching" + n;
      mark.className = "mark";
      const label = document.createElement("label");
      label.className = "name";
      label.htmlFor = "ComboMatching" + n;
      label.textContent = name;
      const select = document.createElement("select");
      select.id = "ComboMatching" + n;
      select.setAttribute("aria-describedby", mark.id + " NoteMatching" + n);
      select.append(new Option(practiceTexts.ChooseNone, "-1"), ...boxes.map((box, k) => new Option(box, String(k))));
      select.addEventListener("change", () => questionCommand(() => H.Choose(h, Number(select.value))));
      row.append(mark, label, select);
      const note = document.createElement("p");
      note.id = "NoteMatching" + n;
      note.className = "note";
      li.append(row, note);
      return li;
    });
    $("MatchingChoices").replaceChildren(...items);
  }

  function focusedHistogram() {
    const active = document.activeElement;
    const item = active && active.closest ? active.closest("#MatchingChoices > li") : null;
    return item ? Array.prototype.indexOf.call(item.parentNode.children, item) : -1;
  }

  function showMatching() {
    if (H.ProblemVersion() !== matchingVersion) {
      matchingVersion = H.ProblemVersion();
      layOutMatching();
    }
    $("SpinMatchingNumber").value = String(H.Number());
    $("LabelMatchingCaption").textContent = H.Caption();
    showDrawing("ImageMatching", H.Svg(focusedHistogram()));
    $("MatchingDescription").textContent = H.Description();
    const marks = H.MarkTexts();
    const wrong = H.WrongMarks();
    const notes = H.Notes();
    H.HistogramNames().forEach((_, h) => {
      const n = h + 1;
      $("ComboMatching" + n).value = String(H.Chosen(h));
      $("MarkMatching" + n).textContent = marks[h];
      $("MarkMatching" + n).classList.toggle("wrong", wrong[h]);
      $("NoteMatching" + n).textContent = notes[h];
    });
    $("LabelMatchingAnswer").textContent = H.AnswerText();
    $("LabelMatchingScore").textContent = H.Score();
  }

  function wireMatching() {
    const typed = () => questionCommand(() => H.SetTyped($("SpinMatchingNumber").value));
    stepWithArrows("SpinMatchingNumber", () => [practiceTexts.limits.firstNumber, practiceTexts.limits.lastNumber], typed);
    $("SpinMatchingNumber").addEventListener("change", typed);
    $("ButtonMatchingNext").addEventListener("click", () => questionCommand(() => H.Next()));
    $("ButtonMatchingMark").addEventListener("click", () => questionCommand(() => H.Mark()));
    $("ButtonMatchingAnswers").addEventListener("click", () => questionCommand(() => H.Reveal()));
    $("MatchingPage").addEventListener("focusin", () => { if (H && H.Score() !== "") showDrawing("ImageMatching", H.Svg(focusedHistogram())); });
  }

  // The problem chooser's boxes take what is typed through the core; a text
  // it does not take leaves the problem, and the box shows its number again.
  function numberTyped() {
    practiceCommand(() => P.ChooseTypedNumber($("SpinNumber").value));
    showPractice();
  }

  function sizeTyped() {
    practiceCommand(() => P.MoveOnTyped($("SpinSize").value, Number($("ComboKind").value)));
    showPractice();
  }

  // 次の問題 or a kind chosen: the n shown, with the kind chosen; 次の問題
  // from the memo's data (the last kind) goes on to drawn test marks.
  function moveOn(next) {
    const kind = Number($("ComboKind").value);
    const memo = practiceTexts.kinds.length - 1;
    practiceCommand(() => P.MoveOn(P.Size(), next === true && kind === memo ? 0 : kind));
  }

  function sheetCountTyped() {
    P.SetTypedSheetCount($("SpinSheetCount").value);
    $("SpinSheetCount").value = String(P.SheetCount());
  }

  // 練習プリント: the worksheet's pages laid out for the browser's print, A4 upright.
  function printWorksheet() {
    syncMemo();
    printSheetPages(P.SheetPages(P.SheetCount(), $("CheckSorted").checked, Number($("ComboSheetParts").value), sheetTypes()));
  }

  // 答案を印刷: the student's marked sheet, one page.
  function printMarkedSheet() {
    printSheetPages(P.MarkedSheetPages());
  }

  // The core's pages (SVG in millimetres) for the browser's print, A4 upright
  // within the margins the desktop's print leaves.
  function printSheetPages(svgs) {
    refresh();
    if (svgs.length === 0) return;
    const pages = svgs.map((svg) => {
      const page = document.createElement("div");
      page.className = "sheet-page";
      page.innerHTML = svg;
      return page;
    });
    $("PrintSheet").replaceChildren(...pages);
    $("SheetPageSize").textContent = "@media print { @page { size: A4 portrait; margin: 15mm; } }";
    document.body.classList.add("print-sheet");
    window.print();
  }

  // After the print, the figure's print is the page's print again.
  window.addEventListener("afterprint", () => {
    if (!document.body.classList.contains("print-sheet")) return;
    document.body.classList.remove("print-sheet");
    $("SheetPageSize").textContent = "";
  });

  // Up and Down in a spin box step its number within its range, as the
  // desktop's spin arrows do; a practice box then takes it at once.
  function stepWithArrows(id, range, taken) {
    $(id).addEventListener("keydown", (event) => {
      if (event.key !== "ArrowUp" && event.key !== "ArrowDown") return;
      event.preventDefault();
      const [least, most] = range();
      $(id).value = String(M.SteppedOfTyped($(id).value, event.key === "ArrowUp" ? 1 : -1, least, most));
      if (taken) taken();
      else $(id).dispatchEvent(new Event("input", { bubbles: true }));
    });
  }

  function wirePractice() {
    const limits = practiceTexts.limits;
    stepWithArrows("SpinNumber", () => [limits.firstNumber, limits.lastNumber], numberTyped);
    stepWithArrows("SpinSize", () => [limits.leastSize, limits.greatestSize], sizeTyped);
    stepWithArrows("SpinSheetCount", () => [1, limits.mostSheetProblems], sheetCountTyped);
    $("ButtonPracticeClose").addEventListener("click", () => closePanel("PracticeWindow"));
    $("SpinNumber").addEventListener("change", numberTyped);
    $("SpinSize").addEventListener("change", sizeTyped);
    $("SpinSheetCount").addEventListener("change", sheetCountTyped);
    $("ComboKind").addEventListener("change", moveOn);
    // The level is the practice's; the reading and matching rounds follow it.
    $("ComboLevel").addEventListener("change", () => practiceCommand(() => {
      P.ChooseLevel(Number($("ComboLevel").value));
      if (R) R.Follow();
      if (H) H.Follow();
    }));
    $("ButtonNext").addEventListener("click", () => moveOn(true));
    $("ButtonMemo").addEventListener("click", () => practiceCommand(() => P.ChooseMemo()));
    $("ButtonMark").addEventListener("click", markAnswers);
    $("ButtonAnswers").addEventListener("click", () => { P.RevealAnswers(); refresh(); });
    $("CheckSortedTable").addEventListener("change", () => { P.WantSortedTable($("CheckSortedTable").checked); refresh(); });
    $("ButtonPrint").addEventListener("click", printWorksheet);
    $("ButtonPrintMarked").addEventListener("click", printMarkedSheet);
    wireReading();
    wireMatching();
  }

  // ---- Wiring

  function wire() {
    Object.assign(commands, {
      MenuNew: newMemo,
      MenuOpen: chooseFile,
      MenuMove: () => askKind(true),
      MenuSave: saveSamples,
      MenuWrite: saveTable,
      MenuBmp: () => { syncMemo(); if (S.RowCount() !== 0) openPanel("PanelFigureSave", $("ButtonSaveSvg")); },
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
      MenuLive: () => run(() => S.SetLiveMode(!S.LiveMode())),
      MenuPractice: openPractice,
      MenuHelpHyouji: showUsage,
      MenuHelpHoushiki: showMethods,
      MenuHelpGuide: openGuide,
      MenuHelpVersion: () => { messages.push(M.VersionMessage()); showNextMessage(); },
    });

    const memo = $("MemoHyouhon");
    memo.addEventListener("input", () => { memoDirty = true; });
    // A line or paragraph separator typed or pasted is a line break, as the
    // memo shows it and the data are read (MemoLineText); inserted as
    // typing, so that undo takes it back.
    memo.addEventListener("beforeinput", (event) => {
      const text = event.data ?? (event.dataTransfer && event.dataTransfer.getData("text/plain"));
      if (!text || !/[^\x00-\x7f]/.test(text)) return;
      const lines = M.MemoLineText(text);
      if (lines === text) return;
      event.preventDefault();
      document.execCommand("insertText", false, lines);
    });
    $("StringGridData").tBodies[0].addEventListener("input", (event) => {
      const cell = event.target.closest("td");
      if (cell) S.CellEdited(cell.cellIndex, cell.parentElement.sectionRowIndex + 1);
    });
    memo.addEventListener("click", () => askKind(false));
    $("RadioBunpu").addEventListener("change", () => kindChosen(0));
    $("RadioHyouhon").addEventListener("change", () => kindChosen(1));
    $("ComboColumnName").addEventListener("change", () => { $("SpinEditColumn").value = $("ComboColumnName").value; });
    $("SpinEditColumn").addEventListener("input", pickColumnName);
    stepWithArrows("SpinEditColumn", () => [1, columnsOffered]);
    $("ButtonColumn").addEventListener("click", columnChosen);
    $("CheckBoxHeading").addEventListener("change", headingChanged);
    wirePractice();
    $("ButtonChange").addEventListener("click", classesChosen);
    $("ButtonPicture").addEventListener("click", rangeChosen);
    $("ButtonSaveSvg").addEventListener("click", () => saveFigure("svg"));
    $("ButtonSavePng").addEventListener("click", () => saveFigure("png"));
    $("ButtonSaveCancel").addEventListener("click", () => closePanel("PanelFigureSave"));
    $("ButtonKindClose").addEventListener("click", closeKindPanel);
    $("ButtonClassClose").addEventListener("click", () => closePanel("PanelKaikyuu"));
    $("ButtonPictureClose").addEventListener("click", () => closePanel("PanelPicture"));
    wireGrid();
    $("GridHeading0").addEventListener("click", showClassPanel);
    $("GridHeading2").addEventListener("click", () => run(() => S.ToggleOrder()));
    for (const help of helpPages) $(help).addEventListener("click", () => closePanel(help));
    $("ButtonHelpClose").addEventListener("click", () => closeFrontHelp());
    $("ButtonWorkingClose").addEventListener("click", closeWorking);
    $("MyImage").addEventListener("click", (event) => {
      // While the data are explored, a press is the pointer's (wireLiveFigure).
      if (S.LiveMode()) return;
      const at = squarePoint(event);
      if (at) run(() => S.FigureClicked(at.x, at.y));
    });
    wireLiveFigure();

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
        if (open) {
          closeMenus();
          open.previousElementSibling.focus();
        } else {
          // The panel in front closes (the practice keeps its round).
          closeFrontPanel();
        }
        return;
      }
      if (open && !open.contains(document.activeElement) && (event.key === "ArrowDown" || event.key === "ArrowUp")) {
        // A menu opened where a click leaves no focus on its title (Safari): the arrows enter it.
        event.preventDefault();
        const items = menuItems(open);
        items[event.key === "ArrowDown" ? 0 : items.length - 1].focus();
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
      if (!S.MemoEdited() && !S.TableEdited()) return;
      event.preventDefault();
      event.returnValue = "";
    });

    new ResizeObserver(() => { fitFigure(); placeWorking(); }).observe($("FigureArea"));
    narrowViewport.addEventListener("change", fitFigure);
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
    $("FigureArea").setAttribute("aria-label", M.FigureName());
    $("MemoHyouji").textContent = M.UsagePage().join("\n");
    $("MemoHoushiki").textContent = M.MethodPage().join("\n");
    $("WorkingWindow").setAttribute("aria-label", texts.WorkingWindow);
    $("PanelFigureSave").setAttribute("aria-label", texts.FigureSaveTitle);
    const menuCaption = (name) => M.MenuEntries().find((e) => e.name === name).caption.trim();
    $("OpenInput").setAttribute("aria-label", menuCaption("MenuOpen"));
    // A panel opened by a menu item is named by it.
    for (const element of document.querySelectorAll("[data-menu-name]")) element.setAttribute("aria-label", menuCaption(element.dataset.menuName));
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
    page.module = M;
    memoView = window.TovariMemoView($("MemoHyouhon"), $("MemoView"));
    page.memoText = () => memoView.text();
    fillTexts();
    buildMenus();
    wire();
    S.StartUp();
    memoView.setText(S.MemoText());
    refresh();
    document.body.dataset.ready = "1";
  }, (error) => {
    $("MessageText").textContent = String(error);
    $("MessageBox").showModal();
    document.body.dataset.ready = "error";
  });
})();
