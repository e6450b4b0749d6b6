#pragma once

#include <string>
#include <string_view>

#include "core/util/FormatArg.h"

namespace KyvGame {

// Text of one value in the client's invariant number forms:
// - standard number formats: a letter and an optional precision ("D2", "F", "N0", "P", "X4", "E3",
//   "G5", "R", "C");
// - custom number formats ("0.00", "0.#", "#,##0", "0%", "0.00E+00", sections with ';', quoted
//   literals, '\' escapes);
// - no format: integers in decimal, floats in their shortest round-trip form ("12.5", "1E-05"),
//   booleans as "True"/"False", null as the empty text.
// Texts, booleans and characters ignore the format.
class NumberFormat {
public:
    // Formats into `out`; false (out untouched) when the format does not apply to the value, as "D2"
    // on a float or an unknown standard letter. Precisions above kMaxPrecision are refused too.
    static bool TryFormat(const FormatArg& value, std::string_view format, std::string& out);

    // The default text of a value (no format).
    static std::string ToText(const FormatArg& value);

    static constexpr int kMaxPrecision = 1000;
};

}  // namespace KyvGame
