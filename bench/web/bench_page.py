"""The web edition's benchmark in headless Chromium (scripts/bench-web.sh):
  - the page opened from file:// until its first figure is painted, against
    a copy of the same page whose module is never started (opened until it
    is painted), alternating, medians;
  - a 1 MiB file opened through the file input until the memo holds it and
    the page has painted, against the core's decoding of it; keys typed at
    the end of that memo, each until painted;
  - a 4 MiB file opened the same way;
  - a 255-row regrouping, timed in the page around the core's call;
  - 100 steps of a drag on 255 values (動かして調べる), each until the page's
    showing of it is painted;
  - the size of the file.
Every time is the page's own clock (performance.now(), from the start of
the navigation), read after the next animation frame, that is once the
browser has painted what the page shows."""
import argparse
import os
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from webpage import Page  # noqa: E402

# Runs in every document before its own scripts: notes when the page says it
# is ready (its first figure on the page) and when it has loaded, each after
# the frame that paints it.
OBSERVER = """
window.__bench = {};
const painted = (name) => requestAnimationFrame(() => setTimeout(() => { window.__bench[name] = performance.now(); }, 0));
new MutationObserver(() => {
  if (document.body && document.body.dataset.ready === '1' && !window.__bench.readySeen) {
    window.__bench.readySeen = true; painted('ready');
  }
}).observe(document, {subtree: true, attributes: true, attributeFilter: ['data-ready']});
addEventListener('load', () => painted('load'));
"""


# The copy without the core: this script first in the page, so that no
# WebAssembly module is compiled or started; everything else of the page
# (its markup, style, script and the module's bytes) is loaded as usual.
NO_CORE = ("<script>(() => { const never = () => new Promise(() => {});"
           " WebAssembly.instantiate = never; WebAssembly.instantiateStreaming = never;"
           " WebAssembly.compile = never; WebAssembly.compileStreaming = never;"
           " WebAssembly.Module = function () { throw new Error('no core'); };"
           " WebAssembly.Instance = function () { throw new Error('no core'); }; })();</script>")


def write_coreless(page, copy):
    with open(page, encoding="utf-8") as f:
        text = f.read()
    at = text.lower().find("<head>")
    at = 0 if at < 0 else at + len("<head>")
    with open(copy, "w", encoding="utf-8") as f:
        f.write(text[:at] + NO_CORE + text[at:])


def navigate(page, url, key):
    page.driver.get(url)
    page.wait(lambda: page.js("return window.__bench && window.__bench[arguments[0]] || null", key),
              "%s of %s" % (key, url), timeout=60)
    return page.js("return window.__bench[arguments[0]]", key)


def open_file_ms(page, path):
    """The file through the file input until the page is idle again and painted."""
    page.js("""window.__open = {};
        document.addEventListener('change', () => { window.__open.start = performance.now(); }, true);
        new MutationObserver(() => {
          if (window.__open.start && document.body.dataset.busy !== '1' && !window.__open.seen) {
            window.__open.seen = true;
            requestAnimationFrame(() => setTimeout(() => { window.__open.end = performance.now(); }, 0));
          }
        }).observe(document.body, {attributes: true, attributeFilter: ['data-busy']});""")
    page.element("OpenInput").send_keys(path)
    page.wait(lambda: page.js("return window.__open.end || null"), "the opened file", timeout=120)
    memo = page.js("return TovariPage.memoText().length")
    return page.js("return window.__open.end - window.__open.start"), memo


def write_lines(path, size):
    line = "123.45\t67.8\n"
    with open(path, "w", encoding="ascii", newline="") as out:
        out.write(line * (size // len(line)))


def core_decoding_ms(page, size):
    """The core's decoding of a file of `size` bytes of those lines into the memo's text, in the page."""
    return page.js(r"""const line = new TextEncoder().encode('123.45\t67.8\n'), n = Math.floor(arguments[0] / line.length);
        const bytes = new Uint8Array(n * line.length);
        for (let i = 0; i < n; ++i) bytes.set(line, i * line.length);
        const S = TovariPage.session;
        const t = performance.now(); S.Open('lines.txt', bytes); S.MemoText();
        return performance.now() - t;""", size)


def keystroke_ms(page, count):
    """Keys typed at the end of the memo, each from its key press until the
    browser has painted the memo with it."""
    page.js("""window.__keys = [];
        const memo = document.getElementById('MemoHyouhon');
        memo.addEventListener('keydown', () => { window.__keys.push([performance.now()]); }, true);
        memo.addEventListener('input', () => {
          const key = window.__keys[window.__keys.length - 1];
          requestAnimationFrame(() => setTimeout(() => { key.push(performance.now()); }, 0));
        });
        memo.focus();""")
    send = lambda kind, **more: page.driver.execute_cdp_cmd("Input.dispatchKeyEvent", dict(type=kind, **more))
    send("keyDown", key="End", code="End", windowsVirtualKeyCode=35, modifiers=2)
    send("keyUp", key="End", code="End", windowsVirtualKeyCode=35, modifiers=2)
    page.js("window.__keys = []")
    for k in range(count):
        send("keyDown", key="7", code="Digit7", text="7", windowsVirtualKeyCode=55)
        send("keyUp", key="7", code="Digit7", windowsVirtualKeyCode=55)
        page.wait(lambda: page.js("return window.__keys.length === arguments[0] && window.__keys[arguments[0] - 1].length === 2",
                                  k + 1), "the key painted")
    return [end - start for start, end in page.js("return window.__keys")]


def regroup_ms(page, rounds):
    """255 different values (1 to 255) in descending order read as samples,
    then regrouped by the core in classes of width 1 centred on 0 and on 1
    in turn (255 classes each time), timed around the call: the session's
    whole chain, the figure's SVG included; and the same with the page's
    showing of the result (grid and figure)."""
    values = "\n".join(str(k) for k in range(255, 0, -1)) + "\n"
    page.set_memo(values)
    page.read_samples(column=1)
    rows = len(page.rows())
    # The page's clock ticks in 0.1 ms: each figure is a batch of 20 calls, divided.
    times = page.js("""const s = TovariPage.session, core = [], shown = [], batch = 20;
        for (let r = 0; r < arguments[0]; ++r) {
          let t = performance.now();
          for (let i = 0; i < batch; ++i) s.SetClasses('1', i % 2 ? '1' : '0');
          core.push((performance.now() - t) / batch);
          t = performance.now();
          for (let i = 0; i < batch; ++i) { s.SetClasses('1', i % 2 ? '1' : '0'); TovariPage.refresh(); }
          shown.push((performance.now() - t) / batch);
        }
        // For scale: the summary and the figure again without regrouping (a change of method).
        const method = [];
        for (let r = 0; r < arguments[0]; ++r) {
          const t = performance.now();
          for (let i = 0; i < batch; ++i) s.ChooseMethod(i % 2 ? 5 : 6);
          method.push((performance.now() - t) / batch);
        }
        return [core, shown, s.RowCount(), method];""", rounds)
    return rows, times


def drag_steps_ms(page, steps):
    """255 different values with one decimal read as samples, 動かして調べる
    on, the middle dot chosen by the keys, its move started (the press:
    the axis widens, so the whole figure is drawn and shown anew), then
    `steps` steps of that move (Shift + an arrow), each from the core's step
    until the browser has painted the page's showing of it (grid, figure,
    description), the next step after that paint; and the core's part of
    each, and the press's time until painted."""
    values = "\n".join("%d.%d" % (100 + k // 10, k % 10) for k in range(255, 0, -1)) + "\n"
    page.set_memo(values)
    page.read_samples(column=1)
    return page.driver.execute_async_script("""const done = arguments[arguments.length - 1], count = arguments[0];
        const s = TovariPage.session, painted = [], core = [];
        s.SetLiveMode(true);
        for (let k = 0; k < 128; ++k) s.FigureKey(0, false);
        TovariPage.refresh();
        let i = 0, press = 0;
        const step = () => {
          const t = performance.now();
          s.FigureKey(i % 2 ? 1 : 0, true);
          if (i > 0) core.push(performance.now() - t);
          TovariPage.refresh();
          requestAnimationFrame(() => setTimeout(() => {
            if (i === 0) press = performance.now() - t;
            else painted.push(performance.now() - t);
            if (++i <= count) { step(); return; }
            s.FigureKey(3, false);
            TovariPage.refresh();
            done([painted, core, press]);
          }, 0));
        };
        requestAnimationFrame(() => setTimeout(step, 0));""", steps)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("page")
    parser.add_argument("--rounds", type=int, default=15)
    args = parser.parse_args()
    page_url = "file://" + os.path.abspath(args.page)
    work = tempfile.mkdtemp(prefix="tovari-bench-")
    coreless = os.path.join(work, "tovari-without-core.html")
    write_coreless(args.page, coreless)
    coreless_url = "file://" + coreless

    p = Page()
    try:
        p.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": OBSERVER})
        # One warm-up of each: the file in the system's cache, the browser's code paths run once.
        navigate(p, page_url, "ready")
        navigate(p, coreless_url, "load")
        full, bare = [], []
        for _ in range(args.rounds):
            full.append(navigate(p, page_url, "ready"))
            bare.append(navigate(p, coreless_url, "load"))
        f, b = statistics.median(full), statistics.median(bare)
        print("first figure painted: median %.0f ms (%.0f to %.0f), %d runs" % (f, min(full), max(full), len(full)))
        print("page without the core painted: median %.0f ms (%.0f to %.0f), %d runs" % (b, min(bare), max(bare), len(bare)))
        print("ratio: %.2f (goal: at most 1.5) %s" % (f / b, "met" if f / b <= 1.5 else "NOT MET"))

        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "short-lines-1MiB.txt")
            write_lines(path, 1024 * 1024)
            opened, core, keys = [], [], []
            for _ in range(5):
                navigate(p, page_url, "ready")
                opened.append(open_file_ms(p, path)[0])
                keys += keystroke_ms(p, 5)
                core.append(core_decoding_ms(p, 1024 * 1024))
            o, c, k = statistics.median(opened), statistics.median(core), statistics.median(keys)
            print("1 MiB file opened and painted: median %.0f ms (%.0f to %.0f); the core's decoding %.1f ms: %.1f times"
                  " (goal: at most 10) %s" % (o, min(opened), max(opened), c, o / c, "met" if o <= 10 * c else "NOT MET"))
            print("a key typed at the end of the 1 MiB memo, painted: median %.1f ms (max %.1f), %d keys (goal: 50 ms) %s"
                  % (k, max(keys), len(keys), "met" if k <= 50 else "NOT MET"))

            path = os.path.join(folder, "short-lines-4MiB.txt")
            write_lines(path, 4 * 1024 * 1024)
            opened = []
            for _ in range(5):
                navigate(p, page_url, "ready")
                ms, memo = open_file_ms(p, path)
                opened.append(ms)
            print("4 MiB file (%d bytes, memo %d characters) opened and painted: median %.0f ms (%.0f to %.0f), %d runs"
                  " (goal: 1500 ms) %s" % (os.path.getsize(path), memo, statistics.median(opened), min(opened), max(opened),
                                           len(opened), "met" if statistics.median(opened) <= 1500 else "NOT MET"))
            # Where that time goes: the core's decoding of the same bytes, and the text area taking its text.
            parts = p.js(r"""const line = new TextEncoder().encode('123.45\t67.8\n'), n = Math.floor(4 * 1024 * 1024 / line.length);
                const bytes = new Uint8Array(n * line.length);
                for (let i = 0; i < n; ++i) bytes.set(line, i * line.length);
                const S = TovariPage.session, memo = document.getElementById('MemoHyouhon');
                let t = performance.now(); S.Open('short-lines-4MiB.txt', bytes); const text = S.MemoText();
                const core = performance.now() - t;
                memo.value = ''; memo.offsetHeight;
                t = performance.now(); memo.value = text; memo.offsetHeight; const area = performance.now() - t;
                return [core, area];""")
            print("  the core's decoding and memo text %.0f ms; for scale, a text area taking all of the text and laid"
                  " out %.0f ms (the memo's holds the lines round those on screen)" % tuple(parts))

        navigate(p, page_url, "ready")
        p.install_helpers()
        rows, (core, shown, classes, method) = regroup_ms(p, 15)
        print("255-row regrouping (%d rows read, %d classes): core median %.2f ms (max %.2f); with the grid and figure shown %.2f ms"
              % (rows, classes, statistics.median(core), max(core), statistics.median(shown)))
        print("  for scale, a change of method on those 255 rows (summary and figure again): %.2f ms"
              % statistics.median(method))
        navigate(p, page_url, "ready")
        p.install_helpers()
        drag, core, press = drag_steps_ms(p, 100)
        print("a drag step on 255 values, until the grid, the figure and the description are painted: median %.2f ms,"
              " worst %.2f ms of %d (budget 33 ms) %s; the core's part median %.2f ms"
              % (statistics.median(drag), max(drag), len(drag), "met" if max(drag) <= 33 else "NOT MET",
                 statistics.median(core)))
        print("  the press that starts the move (the axis widened: the whole figure shown anew), until painted: %.1f ms" % press)
        print("file size: %d bytes (%.2f MB)" % (os.path.getsize(args.page), os.path.getsize(args.page) / 1e6))
    finally:
        p.close()
        os.remove(coreless)
        os.rmdir(work)


if __name__ == "__main__":
    main()
