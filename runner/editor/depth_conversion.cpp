// Depth changes of a whole document. Integers scale by rounding; between integers and floats the colour planes go
// through the sRGB curve, alpha channels scale linearly. A sample's new value depends on its old value only, so
// integer samples are converted through a table of every value they can hold, and float samples a band of rows to
// a thread.

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "editor/document.h"
#include "editor/row_bands.h"
#include "editor/strided_rows.h"

namespace standin {
namespace {

constexpr double kMax8 = 255.0;
constexpr double kMax16 = 32768.0;
constexpr long kLargest8 = 255;
constexpr long kLargest16 = 32768;

double SrgbToLinear(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }
double LinearToSrgb(double v) {
  v = std::clamp(v, 0.0, 1.0);
  return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}

double MaxOf(int depth) { return depth == 16 ? kMax16 : kMax8; }

// What a sample of value v at depth `from` becomes at depth `to`, before it is stored.
double Converted(double v, int from, int to, bool curve) {
  double unit = from == 32 ? v : v / MaxOf(from);
  if (curve) unit = from == 32 ? LinearToSrgb(unit) : SrgbToLinear(unit);
  if (to == 32) return unit;
  return std::floor(std::clamp(unit, 0.0, 1.0) * MaxOf(to) + 0.5);
}

// Sample types, stored as a document stores them: integers rounded and clamped to their range.
template <class Sample>
Sample Stored(double value) {
  if constexpr (std::is_same_v<Sample, float>) {
    return static_cast<float>(value);
  } else {
    const long largest = std::is_same_v<Sample, uint16_t> ? kLargest16 : kLargest8;
    return static_cast<Sample>(std::clamp(std::lround(value), 0L, largest));
  }
}

template <class Sample>
constexpr int DepthOf() {
  return std::is_same_v<Sample, float> ? 32 : int(sizeof(Sample)) * 8;
}

template <class From, class To>
void ConvertPlane(const Samples& in, Samples& out, int32_t width, int32_t height, bool curve) {
  constexpr int kFrom = DepthOf<From>(), kTo = DepthOf<To>();
  const int64_t rowSamples = width;
  if constexpr (std::is_integral_v<From>) {
    std::vector<To> table(size_t(std::numeric_limits<From>::max()) + 1);
    for (size_t v = 0; v < table.size(); ++v) table[v] = Stored<To>(Converted(double(v), kFrom, kTo, curve));
    ForEachRowBand(height, rowSamples * int64_t(sizeof(To)), [&](int32_t first, int32_t end) {
      for (int64_t i = first * rowSamples; i < end * rowSamples; ++i)
        strided::Store(out.data() + i * int64_t(sizeof(To)),
                       table[strided::Load<From>(in.data() + i * int64_t(sizeof(From)))]);
    });
  } else {
    ForEachRowBand(height, rowSamples * int64_t(sizeof(To)), [&](int32_t first, int32_t end) {
      for (int64_t i = first * rowSamples; i < end * rowSamples; ++i) {
        const double v = strided::Load<From>(in.data() + i * int64_t(sizeof(From)));
        strided::Store(out.data() + i * int64_t(sizeof(To)), Stored<To>(Converted(v, kFrom, kTo, curve)));
      }
    });
  }
}

// Calls f with a sample of the depth: a byte, a 16-bit value or a float.
template <class F>
void WithSampleType(int depth, F f) {
  strided::WithWord(depth / 8, [&](auto word) {
    using Word = decltype(word);
    f(std::conditional_t<sizeof(Word) == sizeof(float), float, Word>{});
  });
}

}  // namespace

void ConvertDepth(Document& doc, int depth) {
  if (depth == doc.depth) return;
  if (depth != 8 && depth != 16 && depth != 32) throw std::invalid_argument("depth must be 8, 16 or 32");
  ExpandToGreyOrRGB(doc);
  if (doc.depth == depth) return;
  if (RecordMode(doc.mode, depth) < 0)
    throw std::invalid_argument(std::string(ModeName(doc.mode)) + " documents have no " + std::to_string(depth) +
                                "-bit form");
  const int colours = doc.ColourPlanes();
  const int64_t pixels = int64_t(doc.width) * doc.height;
  const int64_t sampleBytes = depth / 8;
  std::vector<Samples> converted(doc.planes.size());
  WithSampleType(doc.depth, [&](auto from) {
    WithSampleType(depth, [&](auto to) {
      for (int p = 0; p < doc.PlaneCount(); ++p) {
        const bool curve = p < colours && (doc.depth == 32 || depth == 32);
        converted[p] = Samples(size_t(pixels * sampleBytes));
        ConvertPlane<decltype(from), decltype(to)>(doc.planes[p], converted[p], doc.width, doc.height, curve);
      }
    });
  });
  doc.planes = std::move(converted);
  doc.depth = depth;
}

}  // namespace standin
