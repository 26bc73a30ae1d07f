/*
 * Cuts an SVG document into one string per element and finds the edits that turn one list of
 * strings into another. SvgRuns gets its runs from EditRuns as index ranges and fills in the drawn
 * text; EditRuns numbers the strings, has EditScript find the single steps and gathers
 * neighbouring ones into runs. A run's position counts in the list as the earlier runs left it, so
 * runs work only when applied in order.
 */
#include "figure/SvgPatch.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <unordered_map>

std::vector<std::string> SvgElements(const std::string& svg)
{
    std::vector<std::string> elements;
    // Past the <svg ...> line, up to </svg>. Each element stands on its own
    // line; a label's text holds no '<' (SvgEscaped), so a line break
    // followed by '<' ends an element even if a text held a line break.
    std::size_t at = svg.find("<svg");
    if (at == std::string::npos) return elements;
    at = svg.find('\n', at);
    while (at != std::string::npos && at + 1 < svg.size()) {
        const std::size_t begin = at + 1;
        std::size_t end = svg.find("\n<", begin);
        if (end == std::string::npos) end = svg.size();
        std::string element = svg.substr(begin, end - begin);
        // Tested as a prefix because the last piece runs to the end of the document and so still
        // carries its line break.
        if (element.rfind("</svg>", 0) == 0) break;
        elements.push_back(std::move(element));
        at = end;
    }
    return elements;
}

namespace {

enum class TStep : char { Same, Remove, Insert };

// Myers's shortest edit script on the two sequences of numbers, front to
// back; empty with `found` false when it needs more than `most` edits.
std::vector<TStep> EditScript(const std::vector<int>& a, const std::vector<int>& b, int most, bool& found)
{
    const int n = static_cast<int>(a.size());
    const int m = static_cast<int>(b.size());
    const int limit = std::min(most, n + m);
    const int offset = limit + 1;
    // Indexed by diagonal k = x - y, shifted by `offset`: the furthest x reached there. The extra
    // cells at both ends keep k - 1 and k + 1 in range, and round 0 starts from the zero at k = 1.
    std::vector<int> v(2 * static_cast<std::size_t>(limit) + 3, 0);
    std::vector<std::vector<int>> trace;
    found = false;
    int edits = 0;
    for (int d = 0; d <= limit && !found; ++d) {
        // Saved before round d changes it, so trace[d] is what round d - 1 left, which the walk
        // back needs. Memory grows with the square of `limit`.
        trace.push_back(v);
        for (int k = -d; k <= d; k += 2) {
            // Coming from k + 1 inserts an element of b and keeps x; coming from k - 1 removes one
            // of a. The walk back must repeat this same choice, ties included.
            int x = (k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1])) ? v[offset + k + 1]
                                                                                   : v[offset + k - 1] + 1;
            int y = x - k;
            while (x < n && y < m && a[x] == b[y]) ++x, ++y;
            v[offset + k] = x;
            if (x >= n && y >= m) {
                found = true;
                edits = d;
                break;
            }
        }
    }
    std::vector<TStep> steps;
    if (!found) return steps;
    int x = n, y = m;
    for (int d = edits; d >= 0; --d) {
        const std::vector<int>& before = trace[d];
        const int k = x - y;
        const int previousK = (k == -d || (k != d && before[offset + k - 1] < before[offset + k + 1])) ? k + 1 : k - 1;
        const int previousX = before[offset + previousK];
        const int previousY = previousX - previousK;
        while (x > previousX && y > previousY) {
            steps.push_back(TStep::Same);
            --x, --y;
        }
        if (d == 0) break;
        steps.push_back(x == previousX ? TStep::Insert : TStep::Remove);
        x = previousX;
        y = previousY;
    }
    std::reverse(steps.begin(), steps.end());
    return steps;
}

}  // namespace

std::vector<TEditRun> EditRuns(const std::vector<std::string>& shown, const std::vector<std::string>& drawn,
                               int mostChanged)
{
    // Each distinct text as a number, so that the script compares numbers.
    std::unordered_map<std::string_view, int> numbers;
    auto numbered = [&numbers](const std::vector<std::string>& texts) {
        std::vector<int> out;
        out.reserve(texts.size());
        // emplace keeps the number of a text already present, so "p", "q", "p" gives 0, 1, 0. Both
        // lists share the map, whose keys point into the callers' strings.
        for (const std::string& t : texts) out.push_back(numbers.emplace(t, int(numbers.size())).first->second);
        return out;
    };
    const std::vector<int> a = numbered(shown);
    const std::vector<int> b = numbered(drawn);
    bool found = false;
    const std::vector<TStep> steps = EditScript(a, b, mostChanged, found);
    if (!found) return {{0, static_cast<int>(shown.size()), 0, static_cast<int>(drawn.size())}};
    std::vector<TEditRun> runs;
    int at = 0;     // in the sequence as changed so far
    int newAt = 0;  // the next text drawn
    for (std::size_t i = 0; i < steps.size();) {
        if (steps[i] == TStep::Same) {
            ++at, ++newAt, ++i;
            continue;
        }
        // A removal leaves `at` alone, since the next element moves into its place. Shown p, q and
        // drawn p, r give Same, Remove, Insert, hence the one run {1, 1, 1, 1}.
        TEditRun run{at, 0, newAt, 0};
        for (; i < steps.size() && steps[i] != TStep::Same; ++i) {
            if (steps[i] == TStep::Remove) {
                ++run.Remove;
            } else {
                ++run.Count;
                ++newAt;
                ++at;
            }
        }
        runs.push_back(run);
    }
    return runs;
}

std::vector<TSvgRun> SvgRuns(const std::vector<std::string>& shown, const std::vector<std::string>& drawn,
                             int mostChanged)
{
    std::vector<TSvgRun> runs;
    for (const TEditRun& edit : EditRuns(shown, drawn, mostChanged)) {
        TSvgRun run{edit.At, edit.Remove, {}};
        for (int k = edit.From; k < edit.From + edit.Count; ++k) run.Insert += drawn[k] + "\n";
        runs.push_back(std::move(run));
    }
    return runs;
}
