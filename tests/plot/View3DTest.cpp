#include "plot/View3D.h"

#include "PlotTestSupport.h"

#include <cmath>

namespace {

const double kSqrt3 = std::sqrt(3.0);

struct Rows3 {
    double r[3][3];
};

void ExpectView(const TView3D& v, const Rows3& want, double tolerance = 0)
{
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(testing::Message() << "View[" << i + 1 << "][" << k + 1 << "]");
            if (tolerance == 0)
                EXPECT_EQ(v.View[i + 1][k + 1], want.r[i][k]);
            else
                EXPECT_NEAR(v.View[i + 1][k + 1], want.r[i][k], tolerance);
        }
}

TView3D DefaultView()
{
    TView3D v;  // all fields zero, as in a new image
    v.InitView();
    return v;
}

}  // namespace

TEST(View3D, InitViewFromZeroedFieldsGivesTheDefaultView)
{
    const TView3D v = DefaultView();
    ExpectView(v, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}});
    EXPECT_EQ(v.Direction[0], 0);
    EXPECT_EQ(v.Direction[1], 0);
    EXPECT_EQ(v.Direction[2], 1);
    EXPECT_EQ(v.Up[1], 1);
    EXPECT_EQ(v.ViewPoint[0], kSqrt3);
    EXPECT_EQ(v.ViewPointEye[0], kSqrt3);
    EXPECT_EQ(v.ViewPointEye[1], 1);
    EXPECT_EQ(v.ViewPointEye[2], 6);
    EXPECT_TRUE(v.ViewFlag);
    // The pairs are the screen x and y weights of world x, y and z. The z pair is minus eye x and
    // eye y over eye depth: with the eye at (sqrt 3, 1, 6) that is -sqrt(3)/6 and -1/6, so the
    // view point itself projects to 0, 0.
    const double want[6] = {1, 0, 0, 1, -(kSqrt3 / 6), -(1.0 / 6)};
    const double got[6] = {v.ProjX1, v.ProjY1, v.ProjX2, v.ProjY2, v.ProjX3, v.ProjY3};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(got[k], want[k]) << "coefficient " << k;
}

TEST(View3D, DirectionAndUpBuildTheRotation)
{
    struct Case {
        const char* name;
        double dir[3];
        double up[3];
        Rows3 view;
    };
    const Case cases[] = {
        {"direction is normalised", {0, 0, 5}, {0, 1, 0}, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
        {"along x: first turn skipped", {1, 0, 0}, {0, 1, 0}, {{{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}}},
        {"up parallel to the direction keeps rows 1 and 2", {0, 1, 0}, {0, 1, 0}, {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}}},
        {"up along the direction leaves the identity", {0, 0, 1}, {0, 0, 2}, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
        {"up across the direction turns rows 1 and 2", {0, 1, 0}, {1, 0, 0}, {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}}},
        {"zero up leaves the first turns", {1, 0, 0}, {0, 0, 0}, {{{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TView3D v = DefaultView();
        v.SetUp(c.up[0], c.up[1], c.up[2]);
        v.SetDirection(c.dir[0], c.dir[1], c.dir[2]);
        ExpectView(v, c.view);
        EXPECT_EQ(v.Up[2], c.up[2]);  // kept as given, not normalised
    }
}

TEST(View3D, GeneralDirectionGivesARightHandedFrameWithUpInRowTwo)
{
    TView3D v = DefaultView();
    v.SetUp(0, 2, 0);
    v.SetDirection(1, 2, 2);
    EXPECT_DOUBLE_EQ(v.Direction[0], 1.0 / 3);
    EXPECT_DOUBLE_EQ(v.Direction[1], 2.0 / 3);
    EXPECT_DOUBLE_EQ(v.Direction[2], 2.0 / 3);
    // Up without its part along the direction: (-2, 5, -4) / sqrt(45).
    const double n = std::sqrt(45.0);
    // With d = (1, 2, 2)/3, unit up has the part 2/3 along d. (0, 1, 0) - (2/3)d = (-2, 5, -4)/9,
    // whose length is sqrt(45)/9.
    const double r2[3] = {-2 / n, 5 / n, -4 / n};
    const double r3[3] = {1.0 / 3, 2.0 / 3, 2.0 / 3};
    // Row 2 x row 3 fixes the sign of row 1. The opposite order would describe a mirrored,
    // left-handed frame.
    const double r1[3] = {r2[1] * r3[2] - r2[2] * r3[1], r2[2] * r3[0] - r2[0] * r3[2], r2[0] * r3[1] - r2[1] * r3[0]};
    ExpectView(v, {{{r1[0], r1[1], r1[2]}, {r2[0], r2[1], r2[2]}, {r3[0], r3[1], r3[2]}}}, 1e-15);
}

TEST(View3D, ToEyeSubtractsTheCentreThenRotates)
{
    TView3D v = DefaultView();
    v.SetCenter(1, 1, 1);
    double ex, ey, ez;
    v.ToEye(2, 3, 4, ex, ey, ez);
    EXPECT_EQ(ex, 1);
    EXPECT_EQ(ey, 2);
    EXPECT_EQ(ez, 3);
    v.SetDirection(1, 0, 0);
    v.ToEye(2, 3, 4, ex, ey, ez);
    // The offset from the centre is still (1, 2, 3). The rows are now (0, 0, -1), (0, 1, 0) and
    // (1, 0, 0), which give -3, 2 and 1.
    EXPECT_EQ(ex, -3);
    EXPECT_EQ(ey, 2);
    EXPECT_EQ(ez, 1);
}

TEST(View3D, ProjectionLooksAlongTheViewPoint)
{
    {
        SCOPED_TRACE("view point on the centre");
        TView3D v = DefaultView();
        v.SetCenter(1, 2, 3);
        v.SetViewPoint(1, 2, 3);
        const double got[6] = {v.ProjX1, v.ProjY1, v.ProjX2, v.ProjY2, v.ProjX3, v.ProjY3};
        // Here the eye depth is 0, so there is no ratio to take, and the z pair holds -1e20
        // instead of a NaN.
        const double want[6] = {1, 0, 0, 1, -1e20, -1e20};
        for (int k = 0; k < 6; ++k) EXPECT_EQ(got[k], want[k]) << "coefficient " << k;
    }
    {
        SCOPED_TRACE("turned view: the view point itself projects onto the eye origin");
        TView3D v = DefaultView();
        v.SetDirection(1, 2, 2);
        v.SetCenter(0.5, -1, 2);
        v.SetViewPoint(4, 3, -2);
        // The coefficients apply to offsets from the centre, not to raw world points, so the
        // centre is subtracted first: P = (3.5, 4, -4).
        const double P[3] = {4 - 0.5, 3 + 1, -2 - 2};
        EXPECT_NEAR(v.ProjX1 * P[0] + v.ProjX2 * P[1] + v.ProjX3 * P[2], 0, 1e-12);
        EXPECT_NEAR(v.ProjY1 * P[0] + v.ProjY2 * P[1] + v.ProjY3 * P[2], 0, 1e-12);
        double ex, ey, ez;
        v.ToEye(4, 3, -2, ex, ey, ez);
        // Exact equality, although the view is turned: the stored eye point must come out of the
        // same arithmetic as ToEye, down to the last bit.
        EXPECT_EQ(v.ViewPointEye[0], ex);
        EXPECT_EQ(v.ViewPointEye[1], ey);
        EXPECT_EQ(v.ViewPointEye[2], ez);
    }
}

TEST(View3D, ZeroDirectionFailsAndChangesNothing)
{
    TView3D v = DefaultView();
    // Moves away from the default first, so that a failed call which reset the view would be
    // noticed.
    v.SetDirection(1, 2, 2);
    const TView3D before = v;
    // A zero vector has no length to divide by. The call must report the error and leave
    // direction, matrix and projection as they were, so a caller can go on with the old view.
    ExpectTovariError([&] { v.SetDirection(0, 0, 0); }, "不正な浮動小数点数演算命令");
    for (int k = 0; k < 3; ++k) EXPECT_EQ(v.Direction[k], before.Direction[k]);
    for (int i = 1; i <= 3; ++i)
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(v.View[i][k], before.View[i][k]);
    EXPECT_EQ(v.ProjX3, before.ProjX3);
    EXPECT_EQ(v.ProjY3, before.ProjY3);
}
