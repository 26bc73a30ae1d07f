#!/usr/bin/env python3
"""An oracle of exact fractions for the numbers a student works out by hand.

Written from the method help page and the table of the six methods (the
observations that give the first quartile for n = 4k-3, 4k-2, 4k-1, 4k),
not from the program's code: the least and greatest values, 範囲, the
quartiles, the interquartile range, 四分位偏差, the fences, the whisker ends
and the outliers in Python's Fraction, every shown number rounded half up
(away from zero) at two decimals. Practice is checked at both school
levels: 高校 with the fences, 中学 with the whiskers to the data's ends and
only its seven answers marked. It runs a report program
(tests/crossbuild/ExactReport.cpp, built for the desktop or for node) and
compares:

  exact_oracle.py REPORT...    REPORT: the program and its arguments before
                               the mode, e.g. "node build-web/tovari_exact_report.js"

on every practice problem under every method and fence rule, and on random
data sets of one- and two-decimal values built so that a value lies exactly
on a fence or a quartile ends in 5 at the third decimal.
"""
import random
import shlex
import subprocess
import sys
from fractions import Fraction

HUNDREDTH = Fraction(1, 100)


def quartile_from_low(x, method):
    """The first quartile of the ordered observations x[0..n-1] (x_k is x[k-1])."""
    n = len(x)
    k = (n + 3) // 4  # n has one of the forms 4k-3, 4k-2, 4k-1, 4k
    form = n - 4 * k + 4  # 1, 2, 3, 4 for the four forms
    xk = lambda i: x[i - 1]
    half = lambda a, b: (a + b) // 2  # whole: see scaled()
    table = {
        1: {1: lambda: xk(k), 2: lambda: (3 * xk(k) + xk(k + 1)) // 4,
            3: lambda: half(xk(k), xk(k + 1)), 4: lambda: (xk(k) + 3 * xk(k + 1)) // 4},
        2: {1: lambda: half(xk(k - 1), xk(k)), 2: lambda: half(xk(k - 1), xk(k)),
            3: lambda: half(xk(k - 1), xk(k)), 4: lambda: xk(k)},
        3: {1: lambda: xk(k), 2: lambda: xk(k), 3: lambda: xk(k), 4: lambda: half(xk(k), xk(k + 1))},
        4: {1: lambda: xk(k), 2: lambda: half(xk(k), xk(k + 1)),
            3: lambda: half(xk(k), xk(k + 1)), 4: lambda: half(xk(k), xk(k + 1))},
        5: {1: lambda: xk(k), 2: lambda: xk(k), 3: lambda: half(xk(k), xk(k + 1)), 4: lambda: half(xk(k), xk(k + 1))},
        6: {1: lambda: half(xk(k - 1), xk(k)), 2: lambda: xk(k), 3: lambda: xk(k), 4: lambda: half(xk(k), xk(k + 1))},
    }
    return table[method][form]()


def scaled(values):
    """Whole numbers for the values: each times 8 x 10^p, where 10^p clears
    every written decimal; quarters, halves and 3/2 of differences of such
    numbers are whole again, so the arithmetic below is exact in integers."""
    denominator = 1
    for v in values:
        while denominator % v.denominator:
            denominator *= 10
    scale = 8 * denominator
    return sorted(int(v * scale) for v in values), scale


def summary_scaled(x, scale, method, on_fence_is_outlier):
    """The numbers of a box plot of the ascending whole numbers x (values
    times `scale`), the table ascending."""
    n = len(x)
    q1 = quartile_from_low(x, method)
    q3 = quartile_from_low(x[::-1], method)  # the same from the top end
    median = x[(n - 1) // 2] if n % 2 else (x[n // 2 - 1] + x[n // 2]) // 2
    iqr = q3 - q1
    low, high = q1 - 3 * iqr // 2, q3 + 3 * iqr // 2
    # A value on a fence is inside, or beyond when the rule says so; with an
    # interquartile range of 0 the fences are the box's edges, never beyond.
    beyond_on_fence = on_fence_is_outlier and iqr != 0
    inside = [v for v in x if (low < v < high) or (v in (low, high) and not beyond_on_fence)]
    whisker_low, whisker_high = min(inside), max(inside)
    outliers = sorted({v for v in x if v < whisker_low or v > whisker_high})
    f = lambda v: Fraction(v, scale)
    return {"minimum": f(x[0]), "maximum": f(x[-1]), "range": f(x[-1] - x[0]),
            "q1": f(q1), "median": f(median), "q3": f(q3), "iqr": f(iqr), "deviation": f(iqr) / 2,
            "low": f(low), "high": f(high),
            "whisker_low": f(whisker_low), "whisker_high": f(whisker_high), "outliers": [f(v) for v in outliers],
            "mean": Fraction(sum(x), scale * n)}


def at_junior_high(s):
    """中学: the whiskers reach the least and the greatest value, nothing is an outlier."""
    return dict(s, whisker_low=s["minimum"], whisker_high=s["maximum"], outliers=[])


def summary(values, method, on_fence_is_outlier):
    """The numbers of a box plot of `values` (Fractions)."""
    x, scale = scaled(values)
    return summary_scaled(x, scale, method, on_fence_is_outlier)


def hundredths_half_up(v):
    """|v| in hundredths, rounded half up (away from zero), in integers."""
    whole, rest = divmod(abs(v.numerator) * 100, v.denominator)
    return whole + (2 * rest >= v.denominator)


def shown(v):
    """'%.2f' of the exact value rounded half up; no minus sign on 0.00."""
    hundredths = hundredths_half_up(v)
    text = "%d.%02d" % divmod(hundredths, 100)
    return "-" + text if v < 0 and hundredths else text


def has_more_decimals(v):
    return (v.numerator * 100) % v.denominator != 0


def key_text(v):
    """The key's text: the exact value before the shown one when it has more decimals."""
    if not has_more_decimals(v):
        return shown(v)
    return decimal_text(v) + "（" + shown(v) + "）"


class Failures:
    def __init__(self):
        self.count = 0

    def check(self, what, got, want):
        if got != want:
            self.count += 1
            if self.count <= 20:
                print("MISMATCH %s: program %r, oracle %r" % (what, got, want))


def run(report, mode, stdin=None):
    done = subprocess.run(report + [mode], input=stdin, capture_output=True, text=True, check=True)
    return done.stdout.splitlines()


# The summary's numbers of the box plot, for the data reports.
ITEMS = ["q1", "median", "q3", "iqr", "low", "high", "whisker_low", "whisker_high"]
# Practice's numbers in the sheet's order (the outliers come after them).
ANSWER_ITEMS = ["minimum", "q1", "median", "q3", "maximum", "range", "iqr", "deviation",
                "low", "high", "whisker_low", "whisker_high"]
# How many of the answers, in that order, each level asks for: 中学 the
# five numbers, 範囲 and 四分位範囲; 高校 all and the outliers.
ASKED = {"中学": 7, "高校": len(ANSWER_ITEMS) + 1}


def check_practice(report, failures):
    """Checks every problem's answers, keys and marks; gives each problem's
    values by its number."""
    lines = run(report, "practice")
    failures.check("practice settings", len(lines), 9999 * 6 * 3)
    problem = None
    problems = {}
    for line in lines:
        head, values, answers, outliers, keys, marks = line.split(" | ")
        number, method, rule, level = head.split()
        if problem != number:
            problem = number
            problems[int(number)] = [Fraction(v) for v in values.split()]
            x, scale = scaled(problems[int(number)])
            data = sorted(set(problems[int(number)]))
        want = summary_scaled(x, scale, int(method), rule == "1")
        if level == "中学":
            want = at_junior_high(want)
        where = "problem %s method %s rule %s %s" % (number, method, rule, level)
        failures.check(where + " answers", [Fraction(a) for a in answers.split()], [want[i] for i in ANSWER_ITEMS])
        failures.check(where + " outliers", [Fraction(o) for o in outliers.split()], want["outliers"])
        want_keys = [key_text(want[i]) for i in ANSWER_ITEMS]
        want_keys.append("，".join(key_text(o) for o in want["outliers"]) or "なし")
        failures.check(where + " keys", keys.split(" "), want_keys)
        exact, as_shown, plus, minus = marks.split()
        # The exact and the half-up answers are right; a hundredth off is
        # wrong, but for an empty outlier list, which stays "なし", and for
        # the answers that follow from the student's own; what the level
        # does not ask for is not marked.
        asked, not_asked = ASKED[level], "N" * (len(ANSWER_ITEMS) + 1 - ASKED[level])
        failures.check(where + " exact answers", exact, "R" * asked + not_asked)
        failures.check(where + " half-up answers", as_shown, "R" * asked + not_asked)
        for name, got, step in (("above", plus, 1), ("below", minus, -1)):
            off = lambda v: Fraction(signed_hundredths(v) + step, 100)  # the shown value a hundredth off
            typed = {i: off(want[i]) for i in ANSWER_ITEMS}
            typed["outliers"] = [off(o) for o in want["outliers"]]
            failures.check(where + " answers a hundredth " + name, got,
                           follow_marks(typed, want, data, rule == "1", asked))
    return problems


def signed_hundredths(v):
    """v rounded half up (away from zero) at two decimals, in hundredths."""
    hundredths = hundredths_half_up(v)
    return -hundredths if v < 0 else hundredths


def matches(t, v):
    """The typed value is the exact one or the one shown (rounded half up),
    compared in integers."""
    return t == v or t.numerator * 100 == signed_hundredths(v) * t.denominator


def same_values(ts, vs):
    return all(any(matches(t, v) for v in vs) for t in ts) and all(any(matches(t, v) for t in ts) for v in vs)


def follow_marks(typed, want, data, on_fence_is_outlier, asked=ASKED["高校"]):
    """R, W or F (right from the student's own answers) for each answer in the
    sheet's order: an answer that is not right is F when worked from the
    typed answers it rests on, at least one of them not right, it is right
    by the same rule. The whisker ends and the outliers follow the student's
    fences with the round's fence rule. Past the `asked` first answers, N:
    not asked, not marked."""
    right = {i: matches(typed[i], want[i]) for i in ANSWER_ITEMS}
    right["outliers"] = same_values(typed["outliers"], want["outliers"])
    below = lambda v, fence: v < fence or (on_fence_is_outlier and v == fence)
    above = lambda v, fence: v > fence or (on_fence_is_outlier and v == fence)
    t = typed
    worked = {
        "range": (["maximum", "minimum"], lambda: t["maximum"] - t["minimum"]),
        "iqr": (["q3", "q1"], lambda: t["q3"] - t["q1"]),
        "deviation": (["iqr"], lambda: t["iqr"] / 2),
        "low": (["q1", "iqr"], lambda: t["q1"] - Fraction(3, 2) * t["iqr"]),
        "high": (["q3", "iqr"], lambda: t["q3"] + Fraction(3, 2) * t["iqr"]),
        "whisker_low": (["low"], lambda: min([v for v in data if not below(v, t["low"])], default=None)),
        "whisker_high": (["high"], lambda: max([v for v in data if not above(v, t["high"])], default=None)),
        "outliers": (["low", "high"], lambda: [v for v in data if below(v, t["low"]) or above(v, t["high"])]),
    }
    marks = ""
    for item in (ANSWER_ITEMS + ["outliers"])[:asked]:
        mark = "R" if right[item] else "W"
        if mark == "W" and item in worked and not all(right[d] for d in worked[item][0]):
            value = worked[item][1]()
            if item == "outliers":
                mark = "F" if same_values(typed["outliers"], value) else "W"
            elif value is not None and matches(typed[item], value):
                mark = "F"
        marks += mark
    return marks + "N" * (len(ANSWER_ITEMS) + 1 - asked)


def decimal_text(v):
    """A Fraction with a power-of-ten denominator as the student writes it."""
    for places in range(0, 7):
        if (v * 10 ** places).denominator == 1:
            scaled = v * 10 ** places
            if places == 0:
                return str(scaled.numerator)
            sign = "-" if scaled < 0 else ""
            digits = str(abs(scaled.numerator)).rjust(places + 1, "0")
            return sign + digits[:-places] + "." + digits[-places:]
    raise ValueError(v)


def random_sets(count, seed):
    """Data sets with a value exactly on a fence or a quartile with a 5 in the
    third decimal; each with its method and fence rule."""
    rng = random.Random(seed)
    sets = []
    while len(sets) < count:
        method = rng.randint(1, 6)
        rule = rng.random() < 0.5
        n = rng.randint(200, 255) if rng.random() < 0.05 else rng.randint(7, 40)  # up to a full table
        places = rng.choice([1, 2])
        centre = rng.randint(-2000, 20000)
        spread = rng.randint(5, 400)
        values = [Fraction(centre + rng.randint(-spread, spread), 10 ** places) for _ in range(n)]
        kind = rng.random()
        if kind < 0.1:
            # Most values equal: an interquartile range of 0, whose fences
            # are the box's own edges.
            values[: n * 4 // 5] = [values[0]] * (n * 4 // 5)
        if len(set(values)) < 4:
            continue
        if kind < 0.1:
            pass
        elif kind < 0.6:
            # Put the largest or the smallest value on its fence; keep the set
            # only when the value still lies on the fence of the new data.
            s = summary(values, method, rule)
            values.sort()
            upper = rng.random() < 0.5
            fence = s["high"] if upper else s["low"]
            values[-1 if upper else 0] = fence
            s = summary(values, method, rule)
            if fence not in (s["high"], s["low"]) or len(set(values)) < 4:
                continue
        else:
            s = summary(values, method, rule)
            if not any(has_more_decimals(s[q]) and (s[q] * 1000).denominator == 1 and (s[q] * 1000).numerator % 10 == 5
                       for q in ("q1", "median", "q3", "low", "high")):
                continue
        sets.append((method, rule, values))
    return sets


def worked_answers(q1, q3, iqr, low, high, data, on_fence_is_outlier):
    """The whisker ends and the outliers a student works from fences."""
    below = lambda v, fence: v < fence or (on_fence_is_outlier and v == fence)
    above = lambda v, fence: v > fence or (on_fence_is_outlier and v == fence)
    return (min([v for v in data if not below(v, low)], default=None),
            max([v for v in data if not above(v, high)], default=None),
            [v for v in data if below(v, low) or above(v, high)])


def students(want, data, on_fence_is_outlier):
    """Answers of students who go wrong at one step and work on from there:
    a Q1 one value of the data off, typed exactly or as shown, and a lower
    fence put on a value of the data, the whisker end taken by the round's
    fence rule or by the other one."""
    q1, q3, median = want["q1"], want["q3"], want["median"]
    minimum, maximum = data[0], data[-1]
    off = [v for v in data if v < q1][-1:] or [v for v in data if v > q1][:1]
    sets = []
    for wrong_q1 in off:
        iqr = q3 - wrong_q1
        low, high = wrong_q1 - Fraction(3, 2) * iqr, q3 + Fraction(3, 2) * iqr
        ends = worked_answers(wrong_q1, q3, iqr, low, high, data, on_fence_is_outlier)
        # 最大値 taken as the second largest value, 範囲 worked from it.
        numbers = [minimum, wrong_q1, median, q3, data[-2], data[-2] - minimum, iqr, iqr / 2, low, high, ends[0],
                   ends[1]]
        sets.append((numbers, ends[2]))
        sets.append(([Fraction(shown(v)) if v is not None else None for v in numbers], ends[2]))
    for rule in (on_fence_is_outlier, not on_fence_is_outlier):
        low = data[1]
        ends = worked_answers(q1, q3, want["iqr"], low, want["high"], data, rule)
        sets.append(([minimum, q1, median, q3, maximum, want["range"], want["iqr"], want["deviation"], low, want["high"],
                      ends[0], want["whisker_high"]], ends[2]))
    return sets


def check_follow(report, failures, problems, step=17):
    """Marks of students' answers worked on from a wrong one, against
    follow_marks."""
    lines, wants = [], []
    for number in range(1, 10000, step):
        values = problems[number]
        data = sorted(set(values))
        x, scale = scaled(values)
        for method in range(1, 7):
            for rule in (False, True):
                want = summary_scaled(x, scale, method, rule)
                for numbers, outliers in students(want, data, rule):
                    texts = [decimal_text(v) if v is not None else "なし" for v in numbers]
                    texts.append("・".join(decimal_text(o) for o in outliers) or "なし")
                    lines.append("%d %d %d\t%s" % (number, method, rule, "\t".join(texts)))
                    typed = {i: v for i, v in zip(ANSWER_ITEMS, numbers)}
                    typed["outliers"] = outliers
                    wants.append(follow_marks(typed, want, data, rule) if None not in numbers else None)
    got = run(report, "mark", "\n".join(lines) + "\n")
    failures.check("marked lines", len(got), len(lines))
    follow = 0
    for line, marks, expected in zip(lines, got, wants):
        if expected is not None:
            failures.check("marks of " + line.replace("\t", " | "), marks, expected)
            follow += "F" in expected
    # The students' answers follow through in most sets.
    failures.check("sets with an answer right from the student's own, at least half", follow * 2 >= len(lines), True)


def check_data(report, failures, count=12000, seed=31):
    sets = random_sets(count, seed)
    stdin = "".join("%d %d %s\n" % (m, r, " ".join(decimal_text(v) for v in vs)) for m, r, vs in sets)
    lines = run(report, "data", stdin)
    failures.check("data sets reported", len(lines), len(sets))
    on_fence = 0
    for (method, rule, values), line in zip(sets, lines):
        where = "data %s (method %d, rule %d)" % (" ".join(decimal_text(v) for v in values), method, rule)
        want = summary(values, method, rule)
        on_fence += any(v in (want["low"], want["high"]) for v in values)
        try:
            numbers, outliers, texts, description = line.split(" | ")
        except ValueError:
            failures.check(where, line, "a report")
            continue
        failures.check(where + " numbers", [Fraction(v) for v in numbers.split()], [want[i] for i in ITEMS])
        failures.check(where + " outliers", [Fraction(v) for v in outliers.split()], want["outliers"])
        want_texts = [shown(want[i]) for i in ITEMS] + [shown(want["mean"])]
        failures.check(where + " texts", texts.split(), want_texts)
        for name, item in (("第1四分位数 ", "q1"), ("中央値 ", "median"), ("第3四分位数 ", "q3")):
            failures.check(where + " description " + item, name + shown(want[item]) in description, True)
        failures.check(where + " description's whiskers",
                       "ひげの端 %s と %s" % (shown(want["whisker_low"]), shown(want["whisker_high"])) in description, True)
    # The sets are built to be hard: many values lie on a fence.
    failures.check("sets with a value on a fence, at least a third", on_fence * 3 >= len(sets), True)


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    report = [part for arg in sys.argv[1:] for part in shlex.split(arg)]
    failures = Failures()
    problems = check_practice(report, failures)
    check_follow(report, failures, problems)
    check_data(report, failures)
    if failures.count:
        print("%d mismatches" % failures.count)
        return 1
    print("the program agrees with the oracle")
    return 0


if __name__ == "__main__":
    sys.exit(main())
