#pragma once
// The editor's colour conversions between RGB, HSB and HSL, in place on colours of four components (0, c1, c2, c3).
// Every component, hue included, spans the full sample range (255 or 32768); converting to the same model changes
// nothing.

#include <cstdint>

namespace standin {

enum class ColourModel : int32_t { RGB = 0, HSB = 1, HSL = 5 };

bool ConvertColours(int32_t from, int32_t to, uint8_t* colours, int32_t count);
bool ConvertColours(int32_t from, int32_t to, uint16_t* colours, int32_t count);

}  // namespace standin
