/*
 * Resamples planes of 8-bit, 16-bit or float samples, with the method for each axis fixed at
 * compile time. ChooseKernel picks one of nine instantiations for a sample type; that kernel walks
 * the planes and destination rows, gets horizontally resampled source rows and combines them
 * vertically. The caller supplies the weight entries, the scale factors and the scratch rows in
 * the work structure, whose buffers need room for one destination row each. Since those buffers
 * are overwritten, two kernels running at once must not share them.
 */
#include "framework/pixmaps/resample_kernels.h"

#include <array>
#include <cstring>

namespace Tarvo {

namespace {

// Turns the byte-to-double conversion of each sample into a table lookup; the table is built at
// compile time.
constexpr auto kByteValues = [] {
  std::array<double, 256> values{};
  for (int i = 0; i < 256; ++i) values[i] = i;
  return values;
}();

// How one sample type is read for arithmetic, how results are stored, and how the horizontal pass forms its
// products: integer samples work in double throughout; float samples form the horizontal products in single
// precision.
template <class Sample>
struct SampleRules;

// Calls Load on the class that derives from it. This compiles because member bodies of a template
// are instantiated only when used, and by then the specialization below is complete.
template <class Integer>
struct IntegerRules {
  // Half up, then toward zero, as every stored sample has been rounded so far.
  static Integer Store(double value) {
    // 127.5 becomes 128 and 127.49 becomes 127. Nothing is clamped, so the result must already fit
    // the sample type, as it does for non-negative weights that add up to 1.
    return static_cast<Integer>(static_cast<std::int32_t>(value + 0.5));  // NOLINT(bugprone-incorrect-roundings)
  }
  static double EndProduct(float weight, Integer sample) {
    return static_cast<double>(weight) * SampleRules<Integer>::Load(sample);
  }
  static Integer Blend(float firstWeight, Integer first, float lastWeight, Integer last) {
    return Store(static_cast<double>(firstWeight) * SampleRules<Integer>::Load(first) +
                 static_cast<double>(lastWeight) * SampleRules<Integer>::Load(last));
  }
};

template <>
struct SampleRules<std::uint8_t> : IntegerRules<std::uint8_t> {
  static double Load(std::uint8_t sample) { return kByteValues[sample]; }
};

template <>
struct SampleRules<std::uint16_t> : IntegerRules<std::uint16_t> {
  static double Load(std::uint16_t sample) { return sample; }
};

template <>
struct SampleRules<float> {
  static double Load(float sample) { return sample; }
  static float Store(double value) { return static_cast<float>(value); }
  // The product is formed in float and widened afterwards; casting an operand instead could change
  // the low bits of the result.
  static double EndProduct(float weight, float sample) { return static_cast<double>(weight * sample); }
  static float Blend(float firstWeight, float first, float lastWeight, float last) {
    const float firstPart = firstWeight * first;
    const float lastPart = lastWeight * last;
    return firstPart + lastPart;
  }
};

template <class Sample>
const Sample* ConstRow(const CPlaneRows& rows, std::int32_t plane, std::int32_t row) {
  return reinterpret_cast<const Sample*>(rows.Row(plane, row));
}

template <class Sample>
Sample* MutableRow(const CPlaneRows& rows, std::int32_t plane, std::int32_t row) {
  return reinterpret_cast<Sample*>(rows.Row(plane, row));
}

// Produces one destination row from one source row. The entries count columns of the source pixmap
// while `source` points at column `firstColumn`: with a first column of 40, an entry index of 43
// reads source[3]. On a copy axis neither the entries nor the factor is read.
template <class Sample, AxisMode horizontal>
void ResampleRow(const Sample* source, Sample* out, std::int32_t width, const ScaleWeight* entries,
                 std::int32_t firstColumn, double factor) {
  using Rules = SampleRules<Sample>;
  if constexpr (horizontal == AxisMode::Copy) {
    std::memcpy(out, source, static_cast<std::size_t>(width) * sizeof(Sample));
  } else {
    for (std::int32_t x = 0; x < width; ++x) {
      const ScaleWeight& entry = entries[x];
      const std::int32_t first = entry.firstIndex - firstColumn;
      const std::int32_t last = entry.lastIndex - firstColumn;
      if constexpr (horizontal == AxisMode::Area) {
        // Border samples count by their weights and those between them in full. Samples 10, 20 and
        // 30 with end weights 1 and 0.5 and a factor of 0.4 give (10 + 20 + 15) * 0.4 = 18. When
        // the entry covers a single sample, the last weight is not used, so that sample is not
        // counted twice.
        double sum = Rules::EndProduct(entry.firstWeight, source[first]);
        if (last > first) {
          for (std::int32_t i = first + 1; i < last; ++i) sum += Rules::Load(source[i]);
          sum += Rules::EndProduct(entry.lastWeight, source[last]);
        }
        out[x] = Rules::Store(sum * factor);
      } else if (first < last) {
        // Weights 0.75 and 0.25 on samples 100 and 200 give 125. No factor is applied, so the two
        // weights must add up to 1 themselves.
        out[x] = Rules::Blend(entry.firstWeight, source[first], entry.lastWeight, source[last]);
      } else {
        // With both indices equal there is nothing to blend, and the sample passes through
        // whatever its weight says.
        out[x] = source[first];
      }
    }
  }
}

// Adds a row to the accumulators: unscaled for a weight of 1 or more, not at all for one of 0 or less.
template <class Sample>
void Accumulate(double* accumulators, const Sample* row, std::int32_t width, float weight) {
  using Rules = SampleRules<Sample>;
  if (weight <= 0) return;
  if (weight >= 1) {
    // The inner rows of an area come this way with a weight of 1, which spares a multiplication
    // for each sample.
    for (std::int32_t x = 0; x < width; ++x) accumulators[x] += Rules::Load(row[x]);
  } else {
    const double scale = weight;
    for (std::int32_t x = 0; x < width; ++x) accumulators[x] += scale * Rules::Load(row[x]);
  }
}

// The horizontal results of the source rows of one plane: the source rows themselves on a copy axis, else rows
// resampled into the work rows, each kept while it may still be needed.
template <class Sample, AxisMode horizontal>
class HorizontalRows {
 public:
  HorizontalRows(const CPlaneRows& source, std::int32_t plane, std::int32_t width, const ResampleWork<Sample>& work,
                 std::int32_t firstColumn)
      : source_(source), plane_(plane), width_(width), work_(work), firstColumn_(firstColumn) {}

  // Row `row` of the source descriptor; `keep` names a slot that must not be overwritten.
  const Sample* Get(std::int32_t row, int keep = -1) {
    // The returned pointer leads into the source itself, so it must not be written through, and
    // `keep` has no meaning.
    if constexpr (horizontal == AxisMode::Copy) {
      return ConstRow<Sample>(source_, plane_, row);
    } else {
      for (int slot = 0; slot < 2; ++slot) {
        if (held_[slot] == row) return Slot(slot);
      }
      // Two slots are enough for bilinear rows moving down. With rows 0 and 1 in slots 0 and 1,
      // the pair 1 and 2 finds row 1 in slot 1, keeps it and puts row 2 in slot 0; the next pair
      // then replaces row 1. Without `keep`, the second row could overwrite the first while it is
      // still in use.
      const int slot = keep == 0 ? 1 : 0;
      ResampleRow<Sample, horizontal>(ConstRow<Sample>(source_, plane_, row), Slot(slot), width_, work_.horizontal,
                                      firstColumn_, work_.horizontalFactor);
      held_[slot] = row;
      return Slot(slot);
    }
  }
  // Meaningful only for a pointer into the work rows; on a copy axis the answer is arbitrary, but
  // Get ignores it there.
  int SlotOf(const Sample* row) const { return row == work_.firstRow ? 0 : 1; }

 private:
  Sample* Slot(int slot) const { return slot == 0 ? work_.firstRow : work_.secondRow; }

  // Held by reference, so the descriptor and the work structure must outlive this object.
  const CPlaneRows& source_;
  std::int32_t plane_;
  std::int32_t width_;
  const ResampleWork<Sample>& work_;
  std::int32_t firstColumn_;
  // Row numbers are relative to the descriptor and start at 0, so -1 matches none and marks an
  // empty slot.
  std::array<std::int32_t, 2> held_{-1, -1};
};

}  // namespace

// Fills the destination rectangle plane by plane. Plane p of the destination reads plane p of the
// source descriptor, so the source must describe at least as many planes. On a resampled axis the
// source descriptor must begin at the first index of the first entry; on a copy axis it must begin
// at the sample that belongs to the first destination pixel.
template <class Sample, AxisMode horizontal, AxisMode vertical>
void Resample(const CPlaneRows& destination, const CPlaneRows& source, const ResampleWork<Sample>& work) {
  using Rules = SampleRules<Sample>;
  const std::int32_t width = destination.width;
  const std::int32_t height = destination.height;
  // Comes before the first horizontal entry is read, since an empty row need not have one.
  if (width <= 0) return;
  const std::int32_t firstColumn = horizontal == AxisMode::Copy ? 0 : work.horizontal[0].firstIndex;
  const std::int32_t firstRow = vertical == AxisMode::Copy ? 0 : work.vertical[0].firstIndex;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(Sample);

  for (std::int32_t plane = destination.planeCount - 1; plane >= 0; --plane) {
    // Made anew for each plane, because held rows are known by row number alone and would
    // otherwise be taken from the previous plane.
    HorizontalRows<Sample, horizontal> rows(source, plane, width, work, firstColumn);
    for (std::int32_t y = 0; y < height; ++y) {
      Sample* out = MutableRow<Sample>(destination, plane, y);
      if constexpr (vertical == AxisMode::Copy) {
        ResampleRow<Sample, horizontal>(ConstRow<Sample>(source, plane, y), out, width, work.horizontal, firstColumn,
                                        work.horizontalFactor);
      } else {
        const ScaleWeight& entry = work.vertical[y];
        const std::int32_t first = entry.firstIndex - firstRow;
        const std::int32_t last = entry.lastIndex - firstRow;
        if constexpr (vertical == AxisMode::Area) {
          double* sums = work.accumulators;
          std::fill(sums, sums + width, 0.0);
          // Each row is added before the next one is fetched, so a single slot serves the whole
          // area. The last row stays there, and if the next destination row starts with it, it is
          // not resampled again.
          Accumulate(sums, rows.Get(first), width, entry.firstWeight);
          for (std::int32_t r = first + 1; r < last; ++r) Accumulate(sums, rows.Get(r), width, 1.0f);
          if (last > first) Accumulate(sums, rows.Get(last), width, entry.lastWeight);
          // Scaling and rounding wait until all rows are summed, so the vertical pass rounds once
          // per sample rather than once per row.
          for (std::int32_t x = 0; x < width; ++x) out[x] = Rules::Store(sums[x] * work.verticalFactor);
        } else {
          const Sample* upper = rows.Get(first);
          // A single row, or a first weight of 1 or more, makes the output an exact copy of the
          // upper row and spares fetching the lower one.
          if (first < last && entry.firstWeight < 1) {
            const Sample* lower = rows.Get(last, rows.SlotOf(upper));
            const double upperWeight = entry.firstWeight;
            const double lowerWeight = entry.lastWeight;
            for (std::int32_t x = 0; x < width; ++x) {
              // Works in double for float samples too, unlike the horizontal blend.
              out[x] = Rules::Store(lowerWeight * Rules::Load(lower[x]) + upperWeight * Rules::Load(upper[x]));
            }
          } else {
            std::memcpy(out, upper, rowBytes);
          }
        }
      }
    }
  }
}

template <class Sample>
ResampleKernel<Sample> ChooseKernel(AxisMode horizontal, AxisMode vertical) {
  using enum AxisMode;
  // The first index is the vertical mode, although the template arguments name the horizontal one
  // first: horizontal Area with vertical Copy is row 0, column 1. The order needs Copy, Area and
  // Bilinear to have the values 0, 1 and 2, and the modes are not range-checked.
  constexpr ResampleKernel<Sample> kKernels[3][3] = {
      {&Resample<Sample, Copy, Copy>, &Resample<Sample, Area, Copy>, &Resample<Sample, Bilinear, Copy>},
      {&Resample<Sample, Copy, Area>, &Resample<Sample, Area, Area>, &Resample<Sample, Bilinear, Area>},
      {&Resample<Sample, Copy, Bilinear>, &Resample<Sample, Area, Bilinear>, &Resample<Sample, Bilinear, Bilinear>},
  };
  return kKernels[static_cast<int>(vertical)][static_cast<int>(horizontal)];
}

// The template bodies live in this source file, so other files can link only to the sample types
// instantiated here. A further type needs its own SampleRules, a line here and one in the list
// below.
template ResampleKernel<std::uint8_t> ChooseKernel<std::uint8_t>(AxisMode, AxisMode);
template ResampleKernel<std::uint16_t> ChooseKernel<std::uint16_t>(AxisMode, AxisMode);
template ResampleKernel<float> ChooseKernel<float>(AxisMode, AxisMode);

#define TARVO_RESAMPLE_MODES(Sample)                                                                           \
  template void Resample<Sample, AxisMode::Copy, AxisMode::Copy>(const CPlaneRows&, const CPlaneRows&,         \
                                                                 const ResampleWork<Sample>&);                 \
  template void Resample<Sample, AxisMode::Area, AxisMode::Copy>(const CPlaneRows&, const CPlaneRows&,         \
                                                                 const ResampleWork<Sample>&);                 \
  template void Resample<Sample, AxisMode::Bilinear, AxisMode::Copy>(const CPlaneRows&, const CPlaneRows&,     \
                                                                     const ResampleWork<Sample>&);             \
  template void Resample<Sample, AxisMode::Copy, AxisMode::Area>(const CPlaneRows&, const CPlaneRows&,         \
                                                                 const ResampleWork<Sample>&);                 \
  template void Resample<Sample, AxisMode::Area, AxisMode::Area>(const CPlaneRows&, const CPlaneRows&,         \
                                                                 const ResampleWork<Sample>&);                 \
  template void Resample<Sample, AxisMode::Bilinear, AxisMode::Area>(const CPlaneRows&, const CPlaneRows&,     \
                                                                     const ResampleWork<Sample>&);             \
  template void Resample<Sample, AxisMode::Copy, AxisMode::Bilinear>(const CPlaneRows&, const CPlaneRows&,     \
                                                                     const ResampleWork<Sample>&);             \
  template void Resample<Sample, AxisMode::Area, AxisMode::Bilinear>(const CPlaneRows&, const CPlaneRows&,     \
                                                                     const ResampleWork<Sample>&);             \
  template void Resample<Sample, AxisMode::Bilinear, AxisMode::Bilinear>(const CPlaneRows&, const CPlaneRows&, \
                                                                         const ResampleWork<Sample>&);

// Gives each sample type its nine mode pairs as explicit instantiations, so that Resample can also
// be called directly from other files.
TARVO_RESAMPLE_MODES(std::uint8_t)
TARVO_RESAMPLE_MODES(std::uint16_t)
TARVO_RESAMPLE_MODES(float)

#undef TARVO_RESAMPLE_MODES

}  // namespace Tarvo
