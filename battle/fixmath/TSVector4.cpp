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
    std::string out = "(";
    out += OneDecimal(x.AsFloat());
    out += ", ";
    out += OneDecimal(y.AsFloat());
    out += ", ";
    out += OneDecimal(z.AsFloat());
    out += ", ";
    out += OneDecimal(w.AsFloat());
    out += ")";
    return out;
}

}  // namespace BattleCore
