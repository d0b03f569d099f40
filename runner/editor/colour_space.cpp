/*
 * Converts packed four-component colours in place between RGB, HSB and HSL. Each colour is scaled
 * to fractions, taken to RGB, then to the target model and rounded back to the sample type.
 * Unknown models, negative counts and a null array with a positive count are refused before
 * anything is written. The model pair and sample type are template parameters, settled before the
 * loop starts.
 */
#include "editor/colour_space.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace standin {
namespace {

constexpr int kComponents = 4;  // (0, c1, c2, c3)
constexpr double kMax8 = 255.0;
constexpr double kMax16 = 32768.0;

struct Triple {
  double a, b, c;  // 0..1
};

bool Known(int32_t model) {
  return model == int32_t(ColourModel::RGB) || model == int32_t(ColourModel::HSB) || model == int32_t(ColourModel::HSL);
}

// Grey has no hue and gives 0. With r = 1, g = 0 and b = 0.5 the sextant is -0.5, raised to 5.5,
// so the hue is about 0.917.
double HueOf(double r, double g, double b, double high, double delta) {
  if (delta <= 0) return 0;
  double sextant;
  if (high == r) {
    sextant = (g - b) / delta;
    if (sextant < 0) sextant += 6;
  } else if (high == g) {
    sextant = (b - r) / delta + 2;
  } else {
    sextant = (r - g) / delta + 4;
  }
  return sextant / 6;
}

// The fmod brings a hue of exactly 1 back to sector 0, so a full-scale hue sample gives red just
// as 0 does. x ramps up and down across each pair of sectors: at h = 1.5 it is half the chroma.
Triple FromHue(double hue, double chroma, double base) {
  const double h = std::fmod(hue * 6, 6.0);
  const double x = chroma * (1 - std::fabs(std::fmod(h, 2.0) - 1));
  Triple t{0, 0, 0};
  switch (int(h)) {
    case 0:
      t = {chroma, x, 0};
      break;
    case 1:
      t = {x, chroma, 0};
      break;
    case 2:
      t = {0, chroma, x};
      break;
    case 3:
      t = {0, x, chroma};
      break;
    case 4:
      t = {x, 0, chroma};
      break;
    default:
      t = {chroma, 0, x};
      break;
  }
  return {t.a + base, t.b + base, t.c + base};
}

template <ColourModel kModel>
Triple ToRGB(Triple in) {
  if constexpr (kModel == ColourModel::HSB) {
    const double chroma = in.c * in.b;
    return FromHue(in.a, chroma, in.c - chroma);
  } else if constexpr (kModel == ColourModel::HSL) {
    // Chroma peaks at mid lightness. Lightness 0.75 with full saturation gives chroma 0.5 and base
    // 0.5, so the components span 0.5 to 1.
    const double chroma = (1 - std::fabs(2 * in.c - 1)) * in.b;
    return FromHue(in.a, chroma, in.c - chroma / 2);
  } else {
    return in;
  }
}

template <ColourModel kModel>
Triple FromRGB(Triple rgb) {
  if constexpr (kModel == ColourModel::RGB) {
    return rgb;
  } else {
    const double high = std::max({rgb.a, rgb.b, rgb.c}), low = std::min({rgb.a, rgb.b, rgb.c});
    const double delta = high - low;
    const double hue = HueOf(rgb.a, rgb.b, rgb.c, high, delta);
    if constexpr (kModel == ColourModel::HSB) {
      return {hue, high > 0 ? delta / high : 0, high};
    } else {
      const double lightness = (high + low) / 2;
      // Reaches zero for black and white, where saturation becomes 0 in place of a division by
      // zero.
      const double divisor = 1 - std::fabs(2 * lightness - 1);
      return {hue, divisor > 0 ? delta / divisor : 0, lightness};
    }
  }
}

// A sample as a fraction of the full range: bytes through a table of the 256 quotients, 16-bit values scaled by
// the power of two, which is exact.
constexpr std::array<double, 256> kByteUnits = [] {
  std::array<double, 256> quotient{};
  for (int v = 0; v < 256; ++v) quotient[v] = v / kMax8;
  return quotient;
}();

double Unit(uint8_t v) { return kByteUnits[v]; }
double Unit(uint16_t v) { return v * (1 / kMax16); }

template <class T>
constexpr double kMaximum = sizeof(T) == 1 ? kMax8 : kMax16;

template <ColourModel kFrom, ColourModel kTo, class T>
void ConvertEach(T* colours, int32_t count) {
  constexpr double kMax = kMaximum<T>;
  for (int32_t i = 0; i < count; ++i) {
    // Component 0 is neither read nor written, so it keeps the caller's value.
    T* colour = colours + int64_t(i) * kComponents;
    const Triple t = FromRGB<kTo>(ToRGB<kFrom>(Triple{Unit(colour[1]), Unit(colour[2]), Unit(colour[3])}));
    const double parts[3] = {t.a, t.b, t.c};
    for (int c = 0; c < 3; ++c) {
      double v = std::clamp(std::floor(parts[c] * kMax + 0.5), 0.0, kMax);
      // Full scale is the same angle as 0: for bytes, 0.999 * 255 + 0.5 floors to 255 and is
      // stored as 0.
      if (c == 0 && kTo != ColourModel::RGB && v >= kMax) v = 0;  // hue wraps
      colour[c + 1] = T(v);
    }
  }
}

template <ColourModel kFrom, class T>
void ConvertFrom(int32_t to, T* colours, int32_t count) {
  switch (ColourModel(to)) {
    case ColourModel::RGB:
      return ConvertEach<kFrom, ColourModel::RGB>(colours, count);
    case ColourModel::HSB:
      return ConvertEach<kFrom, ColourModel::HSB>(colours, count);
    // Convert lets only the three known models through, so this is HSL.
    default:
      return ConvertEach<kFrom, ColourModel::HSL>(colours, count);
  }
}

// The models are chosen once for each call, so that the loop over the colours has no branch on them.
template <class T>
bool Convert(int32_t from, int32_t to, T* colours, int32_t count) {
  if (!Known(from) || !Known(to) || count < 0 || (!colours && count > 0)) return false;
  // Equal models return before any arithmetic, so the samples keep their exact values.
  if (from == to) return true;
  switch (ColourModel(from)) {
    case ColourModel::RGB:
      ConvertFrom<ColourModel::RGB>(to, colours, count);
      break;
    case ColourModel::HSB:
      ConvertFrom<ColourModel::HSB>(to, colours, count);
      break;
    default:
      ConvertFrom<ColourModel::HSL>(to, colours, count);
      break;
  }
  return true;
}

}  // namespace

bool ConvertColours(int32_t from, int32_t to, uint8_t* colours, int32_t count) {
  return Convert(from, to, colours, count);
}
bool ConvertColours(int32_t from, int32_t to, uint16_t* colours, int32_t count) {
  return Convert(from, to, colours, count);
}

}  // namespace standin
