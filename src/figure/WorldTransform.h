#pragma once
// World coordinates (doubles, y up) to pixels (32-bit, y down): a 2x3 affine
// matrix composed from the left, then a fixed scale and a fixed pixel origin.
// Arithmetic in extended precision, rounded to double when stored.
#include <cstdint>

struct TPoint32 {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

class TWorldTransform {
public:
    TPoint32 Origin;  // pixel of the matrix output (0, 0)
    std::int32_t PixelsPerUnit = 0;
    double Matrix[3][4] = {};  // Matrix[1..2][1..3]; row 1 gives x, row 2 gives y

    void SetOrigin(std::int32_t X, std::int32_t Y);
    void SetUnit(std::int32_t n);
    void InitTransform();
    void ResetTransform();  // identity

    // Each multiplies the matrix from the left: it acts on what the earlier
    // operations produced.
    void Translate(double tx, double ty);
    void Scale(double sx, double sy);
    void Rotate(double theta);   // counter-clockwise on the screen
    void Reflect(double theta);  // in the line through the origin at angle theta

    // Ties to even; a pixel outside 32 bits raises "範囲チェックエラー".
    void ToScreen(double x, double y, std::int32_t& X, std::int32_t& Y) const;
    // Inverse of ToScreen up to rounding; "整数のオーバーフロー" on an
    // overflowing pixel difference, "0 による浮動小数点数除算" for det = 0.
    void ToWorld(std::int32_t X, std::int32_t Y, double& x, double& y) const;
};
