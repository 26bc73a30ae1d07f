"""The page's 境界上の値を外れ値にする (the figure, the working, its tint and
the comparison follow the core's fence rule), the check box 「1行目は見出し」
in both asking states of the data-kind panel, and the line under the table
for times, a second table and the 255-row limit, held against the core's
answers (tovari_more_answers) and against values worked by hand."""
import unittest

from more_answers import PageCase, session_answers
from selenium.webdriver.support.ui import Select

# A value exactly on each fence: sorted -5 2 3 4 5 6 7 8 15, method 6:
# Q1 = (2 + 3) / 2 = 2.5, Q3 = (7 + 8) / 2 = 7.5, IQR 5, fences -5 and 15.
ON_FENCES = "-5\n2\n3\n4\n5\n6\n7\n8\n15\n"
# By hand: the whisker ends and the outliers with the rule off and on.
BY_HAND = {
    False: "データの大きさ 9、計算方式6。第1四分位数 2.50、中央値 5.00、第3四分位数 7.50。ひげの端 -5.00 と 15.00。外れ値なし。",
    True: "データの大きさ 9、計算方式6。第1四分位数 2.50、中央値 5.00、第3四分位数 7.50。ひげの端 2.00 と 8.00。外れ値 -5.00、15.00。",
}
# Two columns: the one above and 1 .. 9.
TWO_COLUMNS = "".join("%s %d\n" % (v, i) for i, v in enumerate(ON_FENCES.split(), start=1))
# A heading of numbers, which detection reads as data.
NUMBER_HEADING = "2022,2023\n70,65\n80,75\n90,85\n60,55\n75,95\n"


class FenceRule(PageCase):
    def assertSession(self, answers):
        p = self.page
        self.assertEqual(p.rows(), answers["rows"])
        self.assertEqual(p.figure_svg(), p.svg_shape(answers["svg"]))
        self.assertEqual(p.description(), answers["description"])

    def test_figure_working_and_tint_follow_the_rule(self):
        p = self.page
        p.set_memo(ON_FENCES)
        p.read_samples(column=1)
        p.menu("MenuView", "MenuKatei")
        self.assertFalse(self.checked("MenuKyoukai"))
        for on in (True, False, True):
            with self.subTest(on=on):
                p.menu("MenuView", "MenuKyoukai")
                self.assertEqual(self.checked("MenuKyoukai"), on)
                answers = session_answers(ON_FENCES, "column", 1, "fence", "on" if on else "off")
                self.assertEqual(answers["description"], BY_HAND[on])
                self.assertSession(answers)
                self.assertEqual(p.text("MemoKatei"), "\n".join(answers["working"]))
                # A row of both steps shows the quartile's tint.
                self.assertEqual(self.tinted("StringGridData", "tint-whisker"),
                                 [r for r in answers["whiskerRows"] if r not in answers["quartileRows"]])
                self.assertEqual(self.tinted("StringGridData", "tint-quartile"), answers["quartileRows"])
                # By hand: the whisker ends are rows 1 and 9 with the rule off, 2 and 8 with it on.
                self.assertEqual(answers["whiskerRows"], [2, 8] if on else [1, 9])

    def test_the_comparison_follows_the_rule(self):
        p = self.page
        p.set_memo(TWO_COLUMNS)
        p.read_samples(column=1)
        p.menu("MenuView", "MenuCompare")
        off = session_answers(TWO_COLUMNS, "column", 1, "compare")
        self.assertEqual(p.figure_svg(), p.svg_shape(off["svg"]))
        p.menu("MenuView", "MenuKyoukai")
        on = session_answers(TWO_COLUMNS, "column", 1, "compare", "fence", "on")
        self.assertNotEqual(on["svg"], off["svg"])
        self.assertEqual(p.figure_svg(), p.svg_shape(on["svg"]))
        self.assertTrue(self.checked("MenuCompare"))


class HeadingCheckBox(PageCase):
    def test_both_asking_states_and_the_columns_offered(self):
        p = self.page
        p.set_memo(NUMBER_HEADING)
        p.ask_data_kind()
        self.assertTrue(p.shown("CheckBoxHeading"), "shown before 分布表 or 標本 is chosen")
        self.assertEqual(p.text("HeadingRow").strip(), "1行目は見出し")
        self.assertFalse(p.element("CheckBoxHeading").is_selected())
        self.assertFalse(session_answers(NUMBER_HEADING, "column", 2)["headingLine"])
        p.click("RadioHyouhon")
        p.wait(lambda: p.shown("PanelRetsu"), "the column choice")
        self.assertTrue(p.shown("CheckBoxHeading"), "shown while a column is asked")
        self.assertFalse(p.shown("ComboColumnName"))
        p.type_into("SpinEditColumn", "2")
        p.click("CheckBoxHeading")
        on = session_answers(NUMBER_HEADING, "heading", "on", "column", 2)
        self.assertTrue(p.element("CheckBoxHeading").is_selected())
        self.assertTrue(p.shown("ComboColumnName"))
        options = [o.text for o in Select(p.element("ComboColumnName")).options]
        self.assertEqual(options, ["%d %s" % (i, name) for i, name in enumerate(on["offeredNames"], start=1)])
        self.assertEqual(on["offeredNames"], ["2022", "2023"])
        # The column chosen stays.
        self.assertEqual(p.element("SpinEditColumn").get_attribute("value"), "2")
        p.click("ButtonColumn")
        self.assertEqual(p.rows(), on["rows"])
        self.assertEqual(len(p.rows()), 5, "the heading is no value")
        self.assertEqual(p.text("LabelMissing"), on["missing"])
        # Turned off again: 2023 is read as a value.
        p.ask_data_kind()
        self.assertTrue(p.element("CheckBoxHeading").is_selected())
        p.click("CheckBoxHeading")
        p.click("RadioHyouhon")
        p.wait(lambda: p.shown("PanelRetsu"), "the column choice")
        p.type_into("SpinEditColumn", "2")
        p.click("ButtonColumn")
        off = session_answers(NUMBER_HEADING, "heading", "on", "heading", "off", "column", 2)
        self.assertEqual(p.rows(), off["rows"])
        self.assertEqual(len(p.rows()), 6)

    def test_the_table_read_with_the_box_on(self):
        p = self.page
        # A first line of numbers: read as a row of the table until the box says it is a heading.
        table = "1\t3\n10\t2\n20\t5\n30\t4\n40\t1\n"
        p.set_memo(table)
        p.ask_data_kind()
        self.assertFalse(p.element("CheckBoxHeading").is_selected())
        p.click("CheckBoxHeading")
        self.assertTrue(p.element("CheckBoxHeading").is_selected())
        p.click("RadioBunpu")
        want = session_answers(table, "heading", "on", "table")
        self.assertNotEqual(want["rows"], session_answers(table, "table")["rows"])
        self.assertEqual(p.rows(), want["rows"])
        self.assertEqual(len(p.rows()), 4)


class MissingLine(PageCase):
    # The memo, the column read, a word of the line, and whether the reading ends in the error box.
    CASES = [
        ("times read as seconds", "名前,持久走\nA,5:48\nB,6:02\nC,5:30\nD,6:10\nE,5:55\n", 2, "秒で読みました", False),
        ("a second table not read", "得点\n70\n80\n90\n60\n\n名前,得点\nA,1\n", 1, "別の表は読みませんでした", False),
        ("the 255-row limit", "".join("%d\n" % i for i in range(1, 301)), 1, "255", True),
        ("three lines at once", "名前,持久走\nA,5:48\nB,-\nC,5:30\nD,6:10\nE,5:55\n\n組,点\n1,2\n", 2, "\n", False),
    ]

    def test_each_further_line(self):
        p = self.page
        for name, text, column, word, error in self.CASES:
            with self.subTest(name):
                p.open()
                p.set_memo(text)
                p.read_samples(column=column)
                answers = session_answers(text, "column", column)
                self.assertIn(word, answers["missing"])
                self.assertTrue(p.shown("LabelMissing"))
                self.assertEqual(p.text("LabelMissing"), answers["missing"])
                # Each on a line of its own, as the desktop's label shows them: the text as rendered keeps the breaks.
                self.assertEqual(p.js("return document.getElementById('LabelMissing').innerText"), answers["missing"])
                if error:
                    # The core's error of the reading (the last of its answers), in the error box.
                    self.assertTrue((p.message() or "").startswith(answers["errors"][-1]), p.message())
                else:
                    self.assertIsNone(p.message())
                self.close_message()


if __name__ == "__main__":
    unittest.main()
