"""The core's answers for the page's fence rule, heading line, line under
the table and practice (tests/web/MoreAnswers.cpp, built by ctest's build
as tovari_more_answers), and one browser shared by a test class."""
import json
import os
import subprocess
import tempfile

import webpage
from webpage import SOURCE_DIR

MORE_ANSWERS = os.environ.get("TOVARI_MORE_ANSWERS") or os.path.join(SOURCE_DIR, "build", "tests", "tovari_more_answers")

# The answer boxes of the practice panel, in the 高校 sheet's order (the
# 中学 sheet hides those after "Iqr" but 四分位偏差).
ANSWER_IDS = ["Minimum", "Q1", "Median", "Q3", "Maximum", "DataRange", "Iqr", "QuartileDeviation",
              "LowFence", "HighFence", "LowEnd", "HighEnd", "Outliers"]
ANSWER = {id: i for i, id in enumerate(ANSWER_IDS)}


def more_answers(*args):
    out = subprocess.run([MORE_ANSWERS, *[str(a) for a in args]], check=True, capture_output=True).stdout
    return json.loads(out.decode("utf-8"))


def session_answers(text, *commands):
    """What the core answers for a memo of this text (UTF-8) and the commands."""
    with tempfile.NamedTemporaryFile(suffix=".txt") as f:
        f.write(text.encode("utf-8"))
        f.flush()
        return more_answers("session", f.name, *commands)


def memo_practice_answers(text, column, method, fence, *typed):
    with tempfile.NamedTemporaryFile(suffix=".txt") as f:
        f.write(text.encode("utf-8"))
        f.flush()
        return more_answers("practice", method, int(fence), "memo", f.name, column, *typed)


class PageCase(webpage.PageCase):
    """The page against the core's answers of practice, the fence rule and the heading line."""

    def checked(self, id):
        return self.page.element(id).get_attribute("aria-checked") == "true"

    def tinted(self, table, kind):
        return self.page.js("return Array.from(document.querySelectorAll('#' + arguments[0] + ' tbody tr'))"
                            ".map((tr, i) => tr.classList.contains(arguments[1]) ? i + 1 : 0).filter(i => i)",
                            table, kind)

    def close_message(self):
        if self.page.message() is not None:
            self.page.click("MessageOk")
