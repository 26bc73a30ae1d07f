"""axe-core's WCAG 2.1 A and AA rules on the page: no violation at start-up,
with each panel, a menu or a box open, in practice, the comparison and the
working (ctest web_accessibility; scripts/install-axe.sh puts the pinned
axe-core in tools/axe)."""
import os
import unittest

from more_answers import ANSWER_IDS, PageCase
from webpage import SOURCE_DIR

AXE = os.environ.get("TOVARI_AXE") or os.path.join(SOURCE_DIR, "tools", "axe", "node_modules", "axe-core", "axe.min.js")
WCAG_21_AA = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"]


def axe_source():
    if not os.path.isfile(AXE):
        raise AssertionError(AXE + " is missing: scripts/install-axe.sh installs it")
    with open(AXE, encoding="utf-8") as f:
        return f.read()


class AxeCase(PageCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.axe = axe_source()

    def violations(self):
        """Each violation as its rule, impact and the elements it names."""
        p = self.page
        p.js(self.axe)
        found = p.driver.execute_async_script("""const done = arguments[arguments.length - 1];
            axe.run(document, {runOnly: {type: 'tag', values: arguments[0]}, resultTypes: ['violations']})
               .then(r => done(r.violations.map(v => [v.id, v.impact, v.nodes.map(n => n.target.join(' '))])),
                     e => done([['axe failed', String(e), []]]));""", WCAG_21_AA)
        return found

    def assertNoViolations(self):
        self.assertEqual(self.violations(), [])


class States(AxeCase):
    def test_the_window_in_each_state(self):
        p = self.page
        states = [
            ("start-up", lambda: None),
            ("a menu open", lambda: p.click("MenuView")),
            ("the data kind", lambda: p.ask_data_kind()),
            ("the column", lambda: (p.ask_data_kind(), p.click("RadioHyouhon"))),
            ("the class panel", lambda: p.menu("MenuView", "MenuClass")),
            ("the range panel", lambda: p.menu("MenuView", "MenuPicture")),
            ("the figure save", lambda: p.menu("MenuFile", "MenuBmp")),
            ("the comparison", lambda: p.menu("MenuView", "MenuCompare")),
            ("the working", lambda: p.menu("MenuView", "MenuKatei")),
            ("the usage page", lambda: p.menu("MenuHelp", "MenuHelpHyouji")),
            ("the method page", lambda: p.menu("MenuHelp", "MenuHelpHoushiki")),
            ("a message box", lambda: p.js("TovariPage.session.ChooseColumn(300); TovariPage.refresh()")),
            ("a question box", lambda: (p.set_memo("10\n20\n"), p.menu("MenuFile", "MenuNew"))),
        ]
        for name, reach in states:
            with self.subTest(state=name):
                p.open()
                reach()
                self.assertNoViolations()

    def test_the_message_box_is_open_when_checked(self):
        """The box states above are what they say: axe looked at an open box."""
        p = self.page
        p.js("TovariPage.session.ChooseColumn(300); TovariPage.refresh()")
        self.assertIsNotNone(p.message())
        self.assertTrue(p.js("return document.getElementById('MessageBox').open"))


class Practice(AxeCase):
    def test_practice_as_it_is_worked(self):
        p = self.page
        p.menu("MenuView", "MenuPractice")
        p.wait(lambda: p.shown("PracticeWindow"), "the practice panel")
        steps = [
            ("a problem", lambda: None),
            ("the sorted table asked for", lambda: p.click("CheckSortedTable")),
            ("marked", lambda: (p.type_into("EditQ1", "1"), p.click("ButtonMark"))),
            ("the answers and the figure shown", lambda: p.click("ButtonAnswers")),
        ]
        for name, reach in steps:
            with self.subTest(state=name):
                reach()
                self.assertNoViolations()
        self.assertTrue(p.text("Answer" + ANSWER_IDS[0]))
        self.assertIsNotNone(p.js("return document.querySelector('#ImagePractice svg')"))


class QuestionTypes(AxeCase):
    def test_reading_comparing_and_matching_as_they_are_worked(self):
        p = self.page
        p.menu("MenuView", "MenuPractice")
        p.wait(lambda: p.shown("PracticeWindow"), "the practice panel")

        def choose(index):
            p.js("const c = document.getElementById('ComboQuestionType'); c.value = arguments[0];"
                 "c.dispatchEvent(new Event('change', {bubbles: true}))", str(index))
            p.idle()

        steps = [
            ("箱ひげ図を読む", lambda: choose(1), "ReadingPage"),
            ("a statement answered and marked",
             lambda: (p.click("Statement1Choice0"), p.click("ButtonReadingMark")), "ReadingPage"),
            ("比べる with the answers shown", lambda: (choose(3), p.click("ButtonReadingAnswers")), "ReadingPage"),
            ("ヒストグラムと箱ひげ図 marked", lambda: (choose(2), p.click("ButtonMatchingMark")), "MatchingPage"),
        ]
        for name, reach, page in steps:
            with self.subTest(state=name):
                reach()
                self.assertTrue(p.shown(page))
                self.assertNoViolations()
        self.assertTrue(p.text("NoteMatching1").startswith("答え："))


class Screens(AxeCase):
    def test_zoom_200_and_a_phone(self):
        p = self.page
        for width, height, scale in ((640, 400, 2), (390, 844, 1)):
            with self.subTest(screen=(width, height)):
                p.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": width, "height": height, "deviceScaleFactor": scale, "mobile": False})
                p.open()
                self.assertNoViolations()


class TheCheckSees(AxeCase):
    def test_a_fault_planted_in_the_page_is_found(self):
        """axe-core runs on this page and reports: the memo's name taken away."""
        p = self.page
        p.js("document.getElementById('MemoHyouhon').removeAttribute('aria-label')")
        self.assertEqual([v[:1] + v[2:] for v in self.violations()], [["label", ["#MemoHyouhon"]]])


if __name__ == "__main__":
    unittest.main()
