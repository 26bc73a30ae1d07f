// Cosine and sine of the angles the figure turns by, as the desktop's long
// double cosl and sinl give them, rounded to double. A test on the desktop
// checks every entry against cosl and sinl.
#include "runtime/SoftExtended.h"
#include "runtime/TovariError.h"

#include <cmath>

namespace {

struct KnownAngle {
    double theta;
    double cos;
    double sin;
};

// pi/2 (the upright figure turned to lie) and 2 * (3pi/4) (the reflection
// that lays the figure down), each as the double nearest to it.
constexpr KnownAngle kKnownAngles[] = {
    {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54, 1.0},
    {0x1.2d97c7f3321d2p+2, -0x1.a79394c9e8a0ap-53, -1.0},
};

const KnownAngle& Find(double theta)
{
    for (const KnownAngle& angle : kKnownAngles)
        if (angle.theta == theta) return angle;
    throw TovariError::FloatInvalid();
}

}  // namespace

double KnownAngleCos(double theta)
{
    if (theta == 0) return 1.0;
    return Find(theta).cos;
}

double KnownAngleSin(double theta)
{
    if (theta == 0) return theta;  // keeps the sign of a zero
    return Find(theta).sin;
}
