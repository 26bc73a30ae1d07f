"""The page of the web edition (build-web/tovari.html) in headless Chromium
on file://, driven as a user drives it, and held against the shared table
of cases and against what the desktop build answers for the same file and
commands. Run by ctest, a feature per entry (web_page_<feature>,
page_tests.py); the page's ids are those of web/PAGE.md."""
import base64
import os
import struct
import subprocess
import tempfile
import unittest

import shared_cases
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select
from webpage import SOURCE_DIR, Page, PageCase, desktop_answers, page_url

CASES = shared_cases.all_cases()
BUILT_IN = CASES["built-in column 1, method 6, ascending"].memo
STARTUP_SVG = open(os.path.join(SOURCE_DIR, "tests", "plot", "data", "startup-figure.svg"), "rb").read()


def expected_description(case):
    """The figure's description for a case, put together from the case's
    summary values and table rows as the figure labels numbers."""
    total = case.total()
    summary = case.summary()
    f = shared_cases.fixed2
    # The summary counts ranks from row 1: descending, its Q1 is the upper
    # quartile, and 第1四分位数 names the lower one in either order.
    lower, upper = (summary[4][1], summary[2][1]) if case.descending else (summary[2][1], summary[4][1])
    text = "データの大きさ %d、計算方式%d。第1四分位数 %s、中央値 %s、第3四分位数 %s。ひげの端 %s と %s。" % (
        total, case.method, f(lower), f(summary[3][1]), f(upper), f(summary[1][1]), f(summary[5][1]))
    outliers = []
    for i, row in enumerate(case.rows(), start=1):
        value, frequency = row.split()[:2]
        if (i < summary[1][0] or i > summary[5][0]) and int(frequency) > 0:
            outliers.append(value)
    return text + ("外れ値 " + "、".join(outliers) + "。" if outliers else "外れ値なし。")


class PageTest(PageCase):
    """The page against the desktop's answers."""

    def assertFigure(self, answers):
        """The figure on the page is the desktop's figure, element for element."""
        self.assertEqual(self.page.figure_svg(), self.page.svg_shape(answers["svg"]))
        self.assertEqual(self.page.description(), answers["description"])

    def assertShows(self, answers):
        self.assertEqual(self.page.rows(), answers["rows"])
        self.assertFigure(answers)


class StartUp(PageTest):
    def test_the_built_in_data_their_table_and_figure(self):
        p = self.page
        case = CASES["built-in column 1, method 6, ascending"]
        self.assertEqual(p.js("return document.getElementById('MemoHyouhon').value"), BUILT_IN.decode("ascii"))
        self.assertEqual(p.headings(), ["  階級値", "度数", " 順位 逆順"])
        self.assertEqual(p.rows(), case.rows())
        self.assertEqual(p.description(), expected_description(case))
        self.assertEqual(p.figure_svg(), p.svg_shape(STARTUP_SVG.decode("utf-8")))
        self.assertEqual(p.element("MyImage").get_attribute("aria-label"), "箱ひげ図")
        self.assertEqual(p.element("MenuH6").get_attribute("aria-checked"), "true")
        for hidden in ("PanelColumn", "PanelKaikyuu", "PanelPicture", "WorkingWindow", "MemoHyouji", "MemoHoushiki"):
            self.assertFalse(p.shown(hidden), hidden)
        self.assertIsNone(p.message())

    def test_every_control_has_an_accessible_name(self):
        # Those of a closed box get their captions when it asks.
        unnamed = self.page.js("""return Array.from(document.querySelectorAll(
                'button, input:not([type=file]), select, textarea, [role=menuitem], [role=menuitemradio], [role=menuitemcheckbox]'))
            .filter(e => !e.closest('dialog:not([open])'))
            .filter(e => !(e.getAttribute('aria-label') || e.labels && e.labels.length || e.textContent.trim()
                           || e.getAttribute('aria-labelledby') || e.title))
            .map(e => e.id || e.outerHTML.slice(0, 80))""")
        self.assertEqual(unnamed, [])

    def test_the_menus_show_only_the_shortcuts_a_page_takes(self):
        # Ctrl+N, Ctrl+W and Ctrl+T stay the browser's, Ctrl+Shift+C opens its tools.
        shown = self.page.js("""return Array.from(document.querySelectorAll('#MainMenu .menu-list button'))
            .filter(b => b.querySelector('.key'))
            .map(b => [b.id, b.querySelector('.key').textContent, b.getAttribute('aria-keyshortcuts')])""")
        self.assertEqual(shown, [["MenuOpen", "Ctrl+O", "Control+O"], ["MenuMove", "Ctrl+M", "Control+M"],
                                 ["MenuSave", "Ctrl+S", "Control+S"], ["MenuBmp", "Ctrl+B", "Control+B"],
                                 ["MenuPrint", "Ctrl+P", "Control+P"]])

    def test_the_menus_are_the_cores_table(self):
        """Every entry the core gives the page, in its menu and order, with its
        caption, its kind of item and its key; nothing else in the bar."""
        p = self.page
        shown = p.js("""return Array.from(document.querySelectorAll('#MainMenu .menu')).flatMap(menu => {
            const title = menu.querySelector(':scope > button');
            const items = Array.from(menu.querySelector('.menu-list').children).map(e => e.localName === 'hr'
                ? ['-'] : [e.id, e.querySelector('span').textContent, e.getAttribute('role'),
                           e.querySelector('.key') ? e.querySelector('.key').textContent : '']);
            return [[title.id, title.textContent]].concat(items);
        })""")
        table = p.js("""return TovariPage.module.MenuEntries().map(e => e.menu === '' ? [e.name, e.caption]
            : e.caption === '-' ? ['-'] : [e.name, e.caption,
              {radio: 'menuitemradio', box: 'menuitemcheckbox'}[e.check] || 'menuitem', e.shortcut])""")
        self.assertEqual(shown, table)
        self.assertIn(["MenuH6", "方式6", "menuitemradio", ""], shown)
        self.assertIn(["MenuKyoukai", "境界上の値を外れ値にする", "menuitemcheckbox", ""], shown)
        self.assertNotIn("MenuExit", [row[0] for row in shown])

    def test_each_box_is_named_and_read_out_when_it_asks(self):
        """A screen reader names the open box as the desktop titles its boxes
        (the program's name) and reads its text as the box's description."""
        p = self.page
        refused = desktop_answers(BUILT_IN, "range", "125", "135.5")["messages"]

        def message():
            p.menu("MenuView", "MenuPicture")
            p.type_into("EditMin", "125")
            p.type_into("EditMax", "135.5")
            p.click("ButtonPicture")
            return "MessageText", refused[0]

        def question():
            p.set_memo("10\n20\n")
            p.menu("MenuFile", "MenuNew")
            return "QuestionText", desktop_answers(BUILT_IN)["replaceQuestion"][0]

        for box, ask in (("MessageBox", message), ("QuestionBox", question)):
            with self.subTest(box=box):
                p.open()
                text_id, text = ask()
                self.assertTrue(p.js("return document.getElementById(arguments[0]).open", box))
                self.assertEqual(p.text(text_id), text)
                self.assertTrue(text)
                nodes = p.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
                dialogs = [n for n in nodes if n.get("role", {}).get("value") == "dialog" and not n.get("ignored")]
                self.assertEqual([(n.get("name", {}).get("value"), n.get("description", {}).get("value"))
                                  for n in dialogs], [(p.js("return document.title"), text)])
                self.assertEqual(p.js("return document.title"), "Tovari")


class SharedCases(PageTest):
    """Cases of the shared table, typed into the page's memo and read with
    the case's column, method, order and classes: the grid shows the case's
    table text, the figure's description its summary, the message box its error."""

    NAMES = [
        "built-in column 2, method 3, descending",
        "built-in column 1, method 1, ascending",
        "tens5, method 2",
        "tens8, method 5",
        "outlier30, method 6, descending",
        "fence12.6, method 6, ascending",
        "built-in column 1, classes 5 0, ascending",
        "built-in column 1, classes -5 0, descending",
        "built-in column 1, classes 0 0, ascending",
        "tenths, classes 0.1 0.05",
        "distribution table, method 1",
        "distribution table, classes 20 5",
        "numbers as written, method 1",
        "a word among the numbers",
        "a class width that is no number",
    ]

    def run_case(self, case):
        p = self.page
        if case.method != 6:
            p.menu("MenuHoushiki", "MenuH%d" % case.method)
        p.set_memo(case.memo.decode("utf-8"))
        if case.column == 0:
            p.read_table()
        else:
            p.read_samples(column=case.column)
        if case.descending and p.message() is None:
            p.menu("MenuView", "MenuOrder")
        if case.classes and p.message() is None:
            p.regroup(*case.classes)

    def test_cases(self):
        for name in self.NAMES:
            case = CASES[name]
            with self.subTest(case=name):
                self.page.open()
                self.run_case(case)
                if case.error() is not None:
                    # The error box ends the core's message with a full stop, as the desktop's does.
                    self.assertEqual(self.page.message(), case.error() + ".")
                    continue
                self.assertIsNone(self.page.message())
                self.assertEqual(self.page.rows(), case.rows())
                self.assertEqual(self.page.description(), expected_description(case))


class Commands(PageTest):
    def test_typed_data_and_the_question_before_they_are_lost(self):
        p = self.page
        p.menu("MenuFile", "MenuNew")
        self.assertEqual(p.js("return document.getElementById('MemoHyouhon').value"), "")
        self.assertEqual(p.rows(), [])
        p.element("MemoHyouhon").send_keys("10\n20\n30\n40\n50\n")
        p.read_samples(column=1)
        case = CASES["tens5, method 6"]
        self.assertEqual(p.rows(), case.rows())
        self.assertEqual(p.description(), expected_description(case))
        self.assertFigure(desktop_answers(b"10\n20\n30\n40\n50\n", "column", 1))

        p.menu("MenuFile", "MenuNew")
        self.assertTrue(p.js("return document.getElementById('QuestionBox').open"))
        self.assertEqual([p.text(b) for b in ("QuestionSave", "QuestionDiscard", "QuestionCancel")],
                         ["保存する(S)", "保存しない(N)", "キャンセル"])
        question = desktop_answers(BUILT_IN)["replaceQuestion"]
        self.assertEqual([p.text(b) for b in ("QuestionText", "QuestionSave", "QuestionDiscard", "QuestionCancel")],
                         question)
        p.click("QuestionCancel")
        self.assertEqual(p.js("return document.getElementById('MemoHyouhon').value"), "10\n20\n30\n40\n50\n")
        self.assertEqual(p.rows(), case.rows())
        p.menu("MenuFile", "MenuNew")
        p.click("QuestionDiscard")
        self.assertEqual(p.js("return document.getElementById('MemoHyouhon').value"), "")

    def test_the_question_names_the_table_edited_by_hand(self):
        """As on the desktop: cells of the table edited by hand are typed data;
        新規作成 and leaving the page ask first, and 保存する saves the table
        as it stands before the table is emptied."""
        p = self.page
        answers = desktop_answers(BUILT_IN)
        rows = CASES["built-in column 1, method 6, ascending"].rows()

        def edit_first_cell(text):
            cell = p.driver.find_element("css selector", "#StringGridData tbody tr td")
            cell.click()
            p.js("const c = arguments[0]; c.textContent = arguments[1];"
                 "c.dispatchEvent(new InputEvent('input', {bubbles: true, inputType: 'insertText'}))", cell, text)

        def leaving_asks():
            return not p.js("return window.dispatchEvent(new Event('beforeunload', {cancelable: true}))")

        self.assertFalse(leaving_asks())
        edit_first_cell("  123.95")
        self.assertTrue(leaving_asks())
        p.menu("MenuFile", "MenuNew")
        self.assertTrue(p.js("return document.getElementById('QuestionBox').open"))
        self.assertEqual([p.text(b) for b in ("QuestionText", "QuestionSave", "QuestionDiscard", "QuestionCancel")],
                         answers["tableQuestion"])
        p.click("QuestionCancel")
        self.assertEqual(p.rows()[0], "  123.95" + rows[0][8:])
        # The memo typed into as well: the question names both.
        p.set_memo(BUILT_IN.decode("ascii") + "130.0\t70.0\n")
        p.menu("MenuFile", "MenuNew")
        self.assertEqual(p.text("QuestionText"), answers["bothQuestion"][0])
        p.click("QuestionCancel")
        # 保存する: the table as it stands is saved (CP932, CR LF), then 新規作成 empties it.
        p.open()
        edit_first_cell("  123.95")
        p.menu("MenuFile", "MenuNew")
        self.assertEqual(p.text("QuestionText"), answers["tableQuestion"][0])
        before = os.listdir(p.downloads)
        p.click("QuestionSave")
        _, saved = p.download(before)
        edited = ["  123.95" + rows[0][8:]] + rows[1:]
        self.assertEqual(saved, "".join(row[:13] + "\r\n" for row in edited).encode("cp932"))
        self.assertEqual(p.rows(), [])
        self.assertFalse(leaving_asks())

    def test_a_csv_opened_through_the_file_input_and_a_named_column(self):
        p = self.page
        csv = "番号,氏名,国語,数学\r\n1,山田,72,80\r\n2,佐藤,欠席,65\r\n3,高橋,88,91\r\n4,鈴木,54,\r\n5,伊藤,91,77\r\n6,渡辺,63,70\r\n"
        data = csv.encode("cp932")
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "国語と数学.csv")
            with open(path, "wb") as f:
                f.write(data)
            p.open_file(path)
        self.assertIn("国語と数学", p.text("FileTitle"))
        self.assertEqual(p.text("LabelEncoding"), "CP932 / CR LF")
        self.assertEqual(p.js("return document.getElementById('MemoHyouhon').value"), csv.replace("\r\n", "\n"))
        self.assertTrue(p.shown("PanelColumn"))
        p.click("RadioHyouhon")
        # The heading's names, each with its column's number ("3 国語"); chosen by the name.
        names = p.js("return Array.from(document.querySelectorAll('#ComboColumnName option')).map(o => o.textContent)")
        self.assertEqual([n.split(" ")[-1] for n in names if n.split(" ")[-1] in ("国語", "数学")], ["国語", "数学"])
        Select(p.element("ComboColumnName")).select_by_visible_text(next(n for n in names if n.endswith("国語")))
        p.click("ButtonColumn")
        answers = desktop_answers(data, "column", 3)
        self.assertShows(answers)
        self.assertEqual(p.text("LabelMissing"), answers["missing"])
        self.assertTrue(answers["missing"])

    def test_each_method_from_the_menu(self):
        p = self.page
        for method in (1, 2, 3, 4, 5, 6, 3):
            with self.subTest(method=method):
                p.menu("MenuHoushiki", "MenuH%d" % method)
                checked = [p.element("MenuH%d" % m).get_attribute("aria-checked") for m in range(1, 7)]
                self.assertEqual(checked, ["true" if m == method else "false" for m in range(1, 7)])
                case = CASES["built-in column 1, method %d, ascending" % method]
                self.assertEqual(p.rows(), case.rows())
                self.assertEqual(p.description(), expected_description(case))
                self.assertFigure(desktop_answers(BUILT_IN, "method", method))

    def test_orientation_and_order(self):
        p = self.page
        p.menu("MenuView", "MenuDirection")
        self.assertShows(desktop_answers(BUILT_IN, "direction"))
        p.menu("MenuView", "MenuOrder")
        self.assertShows(desktop_answers(BUILT_IN, "direction", "order"))
        self.assertEqual(p.rows(), CASES["built-in column 1, method 6, descending"].rows())
        p.menu("MenuView", "MenuDirection")
        p.menu("MenuView", "MenuOrder")
        self.assertEqual(p.figure_svg(), p.svg_shape(STARTUP_SVG.decode("utf-8")))

    def test_a_regrouping_to_three_classes_empties_the_figure(self):
        """Width 10 leaves the classes 120, 130 and 140: the figure of the data as
        read, drawn before the regrouping, does not stay beside them."""
        p = self.page
        p.regroup("10", "0")
        self.assertEqual(p.message(), "階級が３個以下しかありません")
        p.click("MessageOk")
        self.assertEqual(p.rows(), desktop_answers(BUILT_IN, "classes", "10", "0")["rows"])
        self.assertEqual(len(p.rows()), 3)
        self.assertEqual(p.js("return document.querySelector('#MyImage svg') === null"), True)
        self.assertEqual(p.description(), "図はありません")

    def test_regrouping_from_the_first_heading(self):
        p = self.page
        p.js("document.querySelector('#StringGridData thead th, #StringGridData thead td').click()")
        p.wait(lambda: p.shown("PanelKaikyuu"), "the class panel")
        self.assertEqual(p.element("EditKaikyuuHaba").get_attribute("value"), "1")
        self.assertEqual(p.element("EditKaikyuuAtai").get_attribute("value"), "0")
        p.type_into("EditKaikyuuHaba", "2")
        p.type_into("EditKaikyuuAtai", "1")
        p.click("ButtonChange")
        self.assertFalse(p.shown("PanelKaikyuu"))
        self.assertShows(desktop_answers(BUILT_IN, "classes", "2", "1"))
        self.assertEqual(p.rows(), CASES["built-in column 1, classes 2 1, ascending"].rows())

    def test_comparison_of_the_columns(self):
        p = self.page
        p.menu("MenuView", "MenuCompare")
        self.assertEqual(p.element("MenuCompare").get_attribute("aria-checked"), "true")
        answers = desktop_answers(BUILT_IN, "compare")
        # The comparison described and headed, every column by its name, not the table's column.
        self.assertFigure(answers)
        self.assertTrue(answers["description"].startswith("標本を並べる。"), answers["description"])
        p.js("window.print = () => {};")
        p.menu("MenuFile", "MenuPrint")
        self.assertEqual(p.text("PrintHeading"), answers["heading"])
        self.assertIn("　標本を並べる　", answers["heading"])
        p.menu("MenuView", "MenuCompare")
        self.assertEqual(p.element("MenuCompare").get_attribute("aria-checked"), "false")
        self.assertEqual(p.figure_svg(), p.svg_shape(STARTUP_SVG.decode("utf-8")))

    def test_the_working_and_its_tint(self):
        p = self.page
        p.menu("MenuHoushiki", "MenuH2")
        p.menu("MenuView", "MenuKatei")
        self.assertTrue(p.shown("WorkingWindow"))
        answers = desktop_answers(BUILT_IN, "method", 2)
        self.assertEqual(p.text("MemoKatei").split("\n"), "\n".join(answers["working"]).split("\n"))
        # The rows the working points at: those beside each quartile's position, and the whisker ends' rows.
        tinted = p.js("""const rows = Array.from(document.querySelectorAll('#StringGridData tbody tr'));
            const with_ = name => rows.map((tr, i) => tr.classList.contains(name) ? i + 1 : 0).filter(i => i);
            return [with_('tint-quartile'), with_('tint-whisker')];""")
        self.assertEqual(tinted[0], answers["quartileRows"])
        self.assertEqual(tinted[1], [r for r in answers["whiskerRows"] if r not in answers["quartileRows"]])
        p.menu("MenuView", "MenuKatei")
        self.assertFalse(p.shown("WorkingWindow"))
        self.assertEqual(p.js("return document.querySelectorAll('#StringGridData tbody tr[class*=tint]').length"), 0)

    def test_the_drawn_range(self):
        p = self.page
        p.menu("MenuView", "MenuPicture")
        self.assertTrue(p.shown("PanelPicture"))
        # The range the figure is drawn with, as the summary gives it (the case's "range" line).
        case = CASES["built-in column 1, method 6, ascending"]
        plot_from, plot_to = (float.fromhex(w) for w in case._line("range")[1:3])
        self.assertEqual([float(p.element(e).get_attribute("value")) for e in ("EditMin", "EditMax")],
                         [plot_from, plot_to])
        # A range the table refuses (the drawn range may only widen), then one it takes.
        for low, high, message in (("125", "135.5", "不適切な範囲です"), ("120", "140", None)):
            with self.subTest(range=(low, high)):
                p.type_into("EditMin", low)
                p.type_into("EditMax", high)
                p.click("ButtonPicture")
                answers = desktop_answers(BUILT_IN, "range", low, high)
                self.assertEqual(answers["messages"], [message] if message else [])
                self.assertEqual(p.message(), message)
                self.assertFigure(answers)
                if message:
                    p.click("MessageOk")
                    self.assertTrue(p.shown("PanelPicture"))
        self.assertFalse(p.shown("PanelPicture"))

    def test_shortcuts_while_typing_in_the_memo(self):
        p = self.page
        memo = p.element("MemoHyouhon")
        memo.send_keys(Keys.END)
        memo.send_keys(Keys.CONTROL, "m")
        p.idle()
        self.assertTrue(p.shown("PanelColumn"))
        before = os.listdir(p.downloads)
        memo.send_keys(Keys.CONTROL, "s")
        p.idle()
        _, saved = p.download(before)
        # Typed data with no file of their own: saved in CP932 with CR LF, as the desktop saves them.
        self.assertEqual(saved, BUILT_IN.replace(b"\n", b"\r\n"))
        self.assertEqual(p.js("return document.getElementById('MemoHyouhon').value"), BUILT_IN.decode("ascii"))

    def test_no_shortcut_while_a_box_asks(self):
        """A box in front holds the window, as the desktop's boxes do: Ctrl+S
        or Ctrl+O there neither saves nor opens, and the question stays."""
        p = self.page
        p.set_memo(BUILT_IN.decode("ascii") + "130.0\t70.0\n")
        p.menu("MenuFile", "MenuNew")
        question = desktop_answers(BUILT_IN)["replaceQuestion"][0]
        self.assertEqual(p.text("QuestionText"), question)
        p.js("window.__picked = 0; document.getElementById('OpenInput').addEventListener('click', "
             "e => { window.__picked += 1; e.preventDefault(); });")
        p.js("window.__kept = []; document.addEventListener('keydown', e => { if (e.ctrlKey) window.__kept.push(e.defaultPrevented); });")
        for key in ("s", "o", "m"):
            with self.subTest(key=key):
                p.driver.switch_to.active_element.send_keys(Keys.CONTROL, key)
                # The page keeps the key: the browser's own save or open does not come up either.
                self.assertEqual(p.js("return window.__kept.pop()"), True)
                p.idle()
                self.assertIsNone(p.js("return TovariPage.lastSave && TovariPage.lastSave.name"))
                self.assertEqual(p.js("return window.__picked"), 0)
                self.assertTrue(p.js("return document.getElementById('QuestionBox').open"))
                self.assertEqual(p.text("QuestionText"), question)
        self.assertFalse(p.shown("PanelColumn"))
        p.click("QuestionCancel")
        self.assertEqual(p.js("return document.getElementById('MemoHyouhon').value"),
                         BUILT_IN.decode("ascii") + "130.0\t70.0\n")

    def test_a_file_dropped_while_a_box_asks(self):
        """The box in front answers for the command that asked: a file dropped
        meanwhile is not opened, and 保存しない then does what 新規作成 asked."""
        p = self.page
        p.set_memo(BUILT_IN.decode("ascii") + "130.0\t70.0\n")
        p.menu("MenuFile", "MenuNew")
        self.assertTrue(p.js("return document.getElementById('QuestionBox').open"))
        p.js("""const file = new File([new Uint8Array(arguments[0])], 'dropped.txt');
                const transfer = new DataTransfer(); transfer.items.add(file);
                for (const type of ['dragenter', 'dragover', 'drop'])
                  document.body.dispatchEvent(new DragEvent(type, {bubbles: true, cancelable: true, dataTransfer: transfer}));""",
             list(b"1\n2\n3\n"))
        p.idle()
        self.assertEqual(p.text("QuestionText"), desktop_answers(BUILT_IN)["replaceQuestion"][0])
        p.click("QuestionDiscard")
        p.idle()
        self.assertFalse(p.js("return document.getElementById('QuestionBox').open"))
        self.assertEqual(p.js("return document.getElementById('MemoHyouhon').value"), "")
        self.assertEqual(p.text("FileTitle"), "")
        self.assertEqual(p.rows(), [])

    def test_a_dropped_file(self):
        p = self.page
        data = "身長\r\n134.5\r\n126.3\r\n129.0\r\n123.9\r\n127.0\r\n".encode("cp932")
        p.js("""const file = new File([new Uint8Array(arguments[0])], 'dropped.txt');
                const transfer = new DataTransfer(); transfer.items.add(file);
                for (const type of ['dragenter', 'dragover', 'drop'])
                  document.body.dispatchEvent(new DragEvent(type, {bubbles: true, cancelable: true, dataTransfer: transfer}));""",
             list(data))
        p.idle()
        p.wait(lambda: p.text("FileTitle") != "", "the file title")
        self.assertIn("dropped", p.text("FileTitle"))
        self.assertEqual(p.js("return document.getElementById('MemoHyouhon').value"),
                         data.decode("cp932").replace("\r\n", "\n"))
        p.click("RadioHyouhon")
        p.click("ButtonColumn")
        self.assertShows(desktop_answers(data, "column", 1))

    def test_text_dropped_on_the_memo(self):
        p = self.page
        p.menu("MenuFile", "MenuNew")
        self.assertEqual(p.js("return document.getElementById('MemoHyouhon').value"), "")

        def drop(id, mime, data):
            x, y = p.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                        "return [r.left + 40, r.top + 40]", id)
            dragged = {"items": [{"mimeType": mime, "data": data}], "dragOperationsMask": 1}
            for kind in ("dragEnter", "dragOver", "drop"):
                p.driver.execute_cdp_cmd("Input.dispatchDragEvent", {"type": kind, "x": x, "y": y, "data": dragged})
            p.idle()

        # Text dragged from another program into the memo: typed data, read as the desktop reads them.
        drop("MemoHyouhon", "text/plain", "10\n20\n30\n40\n50\n")
        self.assertEqual(p.js("return document.getElementById('MemoHyouhon').value"), "10\n20\n30\n40\n50\n")
        p.read_samples(column=1)
        self.assertEqual(p.rows(), CASES["tens5, method 6"].rows())
        self.assertShows(desktop_answers(b"10\n20\n30\n40\n50\n", "column", 1))
        # The dropped text counts as typed: leaving it asks first.
        p.menu("MenuFile", "MenuNew")
        self.assertTrue(p.js("return document.getElementById('QuestionBox').open"))
        p.click("QuestionCancel")

    def test_help_pages(self):
        p = self.page
        # The desktop's help pages, line for line.
        answers = desktop_answers(BUILT_IN)
        p.menu("MenuHelp", "MenuHelpHyouji")
        self.assertTrue(p.shown("MemoHyouji"))
        self.assertGreater(len(p.text("MemoHyouji").split("\n")), 5)
        self.assertEqual(p.text("MemoHyouji").split("\n"), answers["usagePage"])
        p.click("MemoHyouji")
        self.assertFalse(p.shown("MemoHyouji"))
        # The method page comes with its picture on top; a click takes away the picture, the next the page.
        p.menu("MenuHelp", "MenuHelpHoushiki")
        self.assertTrue(p.shown("ImageHoushiki"))
        self.assertTrue(p.js("const i = document.getElementById('ImageHoushiki'); return i.complete && i.naturalWidth > 0"))
        p.click("ImageHoushiki")
        self.assertFalse(p.shown("ImageHoushiki"))
        self.assertTrue(p.shown("MemoHoushiki"))
        self.assertGreater(len(p.text("MemoHoushiki").split("\n")), 5)
        self.assertEqual(p.text("MemoHoushiki").split("\n"), answers["methodPage"])
        p.click("MemoHoushiki")
        self.assertFalse(p.shown("MemoHoushiki"))


class Saves(PageTest):
    """Downloads, in the file's own encoding and line breaks."""

    FILES = [
        ("CP932, CR LF", "身長\r\n134.5\r\n126.3\r\n129.0\r\n".encode("cp932")),
        ("UTF-8, LF", "身長\n134.5\n126.3\n129.0\n".encode("utf-8")),
        ("UTF-8 with a byte order mark, CR LF", b"\xef\xbb\xbf" + "身長\r\n134.5\r\n126.3\r\n".encode("utf-8")),
        ("UTF-16 LE with a byte order mark", b"\xff\xfe" + "身長\r\n134.5\r\n126.3\r\n".encode("utf-16-le")),
    ]

    def test_the_samples_saved_as_they_were_opened(self):
        p = self.page
        for label, data in self.FILES:
            with self.subTest(file=label):
                p.open()
                with tempfile.TemporaryDirectory() as folder:
                    path = os.path.join(folder, "samples.txt")
                    with open(path, "wb") as f:
                        f.write(data)
                    p.open_file(path)
                before = os.listdir(p.downloads)
                p.menu("MenuFile", "MenuSave")
                name, saved = p.download(before)
                self.assertEqual(saved, data)
                self.assertTrue(name.endswith(".txt"), name)

    def test_the_table(self):
        p = self.page
        before = os.listdir(p.downloads)
        p.menu("MenuFile", "MenuWrite")
        name, saved = p.download(before)
        self.assertTrue(name.endswith(".txt"), name)
        # Each row's class value and frequency cells (eight and five characters wide here), CP932, CR LF.
        rows = CASES["built-in column 1, method 6, ascending"].rows()
        self.assertEqual(saved, "".join(row[:13] + "\r\n" for row in rows).encode("cp932"))

    def test_the_figure_as_svg_and_png(self):
        p = self.page
        p.menu("MenuFile", "MenuBmp")
        self.assertTrue(p.shown("PanelFigureSave"))
        before = os.listdir(p.downloads)
        p.click("ButtonSaveSvg")
        name, svg = p.download(before)
        self.assertTrue(name.endswith(".svg"), name)
        self.assertEqual(svg, STARTUP_SVG)

        p.menu("MenuFile", "MenuBmp")
        before = os.listdir(p.downloads)
        p.click("ButtonSavePng")
        name, png = p.download(before)
        self.assertTrue(name.endswith(".png"), name)
        self.assertEqual(png[:8], b"\x89PNG\r\n\x1a\n")
        width, height = struct.unpack(">II", png[16:24])
        self.assertEqual((width, height), (600, 600))

    def test_the_figure_printed(self):
        p = self.page
        p.menu("MenuHoushiki", "MenuH4")
        # The browser's print dialog replaced by a count; the paper then made by the browser itself.
        p.js("window.__printed = 0; window.print = () => { window.__printed += 1; };")
        p.menu("MenuFile", "MenuPrint")
        self.assertEqual(p.js("return window.__printed"), 1)
        answers = desktop_answers(BUILT_IN, "method", 4)
        self.assertEqual(p.text("PrintHeading"), answers["heading"])
        self.assertEqual(p.js("return TovariTest.shape(document.querySelector('#PrintFigure svg'))"),
                         p.svg_shape(answers["svg"]))
        pdf = base64.b64decode(p.driver.execute_cdp_cmd("Page.printToPDF", {"printBackground": False})["data"])
        with tempfile.NamedTemporaryFile(suffix=".pdf") as f:
            f.write(pdf)
            f.flush()
            text = subprocess.run(["pdftotext", "-layout", f.name, "-"], check=True, capture_output=True,
                                  text=True).stdout
        self.assertEqual(text.count("\f"), 1, "one sheet")
        # pdftotext gives ideographic spaces as runs of blanks.
        words = lambda t: " ".join(t.replace("\u3000", " ").split())
        self.assertTrue(words(text).startswith(words(answers["heading"])), text[:200])
        for label in ("123.90", "137.80"):
            self.assertIn(label, text)
        for window_text in ("分布表", "ファイル(F)", "134.5"):
            self.assertNotIn(window_text, text)

    def test_the_horizontal_figure_saved_as_the_desktop_saves_it(self):
        p = self.page
        p.menu("MenuView", "MenuDirection")
        p.menu("MenuFile", "MenuBmp")
        before = os.listdir(p.downloads)
        p.click("ButtonSaveSvg")
        _, svg = p.download(before)
        self.assertEqual(svg.decode("utf-8"), desktop_answers(BUILT_IN, "direction")["svg"])


class Screens(PageTest):
    SIZES = [(1280, 800), (1024, 768), (768, 1024)]

    def test_fits_each_screen(self):
        p = self.page
        for width, height in self.SIZES:
            with self.subTest(size="%dx%d" % (width, height)):
                p.size(width, height)
                p.open()
                p.screenshot("start-%dx%d.png" % (width, height))
                self.assertLessEqual(p.js("return document.documentElement.scrollWidth"), width)
                # The memo, the grid and the figure are on the screen, side by side or stacked.
                for id in ("MemoHyouhon", "StringGridData", "MyImage"):
                    box = p.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                               "return [r.left, r.right, r.width, r.height]", id)
                    self.assertGreaterEqual(box[0], 0, id)
                    self.assertLessEqual(box[1], width, id)
                    self.assertGreater(box[2] * box[3], 0, id)
                p.menu("MenuView", "MenuKatei")
                p.screenshot("working-%dx%d.png" % (width, height))
                self.assertLessEqual(p.js("return document.documentElement.scrollWidth"), width)


class Touch(PageTest):
    """An upright tablet: every command here by a finger's taps, no key and no right click."""

    def setUp(self):
        self.page.size(768, 1024)
        self.page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        self.page.open()

    def tearDown(self):
        self.page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})

    def tap_menu(self, menu, item):
        self.page.tap(menu)
        self.page.wait(lambda: self.page.shown(item), item + " in its menu")
        self.page.tap(item)

    def test_commands_by_touch(self):
        p = self.page
        self.tap_menu("MenuHoushiki", "MenuH2")
        self.tap_menu("MenuView", "MenuDirection")
        self.assertShows(desktop_answers(BUILT_IN, "method", 2, "direction"))
        self.tap_menu("MenuView", "MenuClass")
        p.wait(lambda: p.shown("PanelKaikyuu"), "the class panel")
        p.js("document.getElementById('EditKaikyuuHaba').value = '2'")
        p.tap("ButtonChange")
        self.assertShows(desktop_answers(BUILT_IN, "method", 2, "direction", "classes", "2", "0"))
        p.tap("MemoHyouhon")
        p.wait(lambda: p.shown("PanelColumn"), "the data-kind panel")
        p.tap("RadioHyouhon")
        p.wait(lambda: p.shown("PanelRetsu"), "the column choice")
        p.js("document.getElementById('SpinEditColumn').value = '2'")
        p.tap("ButtonColumn")
        self.assertShows(desktop_answers(BUILT_IN, "method", 2, "direction", "classes", "2", "0", "column", 2))
        self.tap_menu("MenuView", "MenuKatei")
        self.assertTrue(p.shown("WorkingWindow"))
        p.screenshot("touch-768x1024.png")


class NothingLeavesThePage(unittest.TestCase):
    """After a session of commands: no network request in the page's
    resource timing, the DevTools log or the browser's own network log, and
    nothing stored by the page."""

    def test_no_request_and_no_storage(self):
        p = Page()
        try:
            p.open()
            p.menu("MenuHoushiki", "MenuH2")
            p.menu("MenuView", "MenuDirection")
            p.menu("MenuView", "MenuCompare")
            p.menu("MenuView", "MenuKatei")
            p.menu("MenuHelp", "MenuHelpHoushiki")
            p.menu("MenuFile", "MenuBmp")
            p.click("ButtonSavePng")
            p.download()
            self.assertEqual([u for u in p.requests() if not u.startswith(("data:", "blob:"))], [page_url()])
            self.assertEqual([u for u in p.resource_entries() if not u.startswith(("data:", "blob:"))], [])
            stored = p.driver.execute_async_script("""const done = arguments[arguments.length - 1];
                const databases = indexedDB.databases ? indexedDB.databases() : Promise.resolve([]);
                databases.then(list => done({local: localStorage.length, session: sessionStorage.length,
                                             cookie: document.cookie, databases: list.map(d => d.name)}));""")
            self.assertEqual(stored, {"local": 0, "session": 0, "cookie": "", "databases": []})
            # The browser's console: no error from the page on the way.
            self.assertEqual([e["message"] for e in p.driver.get_log("browser") if e["level"] == "SEVERE"], [])
            p.quit()
            self.assertEqual(p.net_log_page_requests(), [])
        finally:
            p.close()


if __name__ == "__main__":
    unittest.main()
