#pragma once
// A figure's SVG shown element by element: what a view showing one drawing
// takes out and puts in to show another. A step of a drag moves a dot, a
// few marks and labels of some 1300 elements; a view that parses and lays
// out only those keeps the step within its frame.
#include <string>
#include <vector>

// The elements of an SVG document of SvgOfFigure, each as written (one line
// each), in drawing order: those inside the <svg> element.
std::vector<std::string> SvgElements(const std::string& svg);

// From the elements shown to the elements drawn, applied front to back on
// the shown elements: at element `At` of the sequence as changed so far,
// `Remove` elements go and the elements of `Insert` (their text, one after
// another) come in their place.
struct TSvgRun {
    int At = 0;
    int Remove = 0;
    std::string Insert;
    bool operator==(const TSvgRun&) const = default;
};

// The same for any sequence of texts (a grid's rows, say): at `At`,
// `Remove` texts go and `Count` texts of the drawn ones from `From` come.
struct TEditRun {
    int At = 0;
    int Remove = 0;
    int From = 0;
    int Count = 0;
    bool operator==(const TEditRun&) const = default;
};
std::vector<TEditRun> EditRuns(const std::vector<std::string>& shown, const std::vector<std::string>& drawn,
                               int mostChanged);

// The fewest elements taken out and put in (a shortest edit script), as
// runs; when that would change more than `mostChanged` elements, one run
// that replaces them all, since the view then does better parsing the
// whole document.
std::vector<TSvgRun> SvgRuns(const std::vector<std::string>& shown, const std::vector<std::string>& drawn,
                             int mostChanged);
