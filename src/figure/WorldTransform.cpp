/*
 * Maps points between world and pixel coordinates through an affine matrix, a scale and a pixel
 * origin. The transform calls compose onto Matrix, so their order matters, while ToScreen and
 * ToWorld only read the state. PixelsPerUnit and Matrix start at zero, so SetUnit and
 * InitTransform must run before points are mapped, as TVectorCanvas's constructor does.
 */
#include "figure/WorldTransform.h"

#include "runtime/Checked.h"
#include "runtime/Extended.h"

#include <cmath>

void TWorldTransform::SetOrigin(std::int32_t X, std::int32_t Y)
{
    Origin.X = X;
    Origin.Y = Y;
}

void TWorldTransform::SetUnit(std::int32_t n) { PixelsPerUnit = n; }

void TWorldTransform::InitTransform() { ResetTransform(); }

void TWorldTransform::ResetTransform()
{
    // Indices start at 1; row 0 and column 0 stay unused.
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 3; ++j) Matrix[i][j] = 0;
    Matrix[1][1] = 1;
    Matrix[2][2] = 1;
}

void TWorldTransform::Translate(double tx, double ty)
{
    Matrix[1][3] = StoreDouble(Extended(Matrix[1][3]) + tx);
    Matrix[2][3] = StoreDouble(Extended(Matrix[2][3]) + ty);
}

void TWorldTransform::Scale(double sx, double sy)
{
    for (int j = 1; j <= 3; ++j) {
        // Column 3 is scaled too, so earlier translations grow: Translate(1, 0) then Scale(2, 2)
        // leaves Matrix[1][3] at 2.
        Matrix[1][j] = StoreDouble(Extended(Matrix[1][j]) * sx);
        Matrix[2][j] = StoreDouble(Extended(Matrix[2][j]) * sy);
    }
}

void TWorldTransform::Rotate(double theta)
{
    const double c = StoredCos(theta);
    const double s = StoredSin(theta);
    // Both new rows come from the old ones, so they go through a copy.
    double next[3][4] = {};
    for (int j = 1; j <= 3; ++j) {
        next[1][j] = StoreDouble(Extended(c) * Matrix[1][j] - Extended(s) * Matrix[2][j]);
        next[2][j] = StoreDouble(Extended(s) * Matrix[1][j] + Extended(c) * Matrix[2][j]);
    }
    for (int j = 1; j <= 3; ++j) {
        Matrix[1][j] = next[1][j];
        Matrix[2][j] = next[2][j];
    }
}

void TWorldTransform::Reflect(double theta)
{
    // A reflection matrix takes twice the line's angle: theta 0 gives c = 1 and s = 0, which
    // negates row 2 and flips y.
    const double twice = StoreDouble(Extended(theta) * 2);
    const double c = StoredCos(twice);
    const double s = StoredSin(twice);
    double next[3][4] = {};
    for (int j = 1; j <= 3; ++j) {
        next[1][j] = StoreDouble(Extended(c) * Matrix[1][j] + Extended(s) * Matrix[2][j]);
        next[2][j] = StoreDouble(Extended(s) * Matrix[1][j] - Extended(c) * Matrix[2][j]);
    }
    for (int j = 1; j <= 3; ++j) {
        Matrix[1][j] = next[1][j];
        Matrix[2][j] = next[2][j];
    }
}

void TWorldTransform::ToScreen(double x, double y, std::int32_t& X, std::int32_t& Y) const
{
    const double wx = StoreDouble(Extended(Matrix[1][1]) * x + Extended(Matrix[1][2]) * y + Matrix[1][3]);
    const double wy = StoreDouble(Extended(Matrix[2][1]) * x + Extended(Matrix[2][2]) * y + Matrix[2][3]);
    X = RoundInt32(Extended(Origin.X) + Extended(PixelsPerUnit) * wx);
    // Subtracted because pixel Y grows downward: origin 100, 60 pixels per unit and wy 0.5 give
    // 70.
    Y = RoundInt32(Extended(Origin.Y) - Extended(PixelsPerUnit) * wy);
}

void TWorldTransform::ToWorld(std::int32_t X, std::int32_t Y, double& x, double& y) const
{
    const double det = StoreDouble(Extended(Matrix[1][1]) * Matrix[2][2] - Extended(Matrix[1][2]) * Matrix[2][1]);
    const std::int32_t dx = CheckedSub(X, Origin.X);
    // Operands swapped to undo the y flip of ToScreen.
    const std::int32_t dy = CheckedSub(Origin.Y, Y);
    // Taking off the translation leaves only the 2x2 part, inverted below by its determinant.
    const double u = StoreDouble(Divide(dx, PixelsPerUnit) - Matrix[1][3]);
    const double v = StoreDouble(Divide(dy, PixelsPerUnit) - Matrix[2][3]);
    x = StoreDouble(Divide(Extended(Matrix[2][2]) * u - Extended(Matrix[1][2]) * v, det));
    y = StoreDouble(Divide(Extended(Matrix[1][1]) * v - Extended(Matrix[2][1]) * u, det));
}
