#include "host/colour_space.h"

#include <algorithm>
#include <cmath>

namespace standin {
namespace {

constexpr int kComponents = 4;  // (0, c1, c2, c3)

struct Triple {
  double a, b, c;  // 0..1
};

bool Known(int32_t model) {
  return model == int32_t(ColourModel::RGB) || model == int32_t(ColourModel::HSB) || model == int32_t(ColourModel::HSL);
}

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

Triple ToRGB(int32_t model, Triple in) {
  if (model == int32_t(ColourModel::HSB)) {
    const double chroma = in.c * in.b;
    return FromHue(in.a, chroma, in.c - chroma);
  }
  if (model == int32_t(ColourModel::HSL)) {
    const double chroma = (1 - std::fabs(2 * in.c - 1)) * in.b;
    return FromHue(in.a, chroma, in.c - chroma / 2);
  }
  return in;
}

Triple FromRGB(int32_t model, Triple rgb) {
  const double high = std::max({rgb.a, rgb.b, rgb.c}), low = std::min({rgb.a, rgb.b, rgb.c});
  const double delta = high - low;
  const double hue = HueOf(rgb.a, rgb.b, rgb.c, high, delta);
  if (model == int32_t(ColourModel::HSB)) return {hue, high > 0 ? delta / high : 0, high};
  if (model == int32_t(ColourModel::HSL)) {
    const double lightness = (high + low) / 2;
    const double divisor = 1 - std::fabs(2 * lightness - 1);
    return {hue, divisor > 0 ? delta / divisor : 0, lightness};
  }
  return rgb;
}

template <class T>
bool Convert(int32_t from, int32_t to, T* colours, int32_t count, double maximum) {
  if (!Known(from) || !Known(to) || count < 0 || (!colours && count > 0)) return false;
  if (from == to) return true;
  for (int32_t i = 0; i < count; ++i) {
    T* colour = colours + int64_t(i) * kComponents;
    Triple t{colour[1] / maximum, colour[2] / maximum, colour[3] / maximum};
    t = FromRGB(to, ToRGB(from, t));
    const double parts[3] = {t.a, t.b, t.c};
    for (int c = 0; c < 3; ++c) {
      double v = std::clamp(std::floor(parts[c] * maximum + 0.5), 0.0, maximum);
      if (c == 0 && to != int32_t(ColourModel::RGB) && v >= maximum) v = 0;  // hue wraps
      colour[c + 1] = T(v);
    }
  }
  return true;
}

}  // namespace

bool ConvertColours(int32_t from, int32_t to, uint8_t* colours, int32_t count) {
  return Convert(from, to, colours, count, 255.0);
}
bool ConvertColours(int32_t from, int32_t to, uint16_t* colours, int32_t count) {
  return Convert(from, to, colours, count, 32768.0);
}

}  // namespace standin
