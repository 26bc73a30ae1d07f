// The data memo's text area with a large text: the browser lays out a text
// area's whole text at every change, which takes seconds for a file of a few
// MiB and tenths of a second for each keystroke. Above kLargeText
// characters the text area holds a window of the text, kWindowLines lines
// around what is on screen, between two blank blocks as high as the lines
// above and below it, in a box that scrolls; the window moves as the box
// scrolls or the caret leaves it. Typing, Japanese input, selection, copy,
// paste, undo and screen reading are the text area's own inside the window;
// select all, copy and cut of everything take the whole text; undo forgets
// its steps when the window moves. A smaller text is the text area's whole.
"use strict";
window.TovariMemoView = function (area, view) {
  const kLargeText = 200000;
  const kWindowLines = 800;
  const kMargin = 200;          // lines from the window's edge at which it moves
  const top = document.createElement("div");
  const bottom = document.createElement("div");
  for (const block of [top, bottom]) {
    block.className = "memo-rest";
    block.setAttribute("aria-hidden", "true");
  }
  view.insertBefore(top, area);
  view.appendChild(bottom);

  let lines = null;   // the whole text's lines while windowed, else null
  let from = 0;       // the window: lines[from] to lines[to - 1] (stale while the area was typed into)
  let to = 0;
  let typed = false;  // the area changed since the window was placed
  let allSelected = false;

  const lineHeight = () => parseFloat(getComputedStyle(area).lineHeight) || 22;

  // The area's text back into the lines.
  function takeWindow() {
    if (!lines || !typed) return;
    const shown = area.value.split("\n");
    lines.splice(from, to - from, ...shown);
    to = from + shown.length;
    typed = false;
  }

  // Places the window from line `first`; `keepCaret`: the selection stays
  // where it was in the whole text, or, when the window no longer holds it,
  // is remembered until a key is pressed.
  function place(first, keepCaret) {
    takeWindow();
    first = Math.max(0, Math.min(first, lines.length - kWindowLines));
    const start = area.selectionStart;
    const end = area.selectionEnd;
    const caret = keepCaret && !lostCaret ? caretPlace() : null;
    const oldFrom = from;
    from = first;
    to = Math.min(lines.length, first + kWindowLines);
    const scroll = view.scrollTop;
    area.value = lines.slice(from, to).join("\n");
    const h = lineHeight();
    top.style.height = from * h + "px";
    bottom.style.height = (lines.length - to) * h + "px";
    area.style.height = (to - from) * h + 8 + "px";
    area.style.width = "";
    if (area.scrollWidth > area.clientWidth) area.style.width = area.scrollWidth + "px";
    view.scrollTop = scroll;
    if (!caret) return;
    if (caret.line < from || caret.line >= to) {
      lostCaret = caret;
      return;
    }
    const delta = offsetOfLine(oldFrom);
    area.setSelectionRange(start + delta, end + delta);
  }

  let lostCaret = null;  // {line, column} of a caret the window no longer holds

  function caretPlace() {
    const before = area.value.slice(0, area.selectionStart);
    const line = before.split("\n").length - 1;
    return { line: from + line, column: before.length - (before.lastIndexOf("\n") + 1) };
  }

  function putCaret(caret) {
    place(caret.line - kWindowLines / 2, false);
    const at = offsetOfLine(caret.line) + Math.min(caret.column, lines[caret.line].length);
    area.setSelectionRange(at, at);
  }

  // The offset in the whole text of line k, counted from the window's first line's.
  function offsetOfLine(k) {
    let at = 0;
    if (k <= from) for (let i = k; i < from; ++i) at -= lines[i].length + 1;
    else for (let i = from; i < k; ++i) at += lines[i].length + 1;
    return at;
  }

  const caretLine = () => caretPlace().line;

  function onScreen() {
    const h = lineHeight();
    return [Math.floor(view.scrollTop / h), Math.ceil((view.scrollTop + view.clientHeight) / h)];
  }

  // While an input method composes, the text area's text stays as it is.
  let composing = false;
  area.addEventListener("compositionstart", () => { composing = true; });
  area.addEventListener("compositionend", () => { composing = false; });

  function follow() {
    if (!lines || composing) return;
    const [first, last] = onScreen();
    const needed = (first < from + kMargin && from > 0) || (last > to - kMargin && to < lines.length);
    if (needed) place(Math.floor((first + last) / 2) - kWindowLines / 2, document.activeElement === area);
  }

  let following = false;
  const followSoon = () => {
    if (following) return;
    following = true;
    requestAnimationFrame(() => { following = false; follow(); });
  };
  view.addEventListener("scroll", followSoon);
  // A taller box (a larger window, the page zoomed out) shows more lines.
  new ResizeObserver(followSoon).observe(view);

  // A key that moves the caret or types where the window ends: the window
  // moves round the caret first, so that the key does what it does in a
  // text area of the whole text.
  area.addEventListener("keydown", (event) => {
    if (!lines || composing || event.isComposing) return;
    const ctrl = event.ctrlKey || event.metaKey;
    if (ctrl && event.key.toLowerCase() === "a") { allSelected = true; return; }
    // A key that moves the caret ends the selection of everything; typing,
    // deleting, copying and cutting act on it.
    if (/^(Arrow|Page|Home|End)/.test(event.key)) allSelected = false;
    if (lostCaret) {
      // The caret comes back into view before the key acts, as in a text area of the whole text.
      const caret = lostCaret;
      lostCaret = null;
      putCaret(caret);
      const h = lineHeight();
      view.scrollTop = Math.max(0, caret.line * h - view.clientHeight / 2);
    }
    if (ctrl && event.key === "End") place(lines.length, false);
    else if (ctrl && event.key === "Home") place(0, false);
    else {
      const line = caretLine();
      if ((line < from + kMargin && from > 0) || (line > to - kMargin && to < lines.length)) place(line - kWindowLines / 2, true);
    }
  });
  area.addEventListener("input", () => { if (lines) typed = true; });
  area.addEventListener("mousedown", () => { allSelected = false; lostCaret = null; });
  const wholeSelected = () => allSelected && area.selectionStart === 0 && area.selectionEnd === area.value.length;
  area.addEventListener("beforeinput", () => {
    // Everything selected and replaced: the lines outside the window go too.
    if (!lines || !wholeSelected()) return;
    takeWindow();
    lines = lines.slice(from, to);
    from = 0;
    to = lines.length;
    top.style.height = bottom.style.height = "0px";
  });
  for (const kind of ["copy", "cut"]) {
    area.addEventListener(kind, (event) => {
      if (!lines || !wholeSelected()) return;
      event.preventDefault();
      event.clipboardData.setData("text/plain", api.text());
      if (kind === "cut") { api.setText(""); area.dispatchEvent(new Event("input", { bubbles: true })); }
    });
  }
  // A click on the blocks is a click on the memo.
  view.addEventListener("click", (event) => {
    if (event.target !== top && event.target !== bottom) return;
    area.focus();
    area.click();
  });

  const api = {
    // The whole text.
    text() {
      if (!lines) return area.value;
      takeWindow();
      return lines.join("\n");
    },
    setText(text) {
      allSelected = false;
      if (text.length <= kLargeText) {
        lines = null;
        view.classList.remove("windowed");
        area.style.height = area.style.width = "";
        top.style.height = bottom.style.height = "0px";
        area.value = text;
        return;
      }
      view.classList.add("windowed");
      lines = text.split("\n");
      from = to = 0;
      lostCaret = null;
      typed = false;
      view.scrollTop = 0;
      place(0, false);
      area.setSelectionRange(0, 0);
    },
    windowed: () => lines !== null,
  };
  return api;
};
