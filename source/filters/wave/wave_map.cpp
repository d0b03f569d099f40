#include "filters/wave/wave_map.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "filters/common/engine_result.h"
#include "filters/common/parameter_handle.h"
#include "filters/common/wide_fixed.h"

namespace Project {

using Tarvo::os::Fixed;
using Tarvo::os::FixMul;
using Tarvo::os::kFixedOne;

namespace {

constexpr Fixed kPi = 205884;
constexpr std::int32_t kScaleToFixed = 512;  // percent x 512: 100 % is 0.78125
constexpr std::uint32_t kFractionBits = 0xFFFF;
constexpr std::uint32_t kPhaseBits = 0x3FFFC;
constexpr std::int32_t kAmplitudeJitterBits = 16383;

// The draws of the generators: each is the fixed-point cosine of the one before.
class Draws {
 public:
  explicit Draws(std::int32_t seed) : last_(seed) {}
  std::int32_t Next() { return last_ = WaveNextDraw(last_); }

 private:
  std::int32_t last_;
};

std::int32_t FractionOf(std::int32_t draw) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(draw) & kFractionBits);
}
std::int64_t PhaseOf(std::int32_t draw) { return (static_cast<std::uint32_t>(draw) * 4u) & kPhaseBits; }

// The platform's cosine of an angle that may exceed 16.16, answered as 16.16.
std::int64_t CosineOf(std::int64_t angle) {
  const Tarvo::os::Fract cosine =
      Tarvo::os::detail::FromDouble(std::cos(static_cast<double>(angle) / kFixedOne) * Tarvo::os::kFractOne);
  return Tarvo::os::Frac2Fix(cosine);
}

struct Ranges {
  Fixed horizontalScale;
  Fixed verticalScale;
  Fixed amplitudeBase;
  Fixed amplitudeRange;
  Fixed wavelengthBase;
  Fixed wavelengthRange;
};

struct Generator {
  Fixed wavelength;
  Fixed amplitude;
};

std::int32_t PeriodOf(Fixed wavelength) { return std::max(std::abs(wavelength >> 16), 1); }

// A triangle between about -1/2 and +1/2 over the period.
Fixed Triangle(std::int32_t n, std::int32_t period, std::int32_t half) {
  return Tarvo::os::FixDiv((half - (half >> 1)) - std::abs((n % period) - half), half);
}

}  // namespace

void FreeWaveTables(WaveEngine& engine) {
  engine.columnShifts = {};
  engine.rowShifts = {};
}

std::int16_t BuildWaveTables(WaveEngine& engine) {
  const abi::FilterRecord& record = *engine.record;
  const abi::Rect16& rect = engine.showDialog ? record.outRect : record.filterRect;
  const std::int32_t rate = engine.showDialog ? std::max(record.inputRate >> 16, 1) : 1;
  const std::int32_t width = std::max(rect.right - rect.left, 0);
  const std::int32_t height = std::max(rect.bottom - rect.top, 0);
  engine.geometryWidth = width;
  engine.geometryHeight = height;
  engine.wrapWidth = static_cast<std::int64_t>(width) * kFixedOne;
  engine.wrapHeight = static_cast<std::int64_t>(height) * kFixedOne;
  engine.columnShifts.assign(static_cast<std::size_t>(width) + 1, 0);
  engine.rowShifts.assign(static_cast<std::size_t>(height) + 1, 0);

  const WaveParams& p = engine.working;
  const Ranges ranges{
      p.horizontalScale * kScaleToFixed / rate, p.verticalScale * kScaleToFixed / rate,
      p.minimumAmplitude * kFixedOne,           (p.maximumAmplitude - p.minimumAmplitude) * kFixedOne,
      p.minimumWavelength * kFixedOne / rate,   ((p.maximumWavelength - p.minimumWavelength) / rate) * kFixedOne,
  };
  const auto type = static_cast<WaveType>(p.type);
  if (type != WaveType::Sine && type != WaveType::Triangle && type != WaveType::Square) return kResultOk;

  // The seed of the record, not the working copy: the dialog's Randomize writes it there.
  Draws draws(LoadParameters(record, engine.working).seed);
  auto stopped = [&] { return !engine.showDialog && record.abortProc && record.abortProc(); };
  auto add = [](std::vector<std::int64_t>& table, Fixed scale, auto&& shiftAt) {
    for (std::size_t n = 0; n < table.size(); ++n) {
      table[n] += wide::FixMul(shiftAt(static_cast<std::int32_t>(n)), scale);
    }
  };
  for (std::int32_t g = 0; g < p.generators; ++g) {
    const std::int32_t d1 = draws.Next();
    const std::int32_t d2 = draws.Next();
    const Fixed wavelength = FixMul(FractionOf(d2), ranges.wavelengthRange) + ranges.wavelengthBase;
    const std::int32_t d3 = draws.Next();
    if (type == WaveType::Square) {
      const Fixed amplitude = FixMul(FractionOf(d3), ranges.amplitudeRange) + ranges.amplitudeBase;
      if (stopped()) return kResultStopped;
      const std::int32_t period = PeriodOf(wavelength);
      const std::int32_t half = period >> 1;
      auto square = [&](std::int32_t n) -> std::int64_t { return n % period < half ? amplitude : -amplitude; };
      add(engine.columnShifts, ranges.verticalScale, square);
      draws.Next();
      add(engine.rowShifts, ranges.horizontalScale, square);
      continue;
    }
    const Fixed amplitude =
        FixMul(FractionOf(d2) - ((d3 >> 2) & kAmplitudeJitterBits), ranges.amplitudeRange) + ranges.amplitudeBase;
    if (stopped()) return kResultStopped;
    if (type == WaveType::Sine) {
      const Fixed rate16 = Tarvo::os::FixDiv(kPi, wavelength);
      const std::int64_t columnPhase = PhaseOf(d1);
      add(engine.columnShifts, ranges.verticalScale, [&](std::int32_t x) {
        return wide::FixMul(CosineOf(static_cast<std::int64_t>(x) * rate16 + columnPhase), amplitude);
      });
      const std::int64_t rowPhase = PhaseOf(draws.Next());
      add(engine.rowShifts, ranges.horizontalScale, [&](std::int32_t y) {
        return wide::FixMul(CosineOf(static_cast<std::int64_t>(y) * rate16 + rowPhase), amplitude);
      });
    } else {
      const std::int32_t period = PeriodOf(wavelength);
      const std::int32_t half = std::max(period >> 1, 1);
      auto triangle = [&](std::int32_t n) { return wide::FixMul(amplitude, Triangle(n, period, half)); };
      add(engine.columnShifts, ranges.verticalScale, triangle);
      draws.Next();
      add(engine.rowShifts, ranges.horizontalScale, triangle);
    }
  }
  return kResultOk;
}

void MapWaveRows(const WaveEngine& engine, const MapJob& job) {
  if (engine.columnShifts.empty() || engine.rowShifts.empty()) return;
  const bool wrap = engine.working.undefinedAreas == static_cast<std::uint8_t>(UndefinedAreas::WrapAround);
  const std::int64_t wrapHeight = std::max<std::int64_t>(engine.wrapHeight, 1);
  const std::int64_t wrapWidth = std::max<std::int64_t>(engine.wrapWidth, 1);
  const auto lastColumn = static_cast<std::int32_t>(engine.columnShifts.size()) - 1;
  const auto lastRow = static_cast<std::int32_t>(engine.rowShifts.size()) - 1;
  auto wrapped = [](std::int64_t position, std::int64_t shift, std::int64_t modulus) {
    return (position + modulus + shift % modulus) % modulus;
  };
  MapPoint* point = job.points;
  for (std::int32_t y = job.firstRow; y < job.endRow; ++y) {
    const std::uint8_t* maskRow = job.mask ? job.mask.Row(y) : nullptr;
    const std::int64_t rowPosition = static_cast<std::int64_t>(y) * kFixedOne;
    const std::int64_t across = engine.rowShifts[static_cast<std::size_t>(std::clamp(y, 0, lastRow))];
    for (std::int32_t x = job.firstColumn; x < job.endColumn; ++x, ++point) {
      const std::int64_t columnPosition = static_cast<std::int64_t>(x) * kFixedOne;
      std::int64_t down = engine.columnShifts[static_cast<std::size_t>(std::clamp(x, 0, lastColumn))];
      std::int64_t sideways = across;
      if (maskRow) {
        down = wide::FixMul(MaskWeight(maskRow[x]), down);
        sideways = wide::FixMul(MaskWeight(maskRow[x]), sideways);
      }
      std::int64_t row = rowPosition + down;
      std::int64_t column = columnPosition + sideways;
      if (wrap) {
        // The masked map keeps a fractional shift of the first row and column unwrapped.
        const bool keepRow = maskRow && y == 0 && (down & 0xFFFF) != 0;
        const bool keepColumn = maskRow && x == 0 && (sideways & 0xFFFF) != 0;
        if (!keepRow) row = wrapped(rowPosition, down, wrapHeight);
        if (!keepColumn) column = wrapped(columnPosition, sideways, wrapWidth);
      }
      *point = MapPoint{wide::Saturate(row), wide::Saturate(column)};
    }
  }
}

}  // namespace Project
