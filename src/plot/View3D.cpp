#include "plot/View3D.h"

#include "runtime/Extended.h"

#include <cmath>

namespace {

// Below this a length counts as zero: the rotation it would define is left out.
constexpr double kTiny = 1e-10;
// Stands in for the quotients of the projection when the view point lies in
// the eye plane.
constexpr double kFar = 1e20;

// Turns rows a and b of the view matrix by (c, s), both rows from the old values.
void RotateRows(double (&view)[4][4], int a, int b, double c, double s)
{
    for (int k = 1; k <= 3; ++k) {
        const double first = StoreDouble(Extended(c) * view[a][k] - Extended(s) * view[b][k]);
        view[b][k] = StoreDouble(Extended(s) * view[a][k] + Extended(c) * view[b][k]);
        view[a][k] = first;
    }
}

void Assign(double (&triple)[3], double x, double y, double z)
{
    triple[0] = x;
    triple[1] = y;
    triple[2] = z;
}

}  // namespace

void TView3D::InitView()
{
    SetDirection(0, 0, 1);
    SetUp(0, 1, 0);
    SetCenter(0, 0, 0);
    SetViewPoint(StoreDouble(std::sqrt(Extended(3.0))), 1, 6);
    SetViewFlag();
}

void TView3D::SetDirection(double x, double y, double z)
{
    const Extended squares = Extended(x) * x + Extended(y) * y + Extended(z) * z;
    const double length = StoreDouble(std::sqrt(squares));
    // All three quotients first: a zero vector fails before anything is stored.
    const double dx = StoreDouble(Divide(x, length));
    const double dy = StoreDouble(Divide(y, length));
    const double dz = StoreDouble(Divide(z, length));
    Assign(Direction, dx, dy, dz);
    UpdateView();
}

void TView3D::SetUp(double x, double y, double z)
{
    Assign(Up, x, y, z);
    UpdateView();
}

void TView3D::SetCenter(double x, double y, double z)
{
    Assign(Center, x, y, z);
    UpdateProjection();
}

void TView3D::SetViewPoint(double x, double y, double z)
{
    Assign(ViewPoint, x, y, z);
    UpdateProjection();
}

void TView3D::SetViewFlag() { ViewFlag = true; }

void TView3D::ToEye(double x, double y, double z, double& ex, double& ey, double& ez) const
{
    const double d[3] = {
        StoreDouble(Extended(x) - Center[0]),
        StoreDouble(Extended(y) - Center[1]),
        StoreDouble(Extended(z) - Center[2]),
    };
    double* const out[3] = {&ex, &ey, &ez};
    for (int row = 1; row <= 3; ++row)
        *out[row - 1] =
            StoreDouble(Extended(View[row][1]) * d[0] + Extended(View[row][2]) * d[1] + Extended(View[row][3]) * d[2]);
}

void TView3D::UpdateView()
{
    for (int i = 1; i <= 3; ++i)
        for (int k = 1; k <= 3; ++k) View[i][k] = i == k ? 1 : 0;

    const double* const D = Direction;
    // Turn about x until the direction lies in the x-z plane, then about y
    // until it is the third axis.
    const double l = StoreDouble(std::sqrt(Extended(D[2]) * D[2] + Extended(D[1]) * D[1]));
    if (l > kTiny) RotateRows(View, 2, 3, StoreDouble(Divide(D[2], l)), StoreDouble(Divide(D[1], l)));
    RotateRows(View, 3, 1, l, -D[0]);

    // Turn about the direction until the up vector lies in the plane of rows 2 and 3.
    const double u1 =
        StoreDouble(Extended(View[1][1]) * Up[0] + Extended(View[1][2]) * Up[1] + Extended(View[1][3]) * Up[2]);
    const double u2 =
        StoreDouble(Extended(View[2][1]) * Up[0] + Extended(View[2][2]) * Up[1] + Extended(View[2][3]) * Up[2]);
    const double m = StoreDouble(std::sqrt(Extended(u2) * u2 + Extended(u1) * u1));
    if (m > kTiny) RotateRows(View, 1, 2, StoreDouble(Divide(u2, m)), StoreDouble(Divide(u1, m)));

    UpdateProjection();
}

void TView3D::UpdateProjection()
{
    ToEye(ViewPoint[0], ViewPoint[1], ViewPoint[2], ViewPointEye[0], ViewPointEye[1], ViewPointEye[2]);
    const double ex = ViewPointEye[0];
    const double ey = ViewPointEye[1];
    const double ez = ViewPointEye[2];
    double p = kFar;
    double q = kFar;
    if (std::fabs(ez) >= kTiny) {
        p = StoreDouble(Divide(ex, ez));
        q = StoreDouble(Divide(ey, ez));
    }
    double* const projX[3] = {&ProjX1, &ProjX2, &ProjX3};
    double* const projY[3] = {&ProjY1, &ProjY2, &ProjY3};
    for (int k = 1; k <= 3; ++k) {
        *projX[k - 1] = StoreDouble(Extended(View[1][k]) - Extended(View[3][k]) * p);
        *projY[k - 1] = StoreDouble(Extended(View[2][k]) - Extended(View[3][k]) * q);
    }
}
