"""The shared table of cases (tests/shared/cases/*.txt) as the page's tests
read it: the format of tests/shared/CaseTable.h, table cases only, with the
expected table rows and summary taken from each case's expect block."""
import os
import re
from dataclasses import dataclass, field
from decimal import ROUND_HALF_UP, Decimal

CASES_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "shared", "cases")


def unescape(text):
    """The file's escapes: \\t, \\r, \\\\ and \\xHH (bytes, decoded as UTF-8 later)."""
    out = bytearray()
    i = 0
    raw = text.encode("utf-8")
    while i < len(raw):
        if raw[i:i + 1] == b"\\" and i + 1 < len(raw):
            nxt = raw[i + 1:i + 2]
            if nxt == b"t":
                out += b"\t"
                i += 2
                continue
            if nxt == b"r":
                out += b"\r"
                i += 2
                continue
            if nxt == b"\\":
                out += b"\\"
                i += 2
                continue
            if nxt == b"x":
                out.append(int(raw[i + 2:i + 4], 16))
                i += 4
                continue
        out.append(raw[i])
        i += 1
    return bytes(out)


@dataclass
class TableCase:
    name: str
    memo: bytes
    column: int = 1
    method: int = 6
    descending: bool = False
    classes: tuple = None  # (width text, base text)
    expected: list = field(default_factory=list)

    def rows(self):
        """The table rows as the grid shows them, one text each."""
        lines = self.expected
        start = next(i for i, l in enumerate(lines) if l.startswith("rows "))
        count = int(lines[start].split()[1])
        return lines[start + 1:start + 1 + count]

    def _line(self, word):
        return next((l.split() for l in self.expected if l.startswith(word + " ")), None)

    def error(self):
        line = next((l for l in self.expected if l.startswith("error ")), None)
        return None if line is None else unescape(line[len("error "):]).decode("utf-8")

    def total(self):
        return int(self._line("total")[1])

    def summary(self):
        """Seven (position, value) pairs."""
        out = []
        for i in range(7):
            words = self._line("summary %d" % i)
            out.append((float.fromhex(words[2]), float.fromhex(words[3])))
        return out

    def result(self):
        words = self._line("result")
        return None if words is None else " ".join(words[1:])


def parse(path):
    memos, cases = {}, []
    lines = open(path, encoding="utf-8").read().split("\n")
    i = 0
    while i < len(lines):
        line = lines[i]
        i += 1
        if line.startswith("memo "):
            body = []
            while lines[i] != "end":
                body.append(lines[i])
                i += 1
            i += 1
            memos[line[5:]] = b"".join(unescape(l) + b"\n" for l in body)
        elif line.startswith("case "):
            settings = {}
            texts = False
            while lines[i] != "expect":
                words = lines[i].split()
                if words and words[0] == "texts":
                    texts = True
                    while lines[i] != "end":
                        i += 1
                elif words:
                    settings[words[0]] = words[1:]
                i += 1
            i += 1
            expected = []
            while lines[i] != "end":
                expected.append(lines[i])
                i += 1
            i += 1
            if texts:
                continue
            c = TableCase(line[5:], memos[settings["read"][0]], expected=expected)
            if "column" in settings:
                c.column = int(settings["column"][0])
            if "method" in settings:
                c.method = int(settings["method"][0])
            c.descending = settings.get("order") == ["descending"]
            if "classes" in settings:
                c.classes = tuple(settings["classes"])
            cases.append(c)
    return cases


def all_cases():
    out = {}
    for name in sorted(os.listdir(CASES_DIR)):
        if name.endswith(".txt"):
            for c in parse(os.path.join(CASES_DIR, name)):
                out[c.name] = c
    return out


def fixed2(value):
    """The figure's number text ("%.2f" as the program writes it): the value
    to 18 significant digits, rounded half away from zero at the second
    decimal, no minus sign on zero."""
    digits = Decimal("%.17e" % value)
    text = str(digits.quantize(Decimal("0.01"), rounding=ROUND_HALF_UP))
    return "0.00" if text == "-0.00" else text
