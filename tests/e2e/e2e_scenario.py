#!/usr/bin/env python3
"""One session with the real program on an X server, driven by real key presses.

Run by run_e2e.sh inside xvfb-run:  e2e_scenario.py PROGRAM [SCREENSHOT_OUT]

It checks what a person would see: the window title, Japanese captions drawn
as glyphs (not as empty boxes or nothing), the box plot and the histogram at
the places the window's layout gives them, the data-kind panel opening on
Ctrl+M, the box moving when another quartile method is chosen from the menu,
the figure lying down after "縦⇔横", the working window opened from the
表示 menu with the keys, a tool window of the main window lying on the
screen beside it or over its data memo (never over the table or the figure,
on the small screen too), and Ctrl+X ending the untyped program at once.
Sessions of their own read a CSV file's column, a CSV's column under a
heading of numbers that the user switches on with "1行目は見出し", and
full-width numbers typed into the memo; then Ctrl+X asks before the typing is lost (Escape keeps the
program running) and the program ends cleanly when told not to save.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# The window's client area and the figure area within it, in pixels.
CLIENT_W, CLIENT_H = 1077, 615
FIGURE_LEFT, FIGURE_W = 482, 595
TABLE_LEFT = 222  # the table pane, right of the data pane
# The figure's pixel origin is the centre of the figure area (integer halves).
ORIGIN_X, ORIGIN_Y = FIGURE_LEFT + FIGURE_W // 2, CLIENT_H // 2
AXIS_HALF = 0.8 * ORIGIN_Y  # half the drawn value axis
# Client regions that the popups of "計算方式(&E)" and "表示 (&V)" cover.
METHOD_MENU_REGION = (160, 10, 250, 120)
VIEW_MENU_REGION = (95, 10, 180, 100)

# Column 1 of the data the program starts with: the input of the figure.
START_DATA = [
    134.5, 126.3, 129.0, 123.9, 127.0, 137.8, 133.1, 130.8, 126.2, 129.2,
    125.9, 127.6, 129.9, 129.0, 131.9, 133.5, 123.9, 129.2, 130.6, 128.7,
    129.9, 125.9, 128.4, 130.5, 130.7, 129.0, 128.2, 125.5, 128.2, 129.5,
    129.9, 130.0, 126.6, 126.7, 129.2, 129.9, 134.3, 133.7, 132.0, 128.5,
    129.0, 130.0, 127.9, 126.1, 127.3, 129.4, 134.8,
]

# Column 2 of the same data: the second group that the comparison draws.
START_DATA2 = [
    75.6, 71.2, 75.6, 68.6, 72.3, 71.3, 71.4, 72.6, 71.0, 70.0, 70.2, 70.9,
    72.9, 70.5, 71.2, 72.0, 70.9, 71.9, 73.9, 70.9, 71.9, 69.0, 72.0, 71.9,
    76.8, 67.1, 71.6, 68.8, 72.1, 71.9, 70.3, 73.4, 68.4, 73.0, 72.1, 75.2,
    74.0, 72.9, 69.1, 69.8, 77.0, 71.7, 71.6, 68.3, 69.6, 68.9, 72.1,
]

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)
    return ok


# --- quartiles by the textbook definitions, independent of the program ---

def median(xs):
    n = len(xs)
    return xs[n // 2] if n % 2 else (xs[n // 2 - 1] + xs[n // 2]) / 2


def quartiles_halves(values):
    """Median of each half, the median itself left out when n is odd (method 6)."""
    xs = sorted(values)
    half = len(xs) // 2
    return median(xs[:half]), median(xs), median(xs[len(xs) - half:])


def quartiles_linear(values):
    """Linear interpolation at rank 1 + (n - 1)p (Hyndman & Fan type 7, method 1)."""
    xs = sorted(values)

    def at(p):
        h = (len(xs) - 1) * p
        lo = int(h)
        return xs[lo] + (h - lo) * (xs[min(lo + 1, len(xs) - 1)] - xs[lo])
    return at(0.25), at(0.5), at(0.75)


def axis_offset(value):
    """Pixels from the origin along the value axis, growing with the value."""
    lo, hi = min(START_DATA), max(START_DATA)
    return 2 * AXIS_HALF * (value - (lo + hi) / 2) / (hi - lo)


def comparison_offset(value):
    """Pixels from the origin along the comparison's common axis: from the
    least value of both columns to the greatest."""
    lo, hi = min(START_DATA2), max(START_DATA)
    return 2 * AXIS_HALF * (value - (lo + hi) / 2) / (hi - lo)


# --- screen access ---

def run(*args, timeout=20):
    return subprocess.run(args, check=True, capture_output=True, text=True, timeout=timeout).stdout


class Shot:
    """A screenshot as 8-bit grey levels, addressed in the window's client coordinates."""

    def __init__(self, path, client_left, client_top):
        pgm = subprocess.run(["convert", str(path), "-colorspace", "Gray", "-depth", "8", "pgm:-"],
                             check=True, capture_output=True, timeout=20).stdout
        fields, pos = [], 0
        while len(fields) < 4:  # magic, width, height, maximum
            while pgm[pos:pos + 1].isspace():
                pos += 1
            end = pos
            while not pgm[end:end + 1].isspace():
                end += 1
            fields.append(pgm[pos:end])
            pos = end
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = pgm[pos + 1:]
        self.left, self.top = client_left, client_top
        self.path = path

    def grey(self, x, y):
        sx, sy = self.left + x, self.top + y
        if not (0 <= sx < self.width and 0 <= sy < self.height):
            return 255
        return self.pixels[sy * self.width + sx]

    def dark(self, x, y):
        return self.grey(x, y) < 128

    def longest_run(self, points):
        best = run_len = 0
        for x, y in points:
            run_len = run_len + 1 if self.dark(x, y) else 0
            best = max(best, run_len)
        return best

    def long_runs_span(self, points, shortest=15):
        """(extent, first point) from the start of the first run of at least
        `shortest` dark pixels along `points` to the end of the last one: a
        line with a gap where an opaque label covers it counts whole."""
        points = list(points)
        first = last = None
        length = 0
        for i, p in enumerate(points + [None]):
            if p is not None and self.dark(*p):
                length += 1
                continue
            if length >= shortest:
                first = i - length if first is None else first
                last = i - 1
            length = 0
        if first is None:
            return 0, None
        return last - first + 1, points[first]

    def column_run(self, x, y0, y1):
        return self.longest_run((x, y) for y in range(y0, y1))

    def row_run(self, y, x0, x1):
        return self.longest_run((x, y) for x in range(x0, x1))

    def dark_rows(self, x, y0, y1):
        return [y for y in range(y0, y1) if self.dark(x, y)]

    def dark_columns(self, y, x0, x1):
        return [x for x in range(x0, x1) if self.dark(x, y)]

    def ink(self, x0, y0, x1, y1):
        """The dark pixels of a region, cropped to their bounding box."""
        points = [(x, y) for y in range(y0, y1) for x in range(x0, x1) if self.dark(x, y)]
        if not points:
            return frozenset()
        mx, my = min(p[0] for p in points), min(p[1] for p in points)
        return frozenset((x - mx, y - my) for x, y in points)

    def pixels_of(self, x0, y0, x1, y1):
        return [self.grey(x, y) for y in range(y0, y1) for x in range(x0, x1)]

    def differing_pixels(self, earlier, x0, y0, x1, y1):
        return sum(a != b for a, b in zip(earlier, self.pixels_of(x0, y0, x1, y1)))

    def share_of_white(self, x0, y0, x1, y1):
        total = (x1 - x0) * (y1 - y0)
        return sum(self.grey(x, y) == 255 for y in range(y0, y1) for x in range(x0, x1)) / total


class Session:
    def __init__(self, program, workdir):
        self.workdir = Path(workdir)
        self.log = open(self.workdir / "program.log", "w+")
        self.process = subprocess.Popen([program], stdout=self.log, stderr=subprocess.STDOUT)
        self.window = run("xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tovari$").split()[0]
        self.locate()
        self.shots = 0
        run("xdotool", "windowfocus", "--sync", self.window)

    def locate(self):
        """Where the window stands now: the program centres it on the screen
        once it is shown, so the place is read again for every screenshot."""
        geometry = dict(line.split("=") for line in run("xdotool", "getwindowgeometry", "--shell", self.window).split())
        self.x, self.y = int(geometry["X"]), int(geometry["Y"])
        self.width, self.height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
        # The menu bar takes the top of the window; the client area is the rest.
        # On a screen too small for the window, the program lays it out at
        # one smaller scale.
        self.scale = min(1.0, self.width / CLIENT_W)
        self.client_left, self.client_top = self.x, self.y + self.height - round(CLIENT_H * self.scale)

    def shot(self):
        self.locate()
        self.shots += 1
        path = self.workdir / f"shot{self.shots}.png"
        run("import", "-window", "root", str(path))
        return Shot(path, self.client_left, self.client_top)

    def wait_for(self, seen, timeout=10.0):
        """Screenshots until `seen` holds: the program answers at its own pace."""
        deadline = time.monotonic() + timeout
        while True:
            shot = self.shot()
            if seen(shot) or time.monotonic() > deadline:
                return shot

    def keys(self, *keys):
        for key in keys:
            run("xdotool", "key", "--clearmodifiers", key)

    def open_menu(self, key, region):
        """Presses a menu's Alt key and waits until its popup covers `region`,
        so that the next keys reach the menu and not the data memo."""
        before = self.shot().pixels_of(*region)
        self.keys(key)
        opened = self.wait_for(lambda s: s.differing_pixels(before, *region) > 500)
        check(opened.differing_pixels(before, *region) > 500, f"{key} opens its menu")

    def find_window(self, name, timeout=10):
        """The visible window of that title and its geometry, or None."""
        try:
            found = run("xdotool", "search", "--sync", "--onlyvisible", "--name", name, timeout=timeout).split()
        except subprocess.TimeoutExpired:
            return None
        geometry = dict(line.split("=") for line in run("xdotool", "getwindowgeometry", "--shell", found[0]).split())
        return {key: int(geometry[key]) for key in ("WINDOW", "X", "Y", "WIDTH", "HEIGHT")}

    def transient_for(self, window):
        """The window that `window` is transient for (WM_TRANSIENT_FOR), or None."""
        words = run("xprop", "-id", str(window), "WM_TRANSIENT_FOR").split()
        return int(words[-1], 16) if words and words[-1].startswith("0x") else None

    def screen_size(self):
        geometry = dict(line.split("=") for line in run("xdotool", "getdisplaygeometry", "--shell").split())
        return int(geometry["WIDTH"]), int(geometry["HEIGHT"])

    def save_region(self, shot, left, top, right, bottom, out):
        run("convert", str(shot.path), "-crop", f"{right - left}x{bottom - top}+{left}+{top}", "+repage",
            "-strip", f"PNG8:{out}")

    def save_window_view(self, shot, out):
        run("convert", str(shot.path), "-crop", f"{self.width}x{self.height}+{self.x}+{self.y}", "+repage",
            "-strip", f"PNG8:{out}")


# --- what the figure should look like ---

def box_edges_at(shot, quartile_set):
    """Rows of the box's lines in a column inside the box, against where the quartiles belong."""
    expected = [round(ORIGIN_Y + axis_offset(q)) for q in quartile_set]
    found = shot.dark_rows(ORIGIN_X + 130, 0, CLIENT_H)
    return expected, found


def rows_match(expected, found, slack=2):
    return len(found) >= len(expected) and all(any(abs(f - e) <= slack for f in found) for e in expected) \
        and all(any(abs(f - e) <= slack for e in expected) for f in found)


def upright_figure_drawn(shot, quartile_set):
    return rows_match(*box_edges_at(shot, quartile_set))


def check_upright_figure(shot, quartile_set, label):
    axis_len = round(2 * AXIS_HALF)
    base_x = ORIGIN_X - 240
    check(max(shot.column_run(x, 0, CLIENT_H) for x in range(base_x - 1, base_x + 2)) >= axis_len - 2,
          f"{label}: histogram base line, {axis_len} px long, 240 px left of the figure origin")
    top, bottom = (round(ORIGIN_Y + axis_offset(q)) for q in (quartile_set[0], quartile_set[2]))
    for side in (120, 180):
        # The quartile labels right of the box are written opaque and cover
        # the box's right side for a text height each.
        inked = max(len(shot.dark_rows(x, top, bottom + 1)) for x in range(ORIGIN_X + side - 1, ORIGIN_X + side + 2))
        check(inked >= 0.6 * (bottom + 1 - top),
              f"{label}: box side {side} px right of the origin from row {top} to {bottom} ({inked} px inked)")
    expected, found = box_edges_at(shot, quartile_set)
    check(rows_match(expected, found),
          f"{label}: box edges and median at rows {expected} (quartiles {quartile_set}), found {found}")
    longest_bar = max(shot.row_run(y, base_x, base_x + 120) for y in range(CLIENT_H))
    tallest = round(600 * max(START_DATA.count(v) for v in START_DATA) / len(START_DATA))
    check(abs(longest_bar - tallest) <= 2,
          f"{label}: longest histogram bar {longest_bar} px, expected {tallest} (600 x highest frequency / n)")
    check(shot.share_of_white(FIGURE_LEFT + 1, 1, CLIENT_W - 1, CLIENT_H - 1) > 0.9,
          f"{label}: the figure area is a white surface with a drawing on it")


def lying_figure_drawn(shot):
    return shot.row_run(ORIGIN_Y, FIGURE_LEFT, CLIENT_W) >= round(2 * AXIS_HALF) - 2


def check_lying_figure(shot, quartile_set):
    axis_len = round(2 * AXIS_HALF)
    check(max(shot.row_run(y, FIGURE_LEFT, CLIENT_W) for y in range(ORIGIN_Y - 1, ORIGIN_Y + 2)) >= axis_len - 2,
          f"lying: base line through the origin, {axis_len} px long")
    expected = [round(ORIGIN_X + axis_offset(q)) for q in quartile_set]
    found = shot.dark_columns(ORIGIN_Y + 130, FIGURE_LEFT, CLIENT_W)
    check(rows_match(expected, found), f"lying: box edges and median at columns {expected}, found {found}")
    left, right = (round(ORIGIN_X + axis_offset(q)) for q in (quartile_set[0], quartile_set[2]))
    for side in (120, 180):
        inked = max(len(shot.dark_columns(y, left, right + 1)) for y in range(ORIGIN_Y + side - 1, ORIGIN_Y + side + 2))
        check(inked >= 0.8 * (right + 1 - left),
              f"lying: box side {side} px below the origin from column {left} to {right} ({inked} px inked)")


def check_japanese_captions(shot):
    # The two pane captions hold three different kanji/kana each. Drawn as
    # glyphs they look nothing alike; drawn as empty boxes (a font without the
    # characters) their ink is the same three boxes.
    data_caption = shot.ink(1, 1, 221, 31)       # "データ"
    table_caption = shot.ink(223, 1, 481, 31)    # "分布表"
    check(len(data_caption) > 60 and len(table_caption) > 60,
          f"pane captions have ink ({len(data_caption)} and {len(table_caption)} dark pixels)")
    alike = len(data_caption & table_caption) / max(1, len(data_caption | table_caption))
    check(alike < 0.5, f"pane captions \"データ\" and \"分布表\" are different glyphs (overlap {alike:.2f})")
    # The grid heading: "  階級値", "度数" and " 順位 逆順" side by side.
    heading = shot.ink(225, 33, 470, 50)
    check(len(heading) > 150, f"grid heading has ink ({len(heading)} dark pixels)")


def comparison_boxes(shot, lying, quartile_sets):
    """For each column's quartiles: the box's two sides, as the extent of the
    dark runs across the plot at the pixel of Q1 and of Q3 (one pixel of
    slack; the "＋" at the mean may cover the middle of a side), and where
    across the plot they start."""
    boxes = []
    for q1, _, q3 in quartile_sets:
        sides = []
        for q in (q1, q3):
            along = round((ORIGIN_X if lying else ORIGIN_Y) + comparison_offset(q))
            runs = []
            for a in range(along - 1, along + 2):
                if lying:
                    length, start = shot.long_runs_span((a, y) for y in range(CLIENT_H))
                else:
                    length, start = shot.long_runs_span((x, a) for x in range(FIGURE_LEFT, CLIENT_W))
                runs.append((length, (start[1] if lying else start[0]) if start else -1))
            sides.append(max(runs))
        boxes.append(sides)
    return boxes


def comparison_drawn(shot, lying, quartile_sets):
    boxes = comparison_boxes(shot, lying, quartile_sets)
    # Box sides 61 pixels long (the figure's box width), the first column's
    # box before the second's across the plot.
    return all(55 <= length <= 70 for sides in boxes for length, _ in sides) \
        and boxes[0][0][1] + 60 <= boxes[1][0][1]


def check_comparison(shot, lying, quartile_sets, label):
    boxes = comparison_boxes(shot, lying, quartile_sets)
    for k, sides in enumerate(boxes):
        for (length, start), name in zip(sides, ("Q1", "Q3")):
            check(55 <= length <= 70, f"{label}: column {k + 1}'s box side at {name} is {length} px long (61 expected)")
    check(boxes[0][0][1] + 60 <= boxes[1][0][1],
          f"{label}: column 1's box before column 2's across the plot ({boxes[0][0][1]} and {boxes[1][0][1]})")
def tovari_windows():
    """Ids of the visible top-level windows named Tovari: the main window and its boxes."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tovari$"],
                           capture_output=True, text=True, timeout=20).stdout.split()
    return found


def wait_until(condition, timeout=10.0):
    deadline = time.monotonic() + timeout
    while not condition() and time.monotonic() < deadline:
        time.sleep(0.1)
    return condition()


def check_unsaved_question(session):
    """Ctrl+X on a typed memo: the program asks before the typing is lost,
    and Escape keeps it running."""
    windows = len(tovari_windows())
    session.keys("ctrl+x")
    asked = wait_until(lambda: len(tovari_windows()) == windows + 1)
    check(asked, "Ctrl+X after typing asks before the data are lost")
    if not asked:
        return
    question = session.shot()
    # TOVARI_E2E_SHOTS=DIR keeps the view of the question for a person to look at.
    if os.environ.get("TOVARI_E2E_SHOTS"):
        shutil.copy(question.path, Path(os.environ["TOVARI_E2E_SHOTS"]) / "unsaved-question.png")
    check(session.process.poll() is None, "the program waits for the answer")
    session.keys("Escape")
    check(wait_until(lambda: len(tovari_windows()) == windows), "Escape closes the question")
    time.sleep(0.5)
    check(session.process.poll() is None, "after Escape the program keeps running")
    # Without a window manager the closed box hands the keyboard to nobody.
    run("xdotool", "windowfocus", "--sync", session.window)


def end_without_saving(session):
    """Ctrl+X on the typed memo asks again; "保存しない(&N)" ends the program."""
    windows = len(tovari_windows())
    session.keys("ctrl+x")
    check(wait_until(lambda: len(tovari_windows()) == windows + 1), "Ctrl+X asks again")
    session.keys("n")


def data_kind_panel_shown(shot):
    # The panel's face is the window colour, where the data memo was white.
    return shot.share_of_white(4, 522, 218, 612) < 0.3


# --- spreadsheet data, in a session of its own ---

CLASS_LIST_CSV = ("番号,氏名,国語,数学\r\n1,山田,78,65\r\n2,\"佐藤, 花子\",82,70\r\n3,鈴木,,80\r\n"
                  "4,高橋,90,72\r\n5,田中,66,欠席\r\n6,伊藤,71,58\r\n7,渡辺,85,91\r\n8,中村,59,64\r\n"
                  "9,小林,94,88\r\n10,加藤,77,69\r\n,,,\r\n,,,\r\n")
JAPANESE_SCORES = [78, 82, 90, 66, 71, 85, 59, 94, 77]  # column 3, 鈴木's empty cell left out
# Client points of the data-kind panel at the foot of the data pane.
SAMPLES_RADIO = (118, 530)        # "標本" while the panel asks the kind
HEADING_BOX = (60, 561)           # "1行目は見出し" under the kind, while the names are not shown
HEADING_MARK_REGION = (10, 550, 32, 572)  # its check mark
RUN_BUTTON = (179, 595)           # "実行"
NAMES_COMBO_REGION = (10, 546, 210, 568)  # the drop-down of column names above the spin edit


def box_rows(shot, values):
    """Rows of the box's lines against the quartiles (method 6) of `values` drawn from their extremes."""
    lo, hi = min(values), max(values)
    expected = [round(ORIGIN_Y + 2 * AXIS_HALF * (q - (lo + hi) / 2) / (hi - lo)) for q in quartiles_halves(values)]
    return expected, shot.dark_rows(ORIGIN_X + 130, 0, CLIENT_H)


def click_client(session, point):
    run("xdotool", "mousemove", str(session.client_left + point[0]), str(session.client_top + point[1]), "click", "1")


def open_through_dialog(session, workdir, name, text):
    """Writes `text` in CP932 as the file `name` and opens it through the real
    open dialog once the start-up figure shows; the view once the panel asks."""
    path = Path(workdir) / name
    path.write_bytes(text.encode("cp932"))
    session.wait_for(lambda s: upright_figure_drawn(s, quartiles_halves(START_DATA)))
    session.keys("ctrl+o")
    dialog = run("xdotool", "search", "--sync", "--onlyvisible", "--name", "標本を読み込む").split()[0]
    run("xdotool", "windowfocus", "--sync", dialog)
    run("xdotool", "type", "--delay", "20", str(path))
    session.keys("Return")
    return session.wait_for(data_kind_panel_shown)


def check_spreadsheet_session(program, workdir):
    session = Session(program, workdir)
    try:
        opened = open_through_dialog(session, workdir, "marks.csv", CLASS_LIST_CSV)
        check(data_kind_panel_shown(opened), "a CSV file opened through the file dialog asks for the data kind")

        run("xdotool", "windowfocus", "--sync", session.window)
        before = session.shot().pixels_of(*NAMES_COMBO_REGION)
        click_client(session, SAMPLES_RADIO)
        named = session.wait_for(lambda s: len(s.ink(*NAMES_COMBO_REGION)) > 80)
        check(len(named.ink(*NAMES_COMBO_REGION)) > 80 and named.differing_pixels(before, *NAMES_COMBO_REGION) > 80,
              "choosing 標本 shows the column names above the spin edit")
        # Open the drop-down, go down from "1 番号" to "3 国語", take it, run.
        click_client(session, ((NAMES_COMBO_REGION[0] + NAMES_COMBO_REGION[2]) // 2, NAMES_COMBO_REGION[1] + 10))
        time.sleep(0.5)
        session.keys("Down", "Down", "Return")
        picked = session.wait_for(lambda s: s.differing_pixels(named.pixels_of(*NAMES_COMBO_REGION),
                                                               *NAMES_COMBO_REGION) > 30)
        check(picked.differing_pixels(named.pixels_of(*NAMES_COMBO_REGION), *NAMES_COMBO_REGION) > 30,
              "picking 3 国語 in the drop-down changes the name shown")
        click_client(session, RUN_BUTTON)
        shot = session.wait_for(lambda s: rows_match(*box_rows(s, JAPANESE_SCORES)))
        expected, found = box_rows(shot, JAPANESE_SCORES)
        check(rows_match(expected, found),
              f"column 国語 of the CSV: box edges and median at rows {expected}, found {found}")

    finally:
        close_session(session, workdir, "tovari-e2e-sheet-failed-")


# Scores under a heading of years: the heading reads as data until the user
# says otherwise.
YEARS_CSV = ("2022,2023\r\n61,70\r\n72,64\r\n58,81\r\n90,77\r\n66,92\r\n75,59\r\n83,68\r\n"
             "70,85\r\n64,73\r\n")
SCORES_2023 = [70, 64, 81, 77, 92, 59, 68, 85, 73]


def keep_shot(shot, name):
    """TOVARI_E2E_SHOTS=DIR keeps a view for a person to look at."""
    if os.environ.get("TOVARI_E2E_SHOTS"):
        shutil.copy(shot.path, Path(os.environ["TOVARI_E2E_SHOTS"]) / name)


def check_numeric_heading_session(program, workdir):
    """A CSV whose heading is numbers: "1行目は見出し" is off, a click turns it
    on, "標本" offers the years by name, and "2 2023" gives its box."""
    session = Session(program, workdir)
    try:
        opened = open_through_dialog(session, workdir, "years.csv", YEARS_CSV)
        check(data_kind_panel_shown(opened), "the CSV of years asks for the data kind")
        caption = opened.ink(34, 551, 150, 571)
        check(len(caption) > 60, f"the caption 1行目は見出し is drawn under the kind ({len(caption)} dark pixels)")
        keep_shot(opened, "heading-box-off.png")

        run("xdotool", "windowfocus", "--sync", session.window)
        click_client(session, HEADING_BOX)
        checked = session.wait_for(lambda s: s.differing_pixels(opened.pixels_of(*HEADING_MARK_REGION),
                                                                *HEADING_MARK_REGION) > 10)
        check(checked.differing_pixels(opened.pixels_of(*HEADING_MARK_REGION), *HEADING_MARK_REGION) > 10,
              "a click on 1行目は見出し checks it")
        click_client(session, SAMPLES_RADIO)
        named = session.wait_for(lambda s: len(s.ink(*NAMES_COMBO_REGION)) > 80)
        check(len(named.ink(*NAMES_COMBO_REGION)) > 80, "with the heading on, 標本 offers the years by name")
        keep_shot(named, "heading-box-on-names.png")
        click_client(session, ((NAMES_COMBO_REGION[0] + NAMES_COMBO_REGION[2]) // 2, NAMES_COMBO_REGION[1] + 10))
        time.sleep(0.5)
        session.keys("Down", "Return")
        session.wait_for(lambda s: s.differing_pixels(named.pixels_of(*NAMES_COMBO_REGION), *NAMES_COMBO_REGION) > 30)
        click_client(session, RUN_BUTTON)
        shot = session.wait_for(lambda s: rows_match(*box_rows(s, SCORES_2023)))
        expected, found = box_rows(shot, SCORES_2023)
        check(rows_match(expected, found),
              f"column 2023 under the heading: box edges and median at rows {expected}, found {found}")
        keep_shot(shot, "heading-2023-figure.png")
    finally:
        close_session(session, workdir, "tovari-e2e-heading-failed-")


def check_ends(session, what):
    """The program ends within 5 s of `what`, with exit code 0."""
    try:
        code = session.process.wait(timeout=5)
        check(code == 0, f"{what} ends the program with exit code 0 (got {code})")
    except subprocess.TimeoutExpired:
        check(False, f"{what} ends the program within 5 s")


def close_session(session, workdir, keep_prefix):
    """Ends the program if it still runs; after a failure keeps the screenshots."""
    if session.process.poll() is None:
        session.process.kill()
        session.process.wait()
    if failures:
        keep = Path(tempfile.mkdtemp(prefix=keep_prefix))
        for png in Path(workdir).glob("shot*.png"):
            png.rename(keep / png.name)
        print(f"screenshots kept in {keep}")
    session.log.close()


# --- full-width input, in a session of its own ---

# Lines as a Japanese input method commits them: full-width digits and full
# stop, the minus sign U+2212, and an ideographic space between two entries.
FULL_WIDTH_LINES = ["１２．５\u3000７", "８", "３０．２５", "\u2212５", "２０", "１５．５", "２５", "１０", "１８"]
FULL_WIDTH_COLUMN = [12.5, 8, 30.25, -5, 20, 15.5, 25, 10, 18]  # the first entries, read as numbers


def keysym(char):
    return f"U{ord(char):04X}"


def map_spare_keys(chars):
    """Gives each character a keycode of its own that the keyboard leaves
    unused, once, before any typing: a key whose meaning changed while keys
    were being pressed could reach the program as another character."""
    spare = [int(line.split()[1]) for line in run("xmodmap", "-pke").splitlines()
             if line.partition("=")[2].strip() == "" and int(line.split()[1]) > 8]
    if not check(len(spare) >= len(chars), f"{len(chars)} spare keycodes for the full-width characters"):
        return False
    for code, char in zip(spare, sorted(chars)):
        run("xmodmap", "-e", f"keycode {code} = {keysym(char)}")
    mapped = run("xmodmap", "-pke")
    return check(all(f" {keysym(char)}" in mapped for char in chars), "the full-width characters are on keys")


def type_lines(lines):
    keys = []
    for line in lines:
        keys += [keysym(char) for char in line] + ["Return"]
    run("xdotool", "key", "--delay", "40", *keys, timeout=60)


def check_full_width_session(program, workdir):
    """New, the full-width lines typed into the memo, 標本 and 実行: the box
    stands at the quartiles of the numbers they mean. Then Ctrl+X asks."""
    session = Session(program, workdir)
    try:
        session.wait_for(lambda s: upright_figure_drawn(s, quartiles_halves(START_DATA)))
        if not map_spare_keys(set("".join(FULL_WIDTH_LINES))):
            return
        session.keys("ctrl+n")
        session.wait_for(data_kind_panel_shown)
        click_client(session, (100, 100))
        type_lines(FULL_WIDTH_LINES)
        click_client(session, SAMPLES_RADIO)
        time.sleep(0.5)
        click_client(session, RUN_BUTTON)
        shot = session.wait_for(lambda s: rows_match(*box_rows(s, FULL_WIDTH_COLUMN)))
        expected, found = box_rows(shot, FULL_WIDTH_COLUMN)
        check(rows_match(expected, found),
              f"the typed full-width column: box edges and median at rows {expected}, found {found}")
        run("xdotool", "windowfocus", "--sync", session.window)
        check_unsaved_question(session)
        end_without_saving(session)
        check_ends(session, "保存しない")
    finally:
        close_session(session, workdir, "tovari-e2e-full-width-failed-")


def check_working_window(session, screenshot_out):
    """表示 → 計算の過程を表示 (the seventh item: six times Down from the
    first, the separator passed over) shows the working in a window of its
    own."""
    session.open_menu("alt+v", VIEW_MENU_REGION)
    session.keys(*["Down"] * 6, "Return")
    working = session.find_window("^計算の過程$")
    if not check(working is not None, "表示, six times Down, Enter opens the window 計算の過程"):
        return
    left, top = working["X"], working["Y"]
    right, bottom = left + working["WIDTH"], top + working["HEIGHT"]
    check(session.transient_for(working["WINDOW"]) == int(session.window),
          "the working window is transient for the main window")
    screen_w, screen_h = session.screen_size()
    check(0 <= left and 0 <= top and right <= screen_w and bottom <= screen_h,
          f"the working window ({left},{top})-({right},{bottom}) lies on the {screen_w}x{screen_h} screen")
    main_right, main_bottom = session.x + session.width, session.y + session.height
    overlaps_main = left < main_right and session.x < right and top < main_bottom and session.y < bottom
    table_left = session.client_left + round(TABLE_LEFT * session.scale)
    figure_left = session.client_left + round(FIGURE_LEFT * session.scale)
    check(not overlaps_main or right <= table_left,
          f"the working window is beside the main window or over its data memo "
          f"(right edge {right}, table from {table_left}, figure from {figure_left})")
    # The text is drawn: dark glyphs on the window's white page.
    shot = session.wait_for(lambda s: len(s.ink(left - s.left + 4, top - s.top + 4,
                                                   right - s.left - 20, top - s.top + 120)) > 800)
    inked = len(shot.ink(left - shot.left + 4, top - shot.top + 4, right - shot.left - 20, top - shot.top + 120))
    check(inked > 800, f"the working's first lines are drawn ({inked} dark pixels)")
    if screenshot_out:
        out = str(Path(screenshot_out).with_name("working.png"))
        session.save_region(shot, min(left, session.x), min(top, session.y), max(right, main_right),
                            max(bottom, main_bottom), out)
        print(f"wrote {out}")


def check_small_screen(session, quartile_set, screenshot_out):
    """On a screen smaller than the window: the whole window on the screen,
    at one scale, with the box plot and histogram drawn where the scaled
    layout puts them."""
    screen_w, screen_h = session.screen_size()
    scale = session.scale
    check(scale < 1, f"the window is laid out smaller on a {screen_w}x{screen_h} screen (scale {scale:.3f})")
    check(session.x >= 0 and session.y >= 0 and session.x + session.width <= screen_w
          and session.y + session.height <= screen_h,
          f"the window ({session.x},{session.y}) {session.width}x{session.height} lies inside the screen")
    column = round((ORIGIN_X + 130) * scale)
    expected = [round((ORIGIN_Y + axis_offset(q)) * scale) for q in quartile_set]

    def box_drawn(shot):
        return rows_match(expected, shot.dark_rows(column, 0, round(CLIENT_H * scale)), slack=3)
    shot = session.wait_for(box_drawn)
    check(box_drawn(shot), f"box edges and median at rows {expected} of the scaled figure, "
          f"found {shot.dark_rows(column, 0, round(CLIENT_H * scale))}")
    base_x = round((ORIGIN_X - 240) * scale)
    axis_len = round(2 * AXIS_HALF * scale)
    run_len = max(shot.column_run(x, 0, round(CLIENT_H * scale)) for x in range(base_x - 2, base_x + 3))
    check(run_len >= axis_len - 3, f"histogram base line {run_len} px long (expected {axis_len})")
    data_caption = shot.ink(1, 1, round(221 * scale), round(31 * scale))
    check(len(data_caption) > 40, f"the pane caption \"データ\" is drawn ({len(data_caption)} dark pixels)")
    if screenshot_out:
        out = str(Path(screenshot_out).with_name(f"screenshot-{screen_w}x{screen_h}.png"))
        session.save_window_view(shot, out)
        print(f"wrote {out}")


def full_scenario(session, method6, method1, screenshot_out):
    """The whole session on a screen that holds the window at its exact pixels."""
    check(session.width == CLIENT_W, f"window is {CLIENT_W} px wide (found {session.width})")

    start = session.wait_for(lambda s: upright_figure_drawn(s, method6))
    check_japanese_captions(start)
    check_upright_figure(start, method6, "start-up, method 6")
    check(not data_kind_panel_shown(start), "data-kind panel hidden at start")
    if screenshot_out:
        session.save_window_view(start, screenshot_out)
        print(f"wrote {screenshot_out}")

    session.keys("ctrl+m")
    shot = session.wait_for(data_kind_panel_shown)
    check(data_kind_panel_shown(shot), "Ctrl+M shows the data-kind panel")

    session.open_menu("alt+e", METHOD_MENU_REGION)
    session.keys("1")
    shot = session.wait_for(lambda s: upright_figure_drawn(s, method1))
    check_upright_figure(shot, method1, "after Alt+E 1, method 1")

    session.open_menu("alt+v", VIEW_MENU_REGION)
    session.keys("Down", "Down", "Return")  # 昇順⇔降順, 階級変更, 縦⇔横
    shot = session.wait_for(lying_figure_drawn)
    check_lying_figure(shot, method1)

    # 表示 → 標本を並べる by its access letter: both columns on one axis.
    columns1 = [method1, quartiles_linear(START_DATA2)]
    session.open_menu("alt+v", VIEW_MENU_REGION)
    session.keys("g")
    shot = session.wait_for(lambda s: comparison_drawn(s, True, columns1))
    check_comparison(shot, True, columns1, "comparison lying")

    # 縦⇔横 keeps the comparison and stands it up.
    session.open_menu("alt+v", VIEW_MENU_REGION)
    session.keys("Down", "Down", "Return")
    shot = session.wait_for(lambda s: comparison_drawn(s, False, columns1))
    check_comparison(shot, False, columns1, "comparison upright")
    if screenshot_out:
        compare_out = str(Path(screenshot_out).with_name("comparison.png"))
        session.save_window_view(shot, compare_out)
        print(f"wrote {compare_out}")

    check_working_window(session, screenshot_out)

    # The working window does not take the keyboard; focus the main
    # window all the same, as a user would click it. Nothing was typed into
    # the memo, so Ctrl+X ends the program at once.
    run("xdotool", "windowfocus", "--sync", session.window)
    session.keys("ctrl+x")


def main():
    program = sys.argv[1]
    screenshot_out = sys.argv[2] if len(sys.argv) > 2 else ""
    method6 = quartiles_halves(START_DATA)
    method1 = quartiles_linear(START_DATA)

    small_screen = False
    with tempfile.TemporaryDirectory(prefix="tovari-e2e-") as workdir:
        session = Session(program, workdir)
        try:
            check(run("xdotool", "getwindowname", session.window).strip() == "Tovari", "window title is Tovari")
            small_screen = session.width < CLIENT_W
            if small_screen:
                check_small_screen(session, method6, screenshot_out)
                check_working_window(session, "")
                run("xdotool", "windowfocus", "--sync", session.window)
                session.keys("ctrl+x")
            else:
                full_scenario(session, method6, method1, screenshot_out)
            check_ends(session, "Ctrl+X")
        finally:
            if session.process.poll() is None:
                session.process.kill()
                session.process.wait()
            if failures:
                session.log.seek(0)
                print("program output:\n" + session.log.read())
                keep = Path(tempfile.mkdtemp(prefix="tovari-e2e-failed-"))
                for png in Path(workdir).glob("shot*.png"):
                    png.rename(keep / png.name)
                print(f"screenshots kept in {keep}")
            session.log.close()

    # The spreadsheet session measures the panel and the box at the window's
    # exact pixels; the small screen run checks the scaled layout above.
    if not small_screen:
        with tempfile.TemporaryDirectory(prefix="tovari-e2e-sheet-") as workdir:
            check_spreadsheet_session(program, workdir)
        with tempfile.TemporaryDirectory(prefix="tovari-e2e-heading-") as workdir:
            check_numeric_heading_session(program, workdir)
        with tempfile.TemporaryDirectory(prefix="tovari-e2e-full-width-") as workdir:
            check_full_width_session(program, workdir)

    if failures:
        print(f"{len(failures)} check(s) failed")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
