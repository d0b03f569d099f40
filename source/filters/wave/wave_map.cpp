/*
 * Sums random waves into one table of vertical shifts per column and one of horizontal shifts per
 * row, then maps each pixel by adding its column's and its row's shift. BuildWaveTables sets the
 * geometry, clears the tables and lets each generator draw its wavelength, amplitude and phases
 * from a single chain of numbers. MapWaveRows only reads the tables, scales the shifts by the mask
 * and wraps the positions if asked. Since every draw depends on the one before, the number and
 * order of draws decide the picture: an added or dropped draw changes all later waves of a seed.
 */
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

// Pi in 16.16, about 3.14154.
constexpr Fixed kPi = 205884;
constexpr std::int32_t kScaleToFixed = 512;  // percent x 512: 100 % is 0.78125
constexpr std::uint32_t kFractionBits = 0xFFFF;
constexpr std::uint32_t kPhaseBits = 0x3FFFC;
// Fourteen bits, just under a quarter in 16.16. With the default amplitudes of 5 to 35 the jitter
// takes off up to about 7.5 pixels, so a small draw can land below the minimum.
constexpr std::int32_t kAmplitudeJitterBits = 16383;

// The draws of the generators: each is the fixed-point cosine of the one before.
class Draws {
 public:
  explicit Draws(std::int32_t seed) : last_(seed) {}
  std::int32_t Next() { return last_ = WaveNextDraw(last_); }

 private:
  std::int32_t last_;
};

// The low 16 bits read as a 16.16 fraction from 0 to just under 1, for negative draws too: -1
// gives 65535 / 65536.
std::int32_t FractionOf(std::int32_t draw) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(draw) & kFractionBits);
}
// A phase from 0 to just under 4 radians: low bits of 0x8000 give 0x20000, or 2.0. The unsigned
// product may wrap without harm, as only its low bits are kept.
std::int64_t PhaseOf(std::int32_t draw) { return (static_cast<std::uint32_t>(draw) * 4u) & kPhaseBits; }

// The platform's cosine of an angle that may exceed 16.16, answered as 16.16.
std::int64_t CosineOf(std::int64_t angle) {
  const Tarvo::os::Fract cosine =
      Tarvo::os::detail::FromDouble(std::cos(static_cast<double>(angle) / kFixedOne) * Tarvo::os::kFractOne);
  return Tarvo::os::Frac2Fix(cosine);
}

// The user's limits in 16.16, each pair as a base and the distance from it that a fraction of 0 to
// 1 covers.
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

// Whole pixels and at least 1, because the callers take a remainder by it.
std::int32_t PeriodOf(Fixed wavelength) { return std::max(std::abs(wavelength >> 16), 1); }

// A triangle between about -1/2 and +1/2 over the period.
Fixed Triangle(std::int32_t n, std::int32_t period, std::int32_t half) {
  // With period 8 and half 4, n = 0 gives (2 - 4) / 4 = -1/2, n = 2 gives 0 and n = 4 gives +1/2.
  // Both operands are plain integers, so their quotient comes out in 16.16.
  return Tarvo::os::FixDiv((half - (half >> 1)) - std::abs((n % period) - half), half);
}

// Adds shiftAt(n) x scale to every entry n of the table.
template <class ShiftAt>
void AddShifts(std::vector<std::int64_t>& table, Fixed scale, ShiftAt&& shiftAt) {
  // Adds to what earlier generators left. The sum needs 64 bits: 999 waves of 999 pixels at full
  // scale can reach about 780,000 pixels, far beyond 16.16.
  for (std::size_t n = 0; n < table.size(); ++n) table[n] += wide::FixMul(shiftAt(static_cast<std::int32_t>(n)), scale);
}

// The columns move down and the rows across by the same shape; the rows' generator takes a draw of its own first.
template <class ShiftAt>
void AddToBothTables(WaveEngine& engine, const Ranges& ranges, Draws& draws, ShiftAt&& shiftAt) {
  AddShifts(engine.columnShifts, ranges.verticalScale, shiftAt);
  // The value is dropped, but the draw matches the row phase of a sine wave. Every type thus uses
  // four draws per generator, and a change of type keeps the wavelengths of a seed.
  draws.Next();
  AddShifts(engine.rowShifts, ranges.horizontalScale, shiftAt);
}

void AddSineWave(WaveEngine& engine, const Ranges& ranges, Draws& draws, std::int32_t columnDraw, Fixed wavelength,
                 Fixed amplitude) {
  // The angle grows by pi over one wavelength, so at wavelength 10 the entries 0 and 10 have
  // opposite signs.
  const Fixed rate16 = Tarvo::os::FixDiv(kPi, wavelength);
  const std::int64_t columnPhase = PhaseOf(columnDraw);
  AddShifts(engine.columnShifts, ranges.verticalScale, [&](std::int32_t x) {
    return wide::FixMul(CosineOf(static_cast<std::int64_t>(x) * rate16 + columnPhase), amplitude);
  });
  // Drawn after the columns are done, so the rows get a phase of their own at the same wavelength
  // and amplitude.
  const std::int64_t rowPhase = PhaseOf(draws.Next());
  AddShifts(engine.rowShifts, ranges.horizontalScale, [&](std::int32_t y) {
    return wide::FixMul(CosineOf(static_cast<std::int64_t>(y) * rate16 + rowPhase), amplitude);
  });
}

void AddSquareWave(WaveEngine& engine, const Ranges& ranges, Draws& draws, Fixed wavelength, Fixed amplitude) {
  const std::int32_t period = PeriodOf(wavelength);
  // For an odd period the negative part is the longer: period 5 gives two entries up and three
  // down. Period 1 has no upper part at all.
  const std::int32_t half = period >> 1;
  AddToBothTables(engine, ranges, draws,
                  [&](std::int32_t n) -> std::int64_t { return n % period < half ? amplitude : -amplitude; });
}

void AddTriangleWave(WaveEngine& engine, const Ranges& ranges, Draws& draws, Fixed wavelength, Fixed amplitude) {
  const std::int32_t period = PeriodOf(wavelength);
  // Triangle divides by this, so a period of 1 must not make it zero; that period gives a flat
  // zero wave.
  const std::int32_t half = std::max(period >> 1, 1);
  AddToBothTables(engine, ranges, draws,
                  [&](std::int32_t n) { return wide::FixMul(amplitude, Triangle(n, period, half)); });
}

// The geometry of the tables: the filter rectangle, or the reduced output rectangle of the dialog's preview.
// Answers the preview's reduction.
std::int32_t SetWaveGeometry(WaveEngine& engine) {
  const abi::FilterRecord& record = *engine.record;
  const abi::Rect16& rect = engine.showDialog ? record.outRect : record.filterRect;
  const std::int32_t width = std::max(rect.right - rect.left, 0);
  const std::int32_t height = std::max(rect.bottom - rect.top, 0);
  engine.geometryWidth = width;
  engine.geometryHeight = height;
  engine.wrapWidth = static_cast<std::int64_t>(width) * kFixedOne;
  engine.wrapHeight = static_cast<std::int64_t>(height) * kFixedOne;
  // The extra entry keeps the table from being empty even for an empty rectangle. The assignment
  // also clears the sums of an earlier build, which would otherwise add up with the new ones.
  engine.columnShifts.assign(static_cast<std::size_t>(width) + 1, 0);
  engine.rowShifts.assign(static_cast<std::size_t>(height) + 1, 0);
  // The whole part of the 16.16 input rate, at least 1 because the scales and wavelengths are
  // divided by it.
  return engine.showDialog ? std::max(record.inputRate >> 16, 1) : 1;
}

}  // namespace

void FreeWaveTables(WaveEngine& engine) {
  // Emptied tables make MapWaveRows return at once.
  engine.columnShifts = {};
  engine.rowShifts = {};
}

std::int16_t BuildWaveTables(WaveEngine& engine) {
  const abi::FilterRecord& record = *engine.record;
  const std::int32_t rate = SetWaveGeometry(engine);
  const WaveParams& p = engine.working;
  // At a reduction of 4, wavelengths of 10 to 120 become a base of 2.5 and a range of 27, whose
  // remainder is dropped, and a scale of 100 becomes 0.195. The amplitudes stay whole, because the
  // reduced scale already shrinks the shifts they produce.
  const Ranges ranges{
      p.horizontalScale * kScaleToFixed / rate, p.verticalScale * kScaleToFixed / rate,
      p.minimumAmplitude * kFixedOne,           (p.maximumAmplitude - p.minimumAmplitude) * kFixedOne,
      p.minimumWavelength * kFixedOne / rate,   ((p.maximumWavelength - p.minimumWavelength) / rate) * kFixedOne,
  };
  const auto type = static_cast<WaveType>(p.type);
  // An unknown type leaves the cleared tables as they are, so nothing is shifted.
  if (type != WaveType::Sine && type != WaveType::Triangle && type != WaveType::Square) return kResultOk;

  // The seed of the record, not the working copy: the dialog's Randomize writes it there.
  Draws draws(LoadParameters(record, engine.working).seed);
  for (std::int32_t g = 0; g < p.generators; ++g) {
    // Only the sine wave uses this draw, as its column phase; the other types take it to keep the
    // chain in step.
    const std::int32_t d1 = draws.Next();
    const std::int32_t d2 = draws.Next();
    // The same draw also sets the amplitude of sine and triangle waves, so their longer waves tend
    // to be the higher ones.
    const Fixed wavelength = FixMul(FractionOf(d2), ranges.wavelengthRange) + ranges.wavelengthBase;
    const std::int32_t d3 = draws.Next();
    // A square wave's amplitude takes the third draw alone; the others take the second, jittered by the third.
    const Fixed amplitude =
        type == WaveType::Square
            ? FixMul(FractionOf(d3), ranges.amplitudeRange) + ranges.amplitudeBase
            : FixMul(FractionOf(d2) - ((d3 >> 2) & kAmplitudeJitterBits), ranges.amplitudeRange) + ranges.amplitudeBase;
    // Tested once per generator and not while the dialog shows. A stop leaves the tables partly
    // summed, so the result must be checked before mapping.
    if (!engine.showDialog && record.abortProc && record.abortProc()) return kResultStopped;
    if (type == WaveType::Sine) {
      AddSineWave(engine, ranges, draws, d1, wavelength, amplitude);
    } else if (type == WaveType::Square) {
      AddSquareWave(engine, ranges, draws, wavelength, amplitude);
    } else {
      AddTriangleWave(engine, ranges, draws, wavelength, amplitude);
    }
  }
  return kResultOk;
}

void MapWaveRows(const WaveEngine& engine, const MapJob& job) {
  // Without tables the points of the job stay unwritten.
  if (engine.columnShifts.empty() || engine.rowShifts.empty()) return;
  const bool wrap = engine.working.undefinedAreas == static_cast<std::uint8_t>(UndefinedAreas::WrapAround);
  // At least 1, so that an empty rectangle does not cause a division by zero.
  const std::int64_t wrapHeight = std::max<std::int64_t>(engine.wrapHeight, 1);
  const std::int64_t wrapWidth = std::max<std::int64_t>(engine.wrapWidth, 1);
  const auto lastColumn = static_cast<std::int32_t>(engine.columnShifts.size()) - 1;
  const auto lastRow = static_cast<std::int32_t>(engine.rowShifts.size()) - 1;
  auto wrapped = [](std::int64_t position, std::int64_t shift, std::int64_t modulus) {
    // The remainder can be negative, so one modulus is added first. In pixels, position 10 with
    // shift -250 and height 100 gives 10 + 100 - 50 = 60.
    return (position + modulus + shift % modulus) % modulus;
  };
  MapPoint* point = job.points;
  for (std::int32_t y = job.firstRow; y < job.endRow; ++y) {
    const std::uint8_t* maskRow = job.mask ? job.mask.Row(y) : nullptr;
    const std::int64_t rowPosition = static_cast<std::int64_t>(y) * kFixedOne;
    // Rows outside the table take the shift of its nearest end.
    const std::int64_t across = engine.rowShifts[static_cast<std::size_t>(std::clamp(y, 0, lastRow))];
    for (std::int32_t x = job.firstColumn; x < job.endColumn; ++x, ++point) {
      const std::int64_t columnPosition = static_cast<std::int64_t>(x) * kFixedOne;
      std::int64_t down = engine.columnShifts[static_cast<std::size_t>(std::clamp(x, 0, lastColumn))];
      std::int64_t sideways = across;
      if (maskRow) {
        // The mask shortens the shift: at half weight the pixel moves half as far.
        down = wide::FixMul(MaskWeight(maskRow[x]), down);
        sideways = wide::FixMul(MaskWeight(maskRow[x]), sideways);
      }
      // Without wrapping these positions may lie outside the picture.
      std::int64_t row = rowPosition + down;
      std::int64_t column = columnPosition + sideways;
      if (wrap) {
        // The masked map keeps a fractional shift of the first row and column unwrapped.
        const bool keepRow = maskRow && y == 0 && (down & 0xFFFF) != 0;
        // At width 100 a masked shift of -2.5 in column 0 stays at -2.5, while a shift of -2 wraps
        // to 98.
        const bool keepColumn = maskRow && x == 0 && (sideways & 0xFFFF) != 0;
        if (!keepRow) row = wrapped(rowPosition, down, wrapHeight);
        if (!keepColumn) column = wrapped(columnPosition, sideways, wrapWidth);
      }
      *point = MapPoint{wide::Saturate(row), wide::Saturate(column)};
    }
  }
}

}  // namespace Project
