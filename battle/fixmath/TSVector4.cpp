#include "battle/fixmath/TSVector4.h"

#include <cmath>
#include <cstdio>

namespace BattleCore {

namespace {

// One decimal, halves away from zero on the float's exact value (float · 10 is
// exact in double).
std::string OneDecimal(float f) {
    const double tenths = std::round(static_cast<double>(f) * 10.0);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", tenths / 10.0 == 0.0 ? 0.0 : tenths / 10.0);
    return buf;
}

}  // namespace

std::string TSVector4::ToString() const {
    return "(" + OneDecimal(x.AsFloat()) + ", " + OneDecimal(y.AsFloat()) + ", " + OneDecimal(z.AsFloat()) + ", " +
           OneDecimal(w.AsFloat()) + ")";
}

}  // namespace BattleCore
