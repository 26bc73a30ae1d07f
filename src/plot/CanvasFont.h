#pragma once
// The figure's one font: the fixed-pitch Gothic face at a size in points,
// black and unshaped, and its metrics at the pixel canvas's resolution.
// Every canvas measures its labels with these metrics, so a label's cell is
// the same rectangle on the bitmap, in a vector file and on paper.
#include <QFont>
#include <QFontMetrics>

#include <cstdint>
#include <optional>

class TCanvasFont {
public:
    // The family named in vector files as well.
    static const char* Family();

    // The font and metrics for `points`, made once per size change.
    const QFont& Font(std::int32_t points);
    const QFontMetrics& Metrics(std::int32_t points);

private:
    void Prepare(std::int32_t points);

    QFont font_;
    std::optional<QFontMetrics> metrics_;
};
