#include "figure/WorldTransform.h"

#include "support/ExpectTovariError.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>

namespace {

constexpr double kPi = 3.141592653589793;

TWorldTransform MakeTransform(std::int32_t ox = 300, std::int32_t oy = 300)
{
    TWorldTransform t;
    t.SetOrigin(ox, oy);
    t.SetUnit(60);
    t.InitTransform();
    return t;
}

struct ScreenCase {
    const char* name;
    std::function<void(TWorldTransform&)> build;
    double x, y;
    std::int32_t X, Y;
};

// Each case from a fresh transform with the origin at (300, 300).
void ExpectPixels(std::span<const ScreenCase> cases)
{
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        TWorldTransform t = MakeTransform();
        c.build(t);
        std::int32_t X = -1, Y = -1;
        t.ToScreen(c.x, c.y, X, Y);
        EXPECT_EQ(X, c.X);
        EXPECT_EQ(Y, c.Y);
    }
}

}  // namespace

TEST(WorldTransform, ToScreenFollowsTheTransformsInCallOrder)
{
    const ScreenCase cases[] = {
        {"identity origin", [](TWorldTransform&) {}, 0, 0, 300, 300},
        {"identity one unit up-right", [](TWorldTransform&) {}, 1, 1, 360, 240},
        {"x half pixel 7.5 goes to even 8", [](TWorldTransform&) {}, 0.125, 0, 308, 300},
        {"x half pixel 22.5 goes to even 22", [](TWorldTransform&) {}, 0.375, 0, 322, 300},
        {"x half pixel -7.5 goes to even 292", [](TWorldTransform&) {}, -0.125, 0, 292, 300},
        {"y half pixel 292.5 goes to even 292", [](TWorldTransform&) {}, 0, 0.125, 300, 292},
        {"y half pixel 322.5 goes to even 322", [](TWorldTransform&) {}, 0, -0.375, 300, 322},
        {"translate then scale",
         [](TWorldTransform& t) {
             t.Translate(5, 0);
             t.Scale(0.5, 1);
         },
         1, 0, 480, 300},
        {"scale multiplies the translation",
         [](TWorldTransform& t) {
             t.Translate(1, 1);
             t.Scale(2, 3);
         },
         0, 0, 420, 120},
        {"scale before translate",
         [](TWorldTransform& t) {
             t.Scale(2, 3);
             t.Translate(1, 1);
         },
         0, 0, 360, 240},
        {"quarter turn counter-clockwise", [](TWorldTransform& t) { t.Rotate(kPi / 2); }, 1, 0, 300, 240},
        {"rotate then translate",
         [](TWorldTransform& t) {
             t.Rotate(kPi / 2);
             t.Translate(1, 0);
         },
         1, 0, 360, 240},
        {"translate then rotate",
         [](TWorldTransform& t) {
             t.Translate(1, 0);
             t.Rotate(kPi / 2);
         },
         1, 0, 300, 180},
        // A rotation computed in place would mix the new first row into the second.
        {"rotation turns the translation column",
         [](TWorldTransform& t) {
             t.Translate(1, 2);
             t.Rotate(kPi / 2);
         },
         0, 0, 180, 240},
        {"reflection at 3pi/4 swaps and negates", [](TWorldTransform& t) { t.Reflect(3 * kPi / 4); }, 1, 2, 180, 360},
        {"reflection turns the translation column",
         [](TWorldTransform& t) {
             t.Translate(1, 2);
             t.Reflect(3 * kPi / 4);
         },
         0, 0, 180, 360},
        {"reflection in the x axis", [](TWorldTransform& t) { t.Reflect(0); }, 1, 2, 360, 420},
        {"reset forgets earlier transforms",
         [](TWorldTransform& t) {
             t.Scale(7, 7);
             t.ResetTransform();
         },
         1, 1, 360, 240},
    };
    ExpectPixels(cases);
}

// The world point and the pixel are each worked out in one go in extended
// precision and rounded once, so a point a hair beyond a half pixel keeps its
// side of the tie. The exact values are the reasoning:
// - x = y = 0.375 + 2^-52 (identity): 300 + 60x = 322.5 + 60 * 2^-52 lies
//   above 322.5, pixel 323; 300 - 60y lies below 277.5, pixel 277. Rounded to
//   double on the way, 60x = 22.5 + 2^-46 and 300 + 60x = 322.5 exactly, a tie
//   to the even 322 (and 278 for y).
// - a11 = (1 + 2^-30) / 8 by Scale, a13 = 1/4 - 2^-32 + 2^-55 by Translate,
//   x = 1 + 2^-30: a11 * x + a13 = 3/8 + 2^-55 + 2^-63 exactly. The doubles
//   near 3/8 lie 2^-54 apart, so wx is 3/8 + 2^-54 and X = 322.5 + 60 * 2^-54
//   -> 323. With a11 * x rounded first (to 1/8 + 2^-32) the sum is the tie
//   3/8 + 2^-55, stored as the even 3/8, and X the tie 322.5 -> 322.
TEST(WorldTransform, ToScreenRoundsOnceAtTheHalfPixel)
{
    constexpr double hair = 0x1p-52;
    const ScreenCase cases[] = {
        {"a hair past the half pixel", [](TWorldTransform&) {}, 0.375 + hair, 0.375 + hair, 323, 277},
        {"a hair below the half pixel", [](TWorldTransform&) {}, 0.375 - hair, -0.375 + hair, 322, 322},
        {"matrix product unrounded",
         [](TWorldTransform& t) {
             t.Scale((1 + 0x1p-30) / 8, 1);
             t.Translate(0.25 - 0x1p-32 + 0x1p-55, 0);
         },
         1 + 0x1p-30, 0, 323, 300},
    };
    ExpectPixels(cases);
}

TEST(WorldTransform, ToScreenOutsideThirtyTwoBitsIsARangeError)
{
    TWorldTransform t = MakeTransform();
    std::int32_t X = 0, Y = 0;
    ExpectTovariError([&] { t.ToScreen(4e7, 0, X, Y); }, "範囲チェックエラー");
    ExpectTovariError([&] { t.ToScreen(0, 4e7, X, Y); }, "範囲チェックエラー");
    // Just inside: 300 + 60 * 35791389 = 2147483640.
    t.ToScreen(35791389, 0, X, Y);
    EXPECT_EQ(X, 2147483640);
}

TEST(WorldTransform, ToWorldInvertsToScreen)
{
    {
        SCOPED_TRACE("top-left pixel after a reset");
        TWorldTransform t = MakeTransform(297, 307);
        double x = 0, y = 0;
        t.ToWorld(0, 0, x, y);
        EXPECT_DOUBLE_EQ(x, -297.0 / 60);
        EXPECT_DOUBLE_EQ(y, 307.0 / 60);
        EXPECT_LT(x, 0);
        EXPECT_GT(y, 0);
    }
    const std::function<void(TWorldTransform&)> builds[] = {
        [](TWorldTransform& t) {
            t.Translate(5, -3);
            t.Scale(0.5, -2.5);
        },
        [](TWorldTransform& t) {
            t.Translate(1, 2);
            t.Rotate(0.7);
            t.Scale(3, 1);
        },
        [](TWorldTransform& t) {
            t.Scale(1.5, 0.25);
            t.Reflect(3 * kPi / 4);
            t.Translate(-2, 4);
        },
    };
    for (const auto& build : builds) {
        TWorldTransform t = MakeTransform();
        build(t);
        for (const auto& [px, py] : {std::pair{0, 0}, {123, 456}, {-40, 7}, {600, 600}}) {
            SCOPED_TRACE(testing::Message() << "pixel " << px << "," << py);
            double x = 0, y = 0;
            t.ToWorld(px, py, x, y);
            std::int32_t X = 0, Y = 0;
            t.ToScreen(x, y, X, Y);
            EXPECT_EQ(X, px);
            EXPECT_EQ(Y, py);
        }
    }
}

TEST(WorldTransform, ToWorldFailures)
{
    double x = 0, y = 0;
    {
        TWorldTransform t = MakeTransform(-10, 0);
        ExpectTovariError([&] { t.ToWorld(std::numeric_limits<std::int32_t>::max(), 0, x, y); },
                          "整数のオーバーフロー");
    }
    {
        TWorldTransform t = MakeTransform(0, 10);
        ExpectTovariError([&] { t.ToWorld(0, std::numeric_limits<std::int32_t>::min(), x, y); },
                          "整数のオーバーフロー");
    }
    {
        TWorldTransform t = MakeTransform();
        t.Scale(0, 1);
        ExpectTovariError([&] { t.ToWorld(310, 290, x, y); }, "0 による浮動小数点数除算");
    }
}
