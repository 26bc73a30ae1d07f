#pragma once
// The figure area as every view shows it: the table's box plot and
// histogram, or the comparison of the memo's columns while it is shown,
// drawn onto a canvas whenever the session reaches a stage that changes
// them; what a press on it means; its words for screen readers; and the
// heading and document name of its print. The window draws on its figure
// surface, the page on a vector canvas it writes as SVG; both ask this for
// everything else.
#include "data/ColumnSummary.h"
#include "data/TableState.h"
#include "figure/Comparison.h"
#include "session/Stage.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class TCanvas;
class TSession;

// The figure area of the window as laid out at its own scale, in pixels:
// the page draws on a canvas of this size, so that its figure, its square
// and its saves are the window's.
inline constexpr TSize kFigureAreaPixels{595, 615};

// Which button pressed the figure: the primary one (a touch too), the
// secondary one, or another (the middle button).
enum class TPress : std::uint8_t { Primary, Secondary, Other };

// What a press on the figure does.
enum class TFigureAction : std::uint8_t {
    Turn,        // the figure turns: upright or lying
    Whiskers,    // the whiskers go to the fences or to the ends
    ReadColumn,  // the column of the comparison's box pressed is read as samples
    // While the data are explored (TSession::LiveMode):
    MoveDot,    // the dot pressed (Rank) is chosen and starts to move
    CountPart,  // the part of the box plot at Value is counted
    Nothing,    // a primary press beside the dots and the box
};

struct TFigureHit {
    TFigureAction Action = TFigureAction::Turn;
    std::uint8_t Column = 0;  // for ReadColumn: the memo's column, 1-based
    std::int32_t Rank = 0;    // for MoveDot: the dot's first observation
    double Value = 0;         // for CountPart: the value along the axis
    TPoint Pixel{};           // for MoveDot: where the press was
    bool operator==(const TFigureHit&) const = default;
};

// A dot as a screen reader meets it: where it is drawn on the canvas, its
// name (「5番目の値 129.20」), and whether it is the one chosen.
struct TNamedDot {
    TPoint Centre;
    std::int32_t Rank = 0;
    std::string Name;
    bool Chosen = false;  // the dot the keys chose, or the one moving
};

// A key on the figure while the data are explored: along the value axis to
// the next or the previous dot (with the step key held, the chosen dot moves
// one step that way), write the moved value, take it back.
enum class TFigureKey : std::uint8_t { Next, Previous, Write, TakeBack };

class TFigureArea : public TSessionListener {
public:
    explicit TFigureArea(TSession& session);

    // The canvas to draw on; nothing is drawn before there is one.
    void Attach(TCanvas& canvas) { canvas_ = &canvas; }
    // Told after each drawing and each clearing of the canvas.
    void SetFollower(std::function<void()> follow) { follow_ = std::move(follow); }

    void StageReached(TStage stage) override;

    // What the canvas shows.
    bool ShowsFigure() const { return shown_ != TShown::Nothing; }
    bool ShowsComparison() const { return shown_ == TShown::Comparison; }
    // Counts the drawings and clearings.
    int Version() const { return version_; }

    // What a press at the canvas's pixel means: the primary button on a
    // comparison's box reads its column; the secondary one changes the
    // whiskers; any other press turns the figure.
    TFigureHit HitAt(TPoint pixel, TPress press) const;
    // Does what the hit means, on the session.
    void Follow(const TFigureHit& hit);
    // A dot moved by a drag to the canvas's pixel, and let go.
    void DragTo(TPoint pixel);
    void Release();
    // A key pressed on the figure, `step` with the step key held; false when
    // the key is not the figure's now (the mode off, Escape with no move).
    bool Key(TFigureKey key, bool step);
    // Whether Key would use the key now (before the window's shortcuts see it).
    bool TakesKey(TFigureKey key) const;

    // What a screen reader says of the mode now: the moved value and the
    // quartiles while a dot moves, the count of a part, the chosen dot's
    // name; empty when none applies.
    std::string LiveAnnouncement() const;

    // The dots drawn while the data are explored, in the table's order, each
    // with its name; none otherwise.
    std::vector<TNamedDot> NamedDots() const;

    // For screen readers: what the canvas shows now, in words; while the
    // data are explored, followed by LiveAnnouncement.
    std::string Description() const;
    // The heading above the printed figure, and the print's document name.
    std::string PrintHeading() const;
    std::string PrintDocumentName() const;

private:
    enum class TShown : std::uint8_t { Nothing, Figure, Comparison };

    TFigureHit LiveHitAt(TPoint pixel) const;
    void Draw();
    void Clear();
    void Changed();

    TSession& session_;
    TCanvas* canvas_ = nullptr;
    // While a dot moves: its value less the value under the pointer, so that
    // the dot keeps its place under the pointer although the axis widened.
    double grab_ = 0;
    std::function<void()> follow_;
    TShown shown_ = TShown::Nothing;
    int version_ = 0;
    // The table the figure was drawn from: the words are made only when a
    // screen reader asks, so a drawing costs a copy.
    std::optional<TTableState> drawn_;
    // The columns the comparison shows, and where their boxes lie.
    TColumnSummaries columns_;
    TComparisonLayout boxes_;
};
