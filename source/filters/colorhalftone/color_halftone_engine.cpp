/*
 * Runs the Color Halftone filter over one module-wide state shared by all its steps. Prepare reads
 * the parameters and works out sizes, Start builds the dot images, places all dots sorted by row
 * and requests the first band, and Continue renders band after band until nothing more is
 * requested. Finish empties the tables and records the parameters for scripting. The dot list is
 * used up in row order through gState.next, so a dot is printed once, in the first band that
 * reaches down far enough for its cell. Errors and cancellation travel in gState.result.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "abi/image_mode.h"
#include "filters/colorhalftone/color_halftone.h"
#include "filters/colorhalftone/halftone_dots.h"
#include "filters/colorhalftone/p_filter_color_halftone.h"
#include "filters/common/engine_result.h"
#include "filters/common/engine_slot.h"
#include "filters/common/engine_steps.h"
#include "filters/common/filter_dialog.h"
#include "filters/common/parameter_handle.h"
#include "filters/common/script_keys.h"
#include "filters/common/tile_requests.h"
#include "host/engine_services/filter_rect.h"
#include "host/engine_services/script_params.h"
#include "host/plugin/lumenvale_filter.h"
#include "os/fixed_point.h"

namespace Project {

using Tarvo::os::Fixed;
using Tarvo::os::kFixedOne;

namespace {

// A dot's centre relative to the filter rectangle's top-left corner, moved by the radius so that dots up to the
// radius beyond the tallest or widest rectangle still fit in 16 bits, and its plane. The list ends with a dot of
// plane -1.
struct Dot {
  std::uint16_t column;
  std::uint16_t row;
  std::int16_t plane;

  // Takes off the radius that PlaceDots added: with radius 8 a stored 3 is column -5, a dot
  // centred left of the rectangle.
  std::int32_t Column(std::int32_t radius) const { return column - radius; }
  std::int32_t Row(std::int32_t radius) const { return row - radius; }
};
static_assert(sizeof(Dot) == 6);
constexpr Dot kEndOfDots{0, 0, -1};

// There is a single instance, so only one run can be under way at a time.
struct HalftoneState {
  abi::FilterRecord* record = nullptr;
  std::int16_t result = 0;
  bool showDialog = false;
  std::int32_t height = 0;
  std::int32_t width = 0;
  std::int32_t planes = 0;
  std::int32_t radius = 0;
  // Side of a dot's square in pixels, twice the radius.
  std::int32_t cell = 0;
  // Upper bound for the dots of all planes, without the end mark.
  std::int64_t capacity = 0;
  std::int32_t bandTop = 0;
  // One image of cell x cell bytes for each level, stored one after another and picked by a cell's
  // mean level.
  std::vector<std::uint8_t> images;
  std::vector<Dot> dots;
  // The first dot not printed yet; it carries over from band to band.
  std::size_t next = 0;
  std::vector<std::uint8_t> quarter;
  std::vector<Fixed> heights;
};

HalftoneState gState;

constexpr Fixed kSquareRootTwo = 92682;             // sqrt 2 in 16.16
constexpr Fixed kRadiansPerDegree = 1144;           // pi / 180 in 16.16
constexpr double kByteScale = 0.00392156862745098;  // 1 / 255
constexpr int kHighestLevel = 255;

constexpr auto kKeys = ScriptKeys{
    kColorHalftoneRadiusKey,
};

ColorHalftoneParams Parameters(const abi::FilterRecord& record) {
  return LoadParameters(record, kColorHalftoneDefaults);
}

// The four angle keys live in one array of the record.
constexpr abi::DescriptorKey kAngleKeys[kHalftoneScreens] = {abi::MakeFourCC("Ang1"), abi::MakeFourCC("Ang2"),
                                                             abi::MakeFourCC("Ang3"), abi::MakeFourCC("Ang4")};

bool ReadKeys(void*, abi::DescriptorParameters* descriptor, abi::ReadDescriptor* token, std::int16_t* status) {
  // Replaces the flag set by the parameters step, so a descriptor's play mode decides whether
  // Prepare opens the dialog.
  gState.showDialog = descriptor->playMode == static_cast<std::int16_t>(abi::PlayMode::ShowDialog);
  abi::FilterRecord& record = *gState.record;
  ColorHalftoneParams params = Parameters(record);
  const abi::ReadDescriptorProcs& procs = *descriptor->readProcs;
  abi::DescriptorKey key = 0;
  abi::DescriptorType type = 0;
  std::int32_t flags = 0;
  while (*status == 0 && procs.getKey(*token, &key, &type, &flags)) {
    if (key == std::get<0>(kKeys.keys).key) {
      *status = std::get<0>(kKeys.keys).Read(procs, *token, params);
      continue;
    }
    // A key that is neither the radius nor an angle matches nothing here and is passed over.
    for (int i = 0; i < kHalftoneScreens; ++i) {
      if (key != kAngleKeys[i] || !procs.getPinnedInteger) continue;
      std::int32_t value = 0;
      *status = procs.getPinnedInteger(*token, kHalftoneMinAngle, kHalftoneMaxAngle, &value);
      // Any other status leaves the angle as it was and also ends the outer loop. The pinned range
      // of -10000 to 10000 fits 16 bits.
      if (*status == 0) params.angles[i] = static_cast<std::int16_t>(value);
    }
  }
  // Stored even after a failed key, so values read before the failure are kept.
  StoreParameters(record, params);
  return *status == 0;
}

bool WriteKeys(void*, abi::DescriptorParameters* descriptor, abi::WriteDescriptor* token, std::int16_t* status) {
  descriptor->recordMode = 0;
  const ColorHalftoneParams params = Parameters(*gState.record);
  const abi::WriteDescriptorProcs& procs = *descriptor->writeProcs;
  WriteScriptKeys(kKeys, *descriptor, *token, params, *status);
  for (int i = 0; i < kHalftoneScreens; ++i) {
    // All four angles are tried even after a failure, and the first error is the one reported. A
    // host without putInteger counts as success.
    const std::int16_t put = procs.putInteger ? procs.putInteger(*token, kAngleKeys[i], params.angles[i]) : 0;
    if (*status == 0) *status = put;
  }
  return *status == 0;
}

bool EnsureParameters(abi::FilterRecord& record) {
  // An existing record is left untouched; the defaults go only into a new one.
  if (HasParameters(record)) return true;
  if (CreateParameters(record, kColorHalftoneDefaults)) return true;
  gState.result = kResultOutOfMemory;
  return false;
}

std::int64_t DotCapacity(std::int32_t planes, std::int32_t width, std::int32_t height, std::int32_t cell) {
  // Dots are radius times sqrt 2 apart, so each takes half a cell's area; hence twice the height
  // in the second factor, with some room added for dots beyond the edges. Width 100, height 50 and
  // cell 16 give 8.25 * 9.25, cut to 76 per plane. The cell must not be 0, which the clamped
  // radius ensures.
  const double perPlane = (static_cast<double>(width) / cell + 2) * (2.0 * height / cell + 3);
  return planes * static_cast<std::int64_t>(perPlane);
}

void Prepare(abi::FilterRecord& record) {
  if (!EnsureParameters(record)) return;
  std::int16_t status = 0;
  ReadScriptParams(nullptr, record.handleProcs, record.descriptorParameters, &ReadKeys, &status);
  if (status != 0) {
    gState.result = status;
    return;
  }
  if (gState.showDialog) RunColorHalftoneDialog();
  // Read only after the dialog has run, because the dialog edits the host's record in place.
  const ColorHalftoneParams params = Parameters(record);
  gState.height = record.filterRect.bottom - record.filterRect.top;
  gState.width = record.filterRect.right - record.filterRect.left;
  // Counts all planes of the record. Start cuts this to four later, so with more planes the
  // capacity is larger than needed.
  gState.planes = record.planes;
  // A stored record may hold any radius; the clamp keeps the cell between 8 and 254 for the
  // divisions and the image sizes.
  gState.radius = std::clamp<std::int32_t>(params.radius, kHalftoneMinRadius, kHalftoneMaxRadius);
  gState.cell = 2 * gState.radius;
  gState.capacity = DotCapacity(gState.planes, gState.width, gState.height, gState.cell);
  const std::int64_t listBytes = static_cast<std::int64_t>(sizeof(Dot)) * gState.capacity;
  // The dot images, then the quarter table of radius squared bytes together with radius + 1
  // heights of four bytes, then the dot list. For radius 8 the middle part is 8 * 12 + 4 = 100
  // bytes, that is 64 + 36.
  const std::int64_t bytes = static_cast<std::int64_t>(gState.cell) * gState.cell * kHalftoneLevels +
                             static_cast<std::int64_t>(gState.radius) * (gState.radius + 4) + 4 + listBytes;
  // The sum is made in 64 bits and capped, since the record's field holds only 32.
  record.bufferSpace = static_cast<std::int32_t>(std::min<std::int64_t>(bytes, INT32_MAX));
}

void FreeTables() {
  gState.images = {};
  gState.dots = {};
  gState.quarter = {};
  gState.heights = {};
  gState.next = 0;
}

// A 16.16 product rounded half away from zero; the sign is set aside because integer division cuts
// towards zero. The raw product has to fit 64 bits, which lattice offsets times a sine or cosine
// do with ample room.
std::int64_t Mul(std::int64_t a, std::int64_t b) {
  const std::int64_t product = a * b;
  const std::int64_t magnitude = product < 0 ? -product : product;
  const std::int64_t rounded = (magnitude + kFixedOne / 2) / kFixedOne;
  return product < 0 ? -rounded : rounded;
}

// From 16.16 to whole pixels, half away from zero: 98304, which is 1.5, gives 2, and -98304 gives
// -2.
std::int64_t Round(std::int64_t value) {
  const std::int64_t magnitude = value < 0 ? -value : value;
  const std::int64_t rounded = (magnitude + kFixedOne / 2) / kFixedOne;
  return value < 0 ? -rounded : rounded;
}

// The lattice of every plane, in 64 bits so that large images do not overflow, sorted by row. Dots of one row keep
// the order they were made in.
std::int16_t PlaceDots(const ColorHalftoneParams& params) {
  abi::FilterRecord& record = *gState.record;
  const std::int64_t w = gState.width, h = gState.height, r = gState.radius;
  // At radius times sqrt 2 the middle of a lattice square is exactly one radius from its four
  // corners, so dots of full size just close the gaps between them. Radius 8 gives 741456, about
  // 11.31 pixels.
  const std::int64_t spacing = Mul(r * kFixedOne, kSquareRootTwo);
  // The half diagonal from whole quarters of the squared sides, as the lattice has always been laid.
  const std::int64_t quarterSquares = w * w / 4 + h * h / 4;
  const auto half = static_cast<std::int64_t>(std::llround(std::sqrt(static_cast<double>(quarterSquares)) * kFixedOne));
  const std::int64_t centreX = w * kFixedOne / 2, centreY = h * kFixedOne / 2;
  gState.dots.clear();
  for (std::int32_t p = 0; p < gState.planes; ++p) {
    // Degrees to radians in 16.16: 45 degrees become 45 * 1144 = 51480, about 0.7855.
    const Fixed theta = Tarvo::os::FixMul(params.angles[p] * kFixedOne, kRadiansPerDegree);
    const Fixed sine = Tarvo::os::Frac2Fix(Tarvo::os::FracSin(theta));
    const Fixed cosine = Tarvo::os::Frac2Fix(Tarvo::os::FracCos(theta));
    if (record.abortProc && record.abortProc()) return kResultStopped;
    // a and b run over a square centred on the rectangle, with half the rectangle's diagonal as
    // half its side. It contains the circle through the rectangle's corners, so it covers the
    // rectangle at every screen angle.
    for (std::int64_t a = 0; a < 2 * half; a += spacing) {
      for (std::int64_t b = 0; b < 2 * half; b += spacing) {
        // The lattice point, taken relative to the middle, is turned by the screen angle and moved
        // to the rectangle's centre.
        const std::int64_t column = Round(centreX + Mul(a - half, cosine) - Mul(b - half, sine));
        const std::int64_t row = Round(centreY + Mul(a - half, sine) + Mul(b - half, cosine));
        // A cell runs from centre - r up to, but not including, centre + r, so a dot at -r or at w
        // + r has no pixel inside. The test also keeps the stored sums below positive.
        if (column <= -r || column >= w + r || row <= -r || row >= h + r) continue;
        // Start reserves room for the capacity and the end mark, so within this limit the list
        // never has to grow.
        if (static_cast<std::int64_t>(gState.dots.size()) >= gState.capacity) return kHalftoneTooManyDots;
        gState.dots.push_back(Dot{static_cast<std::uint16_t>(column + r), static_cast<std::uint16_t>(row + r),
                                  static_cast<std::int16_t>(p)});
      }
    }
  }
  if (gState.dots.empty()) return kHalftoneNoDots;
  // RenderBand stops at the first dot that lies too low for its band, which is only right when no
  // later dot in the list lies higher.
  std::stable_sort(gState.dots.begin(), gState.dots.end(), [](const Dot& a, const Dot& b) { return a.row < b.row; });
  // Added after sorting, because its row of 0 would otherwise bring it to the front and end the
  // rendering at once.
  gState.dots.push_back(kEndOfDots);
  gState.next = 0;
  return kResultOk;
}

void Finish(abi::FilterRecord& record) {
  FreeTables();
  gState.showDialog = false;
  std::int16_t status = 0;
  WriteScriptParams(nullptr, record.handleProcs, record.descriptorParameters, &WriteKeys, &status);
  // An earlier error or cancel wins over the outcome of writing the keys.
  if (gState.result == kResultOk) gState.result = status;
}

void Start(abi::FilterRecord& record) {
  const abi::Rect16& filter = record.filterRect;
  // Set back so that the first step of two cells in Continue lands on top + cell + 1, one cell
  // above the end of the first band. With cell 16 and top 0 the first band is rows 0 to 32 and the
  // second starts at row 17.
  gState.bandTop = filter.top - gState.cell + 1;
  SetFilterRect(&record.inRect, filter.left, filter.top, filter.right,
                std::min<std::int32_t>(filter.bottom, filter.top + 2 * gState.cell + 1));
  // Has to come before the plane range is set and the dots are placed, as both use the reduced
  // count.
  gState.planes = std::min(gState.planes, kHalftoneScreens);
  record.inLoPlane = record.outLoPlane = 0;
  record.inHiPlane = record.outHiPlane = static_cast<std::int16_t>(gState.planes - 1);
  record.outRect = record.inRect;
  try {
    const auto cell = static_cast<std::size_t>(gState.cell);
    const auto radius = static_cast<std::size_t>(gState.radius);
    gState.images.assign(cell * cell * kHalftoneLevels, 0);
    gState.dots.reserve(static_cast<std::size_t>(gState.capacity) + 1);
    // The quarter and heights tables serve only the building of the dot images below.
    gState.quarter.assign(radius * radius, 0);
    gState.heights.assign(radius + 1, 0);
  } catch (const std::bad_alloc&) {
    FreeTables();
    gState.result = kResultOutOfMemory;
    return;
  }
  BuildHalftoneDotImages(gState.radius, gState.images.data(), gState.quarter.data(), gState.heights.data());
  gState.result = PlaceDots(Parameters(record));
  // A failed or stopped placement goes straight to Finish, which keeps the error in gState.result.
  if (gState.result != kResultOk) Finish(record);
}

// Samples of one plane at any depth, read and written as doubles of the depth's scale.
struct Plane {
  std::uint8_t* data;
  std::int32_t rowBytes;
  // Bytes from one pixel to the next in a row, covering all its planes.
  std::int32_t step;
  std::int32_t depth;
  std::int32_t plane;

  // Coordinates count from the buffer's corner, not the image's. At 16 bits with a step of 8,
  // pixel 3 of plane 2 lies 24 + 4 = 28 bytes into its row.
  std::uint8_t* At(std::int32_t x, std::int32_t y) const {
    return data + static_cast<std::int64_t>(y) * rowBytes + static_cast<std::int64_t>(x) * step +
           static_cast<std::int64_t>(plane) * (depth / 8);
  }
};

std::int32_t StepOf(std::int32_t columnBytes, std::int32_t planes, std::int32_t depth) {
  // Without a column step from the host the planes are taken as packed pixel by pixel: four planes
  // of 16 bits give 8 bytes.
  return columnBytes > 0 ? columnBytes : planes * depth / 8;
}

// Mean level 0..255 of the plane under a cell clipped to the input buffer.
int CellLevel(const Plane& input, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  const std::int64_t count = static_cast<std::int64_t>(right - left) * (bottom - top);
  // A cell clipped away completely has no mean; 0 also avoids the division by zero.
  if (count <= 0) return 0;
  if (input.depth == 32) {
    double sum = 0;
    for (std::int32_t y = top; y < bottom; ++y) {
      for (std::int32_t x = left; x < right; ++x) {
        float v;
        // Copied through memcpy because the buffer is only known as bytes, with no promise of
        // alignment for the sample type.
        std::memcpy(&v, input.At(x, y), sizeof v);
        if (!std::isnan(v)) sum += v;  // a sample that is no number counts as black
      }
    }
    // Opposite infinities in one cell leave no number either; the level indexes the radius table.
    const double level = sum * kHighestLevel / static_cast<double>(count);
    // Floating-point samples may lie outside 0 to 1; without the clamp their mean could index past
    // the dot images.
    return std::isnan(level) ? 0 : static_cast<int>(std::clamp(level, 0.0, 255.0));
  }
  std::int64_t sum = 0;
  for (std::int32_t y = top; y < bottom; ++y) {
    for (std::int32_t x = left; x < right; ++x) {
      if (input.depth == 16) {
        std::uint16_t v;
        std::memcpy(&v, input.At(x, y), sizeof v);
        sum += v;
      } else {
        sum += *input.At(x, y);
      }
    }
  }
  // Full scale is 32768 here: a mean of 16384 gives (16384 * 255 + 16384) >> 15 = 128. Samples
  // above full scale would go past 255, hence the limit.
  if (input.depth == 16) return static_cast<int>(std::min<std::int64_t>((sum / count * 255 + 16384) >> 15, 255));
  return static_cast<int>(sum / count);
}

void PrintDot(const Plane& output, const std::uint8_t* image, std::int32_t cell, std::int32_t cellLeft,
              std::int32_t cellTop, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  for (std::int32_t y = top; y < bottom; ++y) {
    for (std::int32_t x = left; x < right; ++x) {
      // cellLeft and cellTop may be negative for a cell cut by the buffer's edge; the loop bounds
      // are already clipped, so the image index stays inside the cell.
      const std::uint8_t v = image[(y - cellTop) * cell + (x - cellLeft)];
      // Skipped not just for speed: 255 * 255 >> 8 is 254, so multiplying would darken pixels that
      // the dot does not touch.
      if (v == 255) continue;
      std::uint8_t* sample = output.At(x, y);
      if (output.depth == 32) {
        float f;
        std::memcpy(&f, sample, sizeof f);
        f = v == 0 ? 0.0f : static_cast<float>(f * v * kByteScale);
        std::memcpy(sample, &f, sizeof f);
      } else if (output.depth == 16) {
        std::uint16_t s;
        std::memcpy(&s, sample, sizeof s);
        // Multiplying lets overlapping dots of a plane add up in darkness instead of the later one
        // replacing the earlier.
        s = v == 0 ? 0 : static_cast<std::uint16_t>((s * v) >> 8);
        std::memcpy(sample, &s, sizeof s);
      } else {
        *sample = v == 0 ? 0 : static_cast<std::uint8_t>((*sample * v) >> 8);
      }
    }
  }
}

void PaintWhite(const abi::FilterRecord& record, std::int32_t fromRow) {
  const std::int32_t rows = record.outRect.bottom - record.outRect.top;
  const std::int32_t columns = record.outRect.right - record.outRect.left;
  const std::int32_t depth = record.depth;
  const std::int32_t step = StepOf(record.outColumnBytes, gState.planes, depth);
  // Rows above fromRow are left alone, as they may already carry dots from the band before.
  for (std::int32_t y = fromRow; y < rows; ++y) {
    auto* row = static_cast<std::uint8_t*>(record.outData) + static_cast<std::int64_t>(y) * record.outRowBytes;
    for (std::int32_t x = 0; x < columns; ++x) {
      for (std::int32_t p = 0; p < gState.planes; ++p) {
        std::uint8_t* sample = row + static_cast<std::int64_t>(x) * step + p * (depth / 8);
        if (depth == 32) {
          const float one = 1.0f;
          std::memcpy(sample, &one, sizeof one);
        } else if (depth == 16) {
          const auto top = static_cast<std::uint16_t>(abi::kMaxSample16);
          std::memcpy(sample, &top, sizeof top);
        } else {
          *sample = 255;
        }
      }
    }
  }
}

void RenderBand() {
  abi::FilterRecord& record = *gState.record;
  if (!record.inData || !record.outData) return;
  const abi::Rect16& filter = record.filterRect;
  const abi::Rect16 in = record.inRect, out = record.outRect;
  const bool first = out.top == filter.top;
  // Bands after the first overlap the one before by one cell; painting those rows again would wipe
  // out dots already printed there.
  PaintWhite(record, first ? 0 : gState.cell);
  const bool last = out.bottom >= filter.bottom;
  const std::int32_t r = gState.radius, c = gState.cell;
  const std::int32_t depth = record.depth;
  while (gState.next < gState.dots.size()) {
    const Dot& dot = gState.dots[gState.next];
    if (dot.plane < 0) break;
    // The dot's cell must end inside the band. With radius 8 and a band ending at 33, a dot on row
    // 25 is printed and one on row 26 waits; its cell starts at row 18, inside the next band,
    // which begins at 17. The last band takes whatever is left.
    if (!last && dot.Row(r) + filter.top > out.bottom - r) {
      if (record.abortProc && record.abortProc()) gState.result = kResultStopped;
      break;
    }
    ++gState.next;
    // The centre is pixel r of the cell's 2r pixels, counted from 0.
    const std::int32_t cellLeft = filter.left + dot.Column(r) - r;
    const std::int32_t cellTop = filter.top + dot.Row(r) - r;
    const Plane input{static_cast<std::uint8_t*>(record.inData), record.inRowBytes,
                      StepOf(record.inColumnBytes, gState.planes, depth), depth, dot.plane};
    const Plane output{static_cast<std::uint8_t*>(record.outData), record.outRowBytes,
                       StepOf(record.outColumnBytes, gState.planes, depth), depth, dot.plane};
    // The cell is clipped to the input first, so a dot at the edge takes its level only from the
    // pixels that exist.
    const int level = CellLevel(input, std::max<std::int32_t>(cellLeft, in.left) - in.left,
                                std::max<std::int32_t>(cellTop, in.top) - in.top,
                                std::min<std::int32_t>(cellLeft + c, in.right) - in.left,
                                std::min<std::int32_t>(cellTop + c, in.bottom) - in.top);
    const std::uint8_t* image = gState.images.data() + static_cast<std::size_t>(level) * c * c;
    // The cell's corner is passed unclipped, as the image is read relative to it, while the last
    // four arguments are the part inside the output.
    PrintDot(output, image, c, cellLeft - out.left, cellTop - out.top,
             std::max<std::int32_t>(cellLeft, out.left) - out.left, std::max<std::int32_t>(cellTop, out.top) - out.top,
             std::min<std::int32_t>(cellLeft + c, out.right) - out.left,
             std::min<std::int32_t>(cellTop + c, out.bottom) - out.top);
  }
}

void Continue(abi::FilterRecord& record) {
  const abi::Rect16& filter = record.filterRect;
  while (gState.result == kResultOk && AnythingRequested(record)) {
    RenderBand();
    if (gState.result != kResultOk) break;
    // Steps of two cells with bands three cells high give the overlap of one cell that RenderBand
    // counts on.
    gState.bandTop += 2 * gState.cell;
    // If the band before already reached the bottom, one short band may still follow. With cell 16
    // and height 30 it covers rows 17 to 29: painting would start at its row 16, so nothing is
    // painted, and no dots are left to print. The empty rectangle then ends the loop.
    if (gState.bandTop >= filter.bottom) {
      SetFilterRect(&record.inRect, 0, 0, 0, 0);
    } else {
      SetFilterRect(&record.inRect, filter.left, gState.bandTop, filter.right,
                    std::min<std::int32_t>(filter.bottom, gState.bandTop + 3 * gState.cell));
    }
    record.outRect = record.inRect;
    if (record.abortProc && record.abortProc()) {
      gState.result = kResultStopped;
      break;
    }
    // Hands the new rectangles to the host; a non-zero answer becomes the result and ends the
    // loop.
    if (AnythingRequested(record)) gState.result = record.advanceState();
  }
}

}  // namespace

void ColorHalftoneMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t*, std::int16_t* result) {
  // The state is the module's own and needs no slot.
  RunEngineCall(selector, &gState, record, result,
                EngineSteps{[&] {
                              // Makes the next Prepare open the dialog, unless ReadKeys replaces
                              // the flag from a descriptor.
                              gState.showDialog = true;
                              EnsureParameters(*record);
                            },
                            [&] { Prepare(*record); }, [&] { Start(*record); }, [&] { Continue(*record); },
                            [&] { Finish(*record); }});
}

abi::FilterRecord* CurrentColorHalftoneRecord() { return gState.record; }

void RunColorHalftoneDialog() {
  // Overwrites the shared result, so a cancel reaches the later steps in the same way as an engine
  // error.
  gState.result = RunCurrentFilterDialog<PFilterColorHalftone>() ? kResultOk : kResultCancelled;
}

}  // namespace Project
