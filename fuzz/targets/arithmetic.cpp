// Evaluates the input as a number field's arithmetic, in both angle modes, with and without a current value. Any
// result is fine; a crash, a hang or a thrown exception is not.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "framework/controls/number_arithmetic.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The field's texts are short; long ones only slow the regular expressions down.
  constexpr std::size_t kLongestText = 512;
  if (size > kLongestText) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const bool degrees : {true, false}) {
    for (const double current : {std::numeric_limits<double>::quiet_NaN(), 200.0}) {
      const Tarvo::CArithmeticResult result = Tarvo::EvaluateArithmetic(text, degrees, current);
      // Normalising only shortens the text, so every place lies inside the input.
      if (result.position + result.length > static_cast<std::int64_t>(size)) __builtin_trap();
    }
  }
  return 0;
}
