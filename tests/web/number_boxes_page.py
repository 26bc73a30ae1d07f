"""The page's number boxes take what is typed as the desktop's do: each box
with 0, a value out of its range, -1, a fraction and full-width digits,
held against what the desktop build answers for the same text (ctest
web_number_boxes)."""
import unittest

from selenium.webdriver.common.keys import Keys

from more_answers import PageCase, more_answers
from test_page import BUILT_IN
from webpage import desktop_answers

RANGE_CHECK = "範囲チェックエラー."


class NumberBoxCase(PageCase):
    def messages(self):
        """Every message the boxes showed, one after another, each box closed."""
        shown = []
        while self.page.message() is not None:
            shown.append(self.page.message())
            self.page.click("MessageOk")
        return shown

    def desktop_messages(self, answers):
        """The desktop's messages as its boxes show them: the session's, then
        its errors with the error box's final point."""
        return answers["messages"] + [error + "." for error in answers["errors"]]

    def type_and_enter(self, id, text):
        """A text typed into the box and entered (its change event, as leaving it gives)."""
        self.page.js("const e = document.getElementById(arguments[0]); e.value = arguments[1];"
                     "e.dispatchEvent(new Event('input', {bubbles: true}));"
                     "e.dispatchEvent(new Event('change', {bubbles: true}))", id, text)
        self.page.idle()


class ColumnBox(NumberBoxCase):
    # The built-in memo has two columns. What is typed, and the desktop's
    # commands for it (None: refused before anything is read).
    CASES = [
        ("0", ["column", 0]),      # a distribution table
        ("2", ["column", 2]),
        ("3", ["column", 3]),      # no third column: no row read, the summary divides 0 by 0
        ("300", None),
        ("-1", None),
        ("1.5", ["column", 1]),    # no integer: the spin edit's minimum
        ("２", ["column", 2]),
        ("０", ["column", 0]),
        ("－１", None),
        ("abc", ["column", 1]),
    ]

    def test_each_typed_column_as_the_desktop_reads_it(self):
        p = self.page
        start = desktop_answers(BUILT_IN)
        for typed, commands in self.CASES:
            with self.subTest(typed=typed):
                p.open()
                p.read_samples(column=typed)
                # The desktop's 実行 on the same text, and the reading it must be.
                answers = desktop_answers(BUILT_IN, "typed-column", typed)
                reading = desktop_answers(BUILT_IN, *commands) if commands else start
                self.assertEqual(answers["rows"], reading["rows"])
                expected = self.desktop_messages(answers)
                self.assertEqual(expected, self.desktop_messages(reading) if commands else [RANGE_CHECK])
                self.assertEqual(self.messages(), expected)
                self.assertEqual(p.rows(), answers["rows"])
                # A refused column hides nothing: the panel asks again, the text as typed.
                self.assertEqual(p.shown("PanelRetsu"), commands is None)
                if commands is None:
                    self.assertEqual(p.element("SpinEditColumn").get_attribute("value"), typed)

    def test_the_typed_text_reaches_the_core_unchanged(self):
        """No rounding in the page: 2.7 is no integer, so column 1 (rounded, it
        would be the missing third column and an error)."""
        self.page.read_samples(column="2.7")
        self.assertEqual(self.messages(), [])
        self.assertEqual(self.page.rows(), desktop_answers(BUILT_IN, "column", 1)["rows"])

    def test_the_arrows_step_within_the_columns_offered(self):
        p = self.page
        p.ask_data_kind()
        p.click("RadioHyouhon")
        # The built-in memo's two columns: from each text, Up then Down.
        for typed, up, down in (("1", "2", "1"), ("2", "2", "1"), ("0", "2", "1"), ("7", "2", "1"), ("１", "2", "1")):
            with self.subTest(typed=typed):
                self.type_and_enter("SpinEditColumn", typed)
                box = p.element("SpinEditColumn")
                box.send_keys(Keys.ARROW_UP)
                self.assertEqual(box.get_attribute("value"), up)
                self.type_and_enter("SpinEditColumn", typed)
                box.send_keys(Keys.ARROW_DOWN)
                self.assertEqual(box.get_attribute("value"), down)

    def test_the_column_name_row_follows_the_typed_column(self):
        p = self.page
        p.set_memo("国語\t数学\n60\t70\n80\t90\n")
        p.ask_data_kind()
        p.click("RadioHyouhon")
        for typed, picked in (("2", "2"), ("２", "2"), ("5", ""), ("0", ""), ("1", "1")):
            with self.subTest(typed=typed):
                self.type_and_enter("SpinEditColumn", typed)
                self.assertEqual(p.js("return document.getElementById('ComboColumnName').value"), picked)


class ClassAndRangeBoxes(NumberBoxCase):
    def test_class_width_and_value(self):
        p = self.page
        # Typed width and value, and the same in ASCII for the desktop's commands.
        for width, base, ascii in (("0", "0", ("0", "0")), ("-1", "0", ("-1", "0")),
                                   ("1.5", "-0.25", ("1.5", "-0.25")), ("２", "－１", ("2", "-1")),
                                   ("1e-30", "0", ("1e-30", "0"))):
            with self.subTest(width=width, base=base):
                p.open()
                p.regroup(width, base)
                answers = desktop_answers(BUILT_IN, "classes", *ascii)
                self.assertEqual(self.messages(), self.desktop_messages(answers))
                self.assertEqual(p.rows(), answers["rows"])

    def test_drawn_range(self):
        p = self.page
        for low, high, ascii in (("0", "200", ("0", "200")), ("-1", "200", ("-1", "200")),
                                 ("125.5", "135.25", ("125.5", "135.25")),
                                 ("１２５", "１３５", ("125", "135"))):
            with self.subTest(low=low, high=high):
                p.open()
                p.menu("MenuView", "MenuPicture")
                p.type_into("EditMin", low)
                p.type_into("EditMax", high)
                p.click("ButtonPicture")
                answers = desktop_answers(BUILT_IN, "range", *ascii)
                self.assertEqual(self.messages(), self.desktop_messages(answers))
                self.assertEqual(p.figure_svg(), p.svg_shape(answers["svg"]))


class PracticeBoxes(NumberBoxCase):
    """The desktop's practice boxes take an integer within their range and give
    any other text back: the problem stays, no message, the box shows its value."""

    def open_practice(self):
        self.page.menu("MenuView", "MenuPractice")
        self.page.wait(lambda: self.page.shown("PracticeWindow"), "the practice panel")

    def value(self, id):
        return self.page.js("return document.getElementById(arguments[0]).value", id)

    def test_problem_number_and_n(self):
        p = self.page
        first = more_answers("practice", 6, 0, "first")
        # Each box with texts and what the desktop shows for them (None: given back).
        boxes = [
            ("SpinNumber", "number", lambda n: more_answers("practice", 6, 0, n),
             [("0", None), ("10000", None), ("-1", None), ("1.5", None), ("", None),
              ("１２", 12), ("9999", 9999), ("1", 1)]),
            ("SpinSize", "size", lambda n: more_answers("practice", 6, 0, "next", first["number"], n, 0),
             [("0", None), ("31", None), ("4", None), ("-1", None), ("1.5", None),
              ("１２", 12), ("30", 30), ("5", 5)]),
        ]
        for box, shown, answers_of, cases in boxes:
            for typed, value in cases:
                with self.subTest(box=box, typed=typed):
                    p.open()
                    self.open_practice()
                    self.type_and_enter(box, typed)
                    answers = answers_of(value) if value else first
                    self.assertEqual(self.messages(), [])
                    self.assertEqual(p.text("LabelTitle"), answers["title"])
                    self.assertEqual(self.value(box), str(answers[shown]))

    def test_the_arrows_take_the_next_number_at_once(self):
        p = self.page
        self.open_practice()
        first = more_answers("practice", 6, 0, "first")
        p.element("SpinNumber").send_keys(Keys.ARROW_UP)
        p.idle()
        after = more_answers("practice", 6, 0, first["number"] + 1)
        self.assertEqual(p.text("LabelTitle"), after["title"])
        self.assertEqual(self.value("SpinNumber"), str(after["number"]))
        self.type_and_enter("SpinSheetCount", "6")
        p.element("SpinSheetCount").send_keys(Keys.ARROW_UP)
        self.assertEqual(self.value("SpinSheetCount"), "6")
        p.element("SpinSheetCount").send_keys(Keys.ARROW_DOWN)
        self.assertEqual(p.js("return TovariPage.practice.SheetCount()"), 5)

    def test_worksheet_count(self):
        p = self.page
        self.open_practice()
        # Each text in turn: a count taken stays until another is taken.
        for typed, count in (("0", 4), ("7", 4), ("-1", 4), ("1.5", 4), ("２", 2), ("6", 6), ("1", 1)):
            with self.subTest(typed=typed):
                self.type_and_enter("SpinSheetCount", typed)
                self.assertEqual(self.messages(), [])
                self.assertEqual(self.value("SpinSheetCount"), str(count))
                problems = p.js("const P = TovariPage.practice; return P.Worksheet(P.SheetCount(), false).problems.length")
                self.assertEqual(problems, count)


if __name__ == "__main__":
    unittest.main()
