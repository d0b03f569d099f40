/*
 * Carries a Shear run through the host's calls, with one ShearEngine holding the state between
 * them. Prepare settles and checks the parameters, Start builds tables and workers and requests
 * the first area, Continue runs the dialog if wanted and then works through the bands, and Finish
 * frees the run's memory and writes the script. For each band, MapRows turns row displacements
 * into column coordinates in the row buffer, from which SampleBand fetches pixels. The points live
 * both in the record's parameters and in working copies that table building may rescale, so the
 * copies are reloaded before a rebuild.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>

#include "abi/descriptors.h"
#include "filters/common/engine_result.h"
#include "filters/common/engine_script.h"
#include "filters/common/engine_slot.h"
#include "filters/common/engine_steps.h"
#include "filters/common/parameter_handle.h"
#include "filters/common/preview_state.h"
#include "filters/common/samplers.h"
#include "filters/common/tile_driver.h"
#include "filters/common/tile_requests.h"
#include "filters/common/wide_fixed.h"
#include "filters/common/worker_set.h"
#include "filters/shear/shear.h"
#include "host/engine_services/filter_rect.h"
#include "host/engine_services/script_params.h"

namespace Project {

using Tarvo::os::Fixed;
using Tarvo::os::kFixedOne;

namespace {

ShearEngine*& gShearEngine = CurrentEngine<ShearEngine>();

constexpr std::int16_t kResultBadParameter = -50;
constexpr std::int64_t kBandPixels = 262144;
constexpr std::int32_t kBandQuantum = 32;
constexpr std::int64_t kWordBytes = 4;
constexpr std::int64_t kBlockBytes = 1912;
// Counted both in the memory announced to the host and in the row buffer that ShearAllocTables
// makes; the two must agree.
constexpr std::int32_t kSpareRows = 2;
// Row r lives in entry r + 1, so the table needs more entries than there are rows.
constexpr std::int32_t kTableSlack = 8;
constexpr std::int16_t kBicubic = 2;  // the band is always sampled with the host's third method
// The view column that means no shift.
constexpr std::int32_t kBoxCentre = 64;

constexpr abi::DescriptorKey kPointsKey = abi::MakeFourCC("ShrP");
constexpr abi::DescriptorKey kAreasKey = abi::MakeFourCC("UndA");
constexpr abi::DescriptorKey kFirstKey = abi::MakeFourCC("ShrS");
constexpr abi::DescriptorKey kLastKey = abi::MakeFourCC("ShrE");
constexpr abi::DescriptorEnum kWrapCode = abi::MakeFourCC("WrpA");
constexpr abi::DescriptorEnum kRepeatCode = abi::MakeFourCC("RptE");

// One worker's slice of a band. Rows count from the top of the geometry, and coordinates points at
// the slice's own part of the shared row buffer, so slices do not overlap. It is copied bytewise
// into scratch memory and must stay trivially copyable.
struct BandJob {
  ShearEngine* engine;
  Fixed* coordinates;
  std::int32_t firstRow;
  std::int32_t endRow;
};

ShearEngine* EngineOf(std::intptr_t* data) {
  return EngineInSlot<ShearEngine>(data, [](ShearEngine& made) { made.scaledPreview = false; });
}

bool WrapsAround(const ShearEngine& engine) {
  return engine.undefinedAreas == static_cast<std::int16_t>(ShearUndefinedAreas::WrapAround);
}

// Takes the points afresh from the record, undoing any rescaling by the table builder. The count
// is clamped because it bounds loops over fixed arrays; ShearSmoothCurve checks first and last
// itself.
void LoadWorkingCurve(ShearEngine& engine) {
  const ShearParams params = LoadParameters(*engine.record, ShearDefaults());
  engine.undefinedAreas = params.undefinedAreas;
  engine.count = std::clamp<std::int16_t>(params.count, 0, kShearMaxPoints);
  engine.first = params.first;
  engine.last = params.last;
  std::memcpy(engine.horizontal, params.horizontal, sizeof engine.horizontal);
  std::memcpy(engine.vertical, params.vertical, sizeof engine.vertical);
  std::fill(std::begin(engine.boxCurve), std::end(engine.boxCurve), 0);
}

// Bands of about 262144 pixels, in steps of 32 rows, never taller than the image.
std::int32_t BandHeight(std::int32_t width, std::int32_t height) {
  // An empty width would make the division below divide by zero.
  if (width <= 0) return std::max(height, 1);
  const std::int64_t quantumPixels = static_cast<std::int64_t>(kBandQuantum) * width;
  // Rounding up and taking one off gives the most steps that stay under the target: width 1000
  // makes 32000 pixels a step, hence 8 steps or 256 rows. Very wide images still get one step.
  const std::int64_t steps = std::max<std::int64_t>(1, (kBandPixels + quantumPixels - 1) / quantumPixels - 1);
  return static_cast<std::int32_t>(std::max<std::int64_t>(std::min<std::int64_t>(kBandQuantum * steps, height), 1));
}

abi::Rect16 FirstBand(const abi::FilterRecord& record, std::int32_t bandHeight) {
  abi::Rect16 band = record.filterRect;
  band.bottom = static_cast<std::int16_t>(std::min<std::int32_t>(band.top + bandHeight, record.filterRect.bottom));
  return band;
}

// Adds one row at the bottom and one column at the right for the input area. The limit keeps a
// coordinate of 32767 from wrapping to a negative one.
abi::Rect16 Grown(abi::Rect16 rect) {
  rect.bottom = static_cast<std::int16_t>(std::min<std::int32_t>(rect.bottom + 1, INT16_MAX));
  rect.right = static_cast<std::int16_t>(std::min<std::int32_t>(rect.right + 1, INT16_MAX));
  return rect;
}

// Checks that the record's points can make a curve: at least two, first before last (both pinned into the
// points), and positions increasing from 0 on, inside the box when the box curve is the target.
std::int16_t CheckPoints(ShearEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  ShearParams params = LoadParameters(record, ShearDefaults());
  if (engine.invalidPoints || params.count < 2 || params.count > kShearMaxPoints) return kResultBadParameter;
  params.first = std::clamp<std::int16_t>(params.first, 0, static_cast<std::int16_t>(params.count - 1));
  params.last = std::clamp<std::int16_t>(params.last, 0, static_cast<std::int16_t>(params.count - 1));
  // The pinned indices go back into the record because LoadWorkingCurve reads them from there.
  // With 3 points, a last of 9 is stored as 2.
  StoreParameters(record, params);
  if (params.first >= params.last) return kResultBadParameter;
  // Taller images without the dialog may have points below box row 128, since the table builder
  // then scales by the last point's row instead.
  const bool inBox = engine.showDialog || record.filterRect.bottom - record.filterRect.top < kShearBoxSide;
  for (std::int32_t i = 0; i < params.count; ++i) {
    if (params.vertical[i] < 0 || (inBox && params.vertical[i] > kShearBoxSide)) return kResultBadParameter;
    // Equal rows would give a segment of length zero, which the spline divides by.
    if (i > 0 && params.vertical[i] <= params.vertical[i - 1]) return kResultBadParameter;
  }
  return kResultOk;
}

// Merges a script's keys into the record's parameters; a key that is absent leaves its value as it
// was. The play mode also decides here whether the dialog is shown.
bool ReadKeys(void* block, abi::DescriptorParameters* descriptor, abi::ReadDescriptor* tokenPointer,
              std::int16_t* status) {
  auto& engine = *static_cast<ShearEngine*>(block);
  abi::FilterRecord& record = *engine.record;
  const abi::ReadDescriptorProcs& procs = *descriptor->readProcs;
  const abi::ReadDescriptor token = *tokenPointer;
  engine.showDialog = descriptor->playMode == static_cast<std::int16_t>(abi::PlayMode::ShowDialog);
  ShearParams params = LoadParameters(record, ShearDefaults());
  abi::DescriptorKey key = 0;
  abi::DescriptorType type = 0;
  std::int32_t flags = 0;
  while (*status == 0 && procs.getKey(token, &key, &type, &flags)) {
    if (key == kPointsKey && procs.getCount) {
      std::uint32_t count = 0;
      *status = procs.getCount(token, &count);
      if (*status != 0) break;
      // The cap matches the fixed arrays below; the reader may change the number again, and the
      // count that it leaves is the one stored.
      auto wanted = static_cast<std::int32_t>(std::min<std::uint32_t>(count, kShearMaxPoints));
      double horizontal[kShearMaxPoints]{};
      double vertical[kShearMaxPoints]{};
      ReadScriptPoints(record.handleProcs, descriptor, token, &wanted, horizontal, vertical, status);
      params.count = static_cast<std::int16_t>(wanted);
      for (std::int32_t i = 0; i < wanted; ++i) {
        params.horizontal[i] = Tarvo::os::X2Fix(horizontal[i]);
        // Converting such a value to an integer would be undefined, so a zero takes its place and
        // the flag makes CheckPoints refuse the whole curve.
        if (!std::isfinite(vertical[i]) || std::abs(vertical[i]) > INT32_MAX) {
          engine.invalidPoints = true;
          params.vertical[i] = 0;
        } else {
          params.vertical[i] = static_cast<std::int32_t>(std::trunc(vertical[i]));
        }
      }
    } else if (key == kAreasKey && procs.getEnumerated) {
      abi::DescriptorEnum code = 0;
      *status = procs.getEnumerated(token, &code);
      if (*status == 0) {
        // Any code other than the wrap code selects repeated edges.
        params.undefinedAreas = static_cast<std::int16_t>(code == kWrapCode ? ShearUndefinedAreas::WrapAround
                                                                            : ShearUndefinedAreas::RepeatEdgePixels);
      }
    } else if ((key == kFirstKey || key == kLastKey) && procs.getInteger) {
      std::int32_t value = 0;
      *status = procs.getInteger(token, &value);
      // Clamping keeps a large index from changing sign when narrowed: 70000 becomes 32767, which
      // CheckPoints then pins to the last point.
      if (*status == 0) {
        (key == kFirstKey ? params.first : params.last) =
            static_cast<std::int16_t>(std::clamp<std::int32_t>(value, INT16_MIN, INT16_MAX));
      }
    }
  }
  StoreParameters(record, params);
  return *status == 0;
}

// Writes the record's parameters, not the working copies, whose points may already be in pixels.
// Success also requires that the full number of points was written.
bool WriteKeys(void* block, abi::DescriptorParameters* descriptor, abi::WriteDescriptor* tokenPointer,
               std::int16_t* status) {
  auto& engine = *static_cast<ShearEngine*>(block);
  const abi::WriteDescriptorProcs& procs = *descriptor->writeProcs;
  const abi::WriteDescriptor token = *tokenPointer;
  descriptor->recordMode = 0;
  const ShearParams params = LoadParameters(*engine.record, ShearDefaults());
  const std::int32_t count = std::clamp<std::int32_t>(params.count, 0, kShearMaxPoints);
  // Keeps the first failure while the remaining keys are still attempted.
  auto keep = [&](std::int16_t put) {
    if (*status == 0) *status = put;
  };
  if (procs.putCount) keep(procs.putCount(token, kPointsKey, static_cast<std::uint32_t>(count)));
  double horizontal[kShearMaxPoints]{};
  double vertical[kShearMaxPoints]{};
  for (std::int32_t i = 0; i < count; ++i) {
    horizontal[i] = Tarvo::os::Fix2X(params.horizontal[i]);
    vertical[i] = params.vertical[i];
  }
  std::int32_t written = count;
  std::int16_t points = 0;
  WriteScriptPoints(engine.record->handleProcs, &procs, token, kPointsKey, &written, horizontal, vertical, &points);
  keep(points);
  const bool wrap = params.undefinedAreas == static_cast<std::int16_t>(ShearUndefinedAreas::WrapAround);
  if (procs.putEnumerated) keep(procs.putEnumerated(token, kAreasKey, kAreasKey, wrap ? kWrapCode : kRepeatCode));
  if (procs.putInteger) {
    keep(procs.putInteger(token, kFirstKey, params.first));
    keep(procs.putInteger(token, kLastKey, params.last));
  }
  return *status == 0 && written == count;
}

// Sets the area that the curve spans. Inverted rectangles become empty, and the wrap width needs
// 64 bits because 32768 pixels in 16.16 already exceed a signed 32-bit value.
void SetGeometry(ShearEngine& engine, const abi::Rect16& rect) {
  engine.geometryWidth = std::max(rect.right - rect.left, 0);
  engine.geometryHeight = std::max(rect.bottom - rect.top, 0);
  engine.wrapWidth = static_cast<std::int64_t>(engine.geometryWidth) * kFixedOne;
}

// Runs on a worker: fills the slice's part of the row buffer with one source column per pixel. The
// table must not be empty, which MapAndSample checks beforehand.
void MapRows(void* scratch, std::int32_t, std::int32_t) {
  BandJob job;
  std::memcpy(&job, scratch, sizeof job);
  const ShearEngine& engine = *job.engine;
  const std::int32_t width = engine.geometryWidth;
  const bool wrap = WrapsAround(engine);
  const std::int64_t modulus = std::max<std::int64_t>(engine.wrapWidth, 1);
  const auto lastEntry = static_cast<std::int32_t>(engine.displacement.size()) - 1;
  Fixed* out = job.coordinates;
  for (std::int32_t r = job.firstRow; r < job.endRow; ++r) {
    std::int64_t offset = engine.displacement[static_cast<std::size_t>(std::clamp(r + 1, 0, lastEntry))];
    // The remainder of a negative number is negative in C++, hence the second step. In a row of
    // 100 pixels an offset of -30 becomes 70, so column 0 reads column 70 and the content moves
    // right by 30.
    if (wrap) offset = (offset % modulus + modulus) % modulus;
    for (std::int32_t x = 0; x < width; ++x, ++out) {
      // Without wrapping, the coordinate may lie outside the row and is left for the sampler to
      // deal with.
      const std::int64_t coordinate = offset + static_cast<std::int64_t>(x) * kFixedOne;
      *out = wide::Saturate(wrap ? coordinate % modulus : coordinate);
    }
  }
}

// Fetches the pixels of one band through the coordinates in the row buffer, whose first entry
// belongs to firstOutputRow.
void SampleBand(ShearEngine& engine, std::int32_t firstOutputRow, std::int32_t rows) {
  const abi::FilterRecord& record = *engine.record;
  const std::int32_t width = engine.geometryWidth;
  // Rows do not move: each output row takes the input row at the same place.
  SampleSource source = DeliveredInput(record);
  // The buffers start at their rectangles' tops, so output row 132 with an input top of 100 begins
  // 32 input rows in.
  source.data = static_cast<const std::uint8_t*>(record.inData) +
                static_cast<std::int64_t>(firstOutputRow - record.inRect.top) * record.inRowBytes;
  source.vertical = {0, rows};
  source.horizontal = {0, width};
  SampleTarget target = OutputTarget(record, width);
  auto* output = static_cast<std::uint8_t*>(record.outData) +
                 static_cast<std::int64_t>(firstOutputRow - record.outRect.top) * record.outRowBytes;
  if (record.depth == kBitsPerByte) {
    target.data = output;
    target.rows = static_cast<std::int16_t>(rows);
    SampleRows1D(record, engine.rowBuffer.data(), source, target, kBicubic);
    return;
  }
  // Deeper pixels go through a sampler that takes 64-bit coordinates, so each row is widened and
  // sampled singly, with source and target advancing together.
  std::vector<std::int64_t> wideRow(static_cast<std::size_t>(width));
  target.rows = 1;
  source.vertical = {0, 1};
  for (std::int32_t row = 0; row < rows; ++row) {
    const Fixed* coordinates = engine.rowBuffer.data() + static_cast<std::size_t>(row) * width;
    std::copy(coordinates, coordinates + width, wideRow.begin());
    target.data = output + static_cast<std::int64_t>(row) * record.outRowBytes;
    SampleRows1DDeep(record, wideRow.data(), source, target, kBicubic);
    source.data = static_cast<const std::uint8_t*>(source.data) + record.inRowBytes;
  }
}

// Covers the record's output rectangle, first mapping a band on the workers and then sampling it,
// as the sampler reads what the workers wrote.
void MapAndSample(ShearEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  const std::int32_t width = engine.geometryWidth;
  if (width <= 0 || engine.rowBuffer.empty() || engine.displacement.empty()) return;
  const std::int32_t rate = WholeRate(record.inputRate);
  // The output rectangle of a reduced preview is in reduced pixels, so the origin must be too: a
  // filter top of 200 at rate 4 puts table row 0 at output row 50.
  const std::int32_t originRow = record.inputRate > kFixedOne ? record.filterRect.top / rate : record.filterRect.top;
  // The number of whole rows of coordinates that the buffer can hold.
  const auto capacity = static_cast<std::int32_t>(engine.rowBuffer.size() / static_cast<std::size_t>(width));
  const std::int32_t count = GetWorkerCount(engine.workers);
  // The preview may ask for more rows than a band holds: they are done a band at a time.
  for (std::int32_t top = record.outRect.top; top < record.outRect.bottom; top += capacity) {
    const std::int32_t rows = std::min(capacity, record.outRect.bottom - top);
    const std::int32_t share = rows / count;
    BandJob only{};
    for (std::int32_t t = 0; t < count; ++t) {
      const std::int32_t begin = t * share;
      // The last slice takes the remainder: 100 rows on 8 workers make seven slices of 12 and one
      // of 16. With fewer rows than workers, the last slice has them all.
      const std::int32_t end = t == count - 1 ? rows : begin + share;
      const BandJob job{&engine, engine.rowBuffer.data() + static_cast<std::size_t>(begin) * width,
                        top - originRow + begin, top - originRow + end};
      // A slice for which there is no scratch memory travels in the local job, which is handed to
      // RunWorkerSet separately.
      if (void* scratch = GetWorkerScratch(engine.workers, t)) {
        std::memcpy(scratch, &job, sizeof job);
      } else {
        only = job;
      }
    }
    RunWorkerSet(&only, engine.workers, &MapRows);
    SampleBand(engine, top, rows);
  }
}

void NextBand(ShearEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  const abi::Rect16& filter = record.filterRect;
  if (record.progressProc) record.progressProc(record.outRect.bottom - filter.top, filter.bottom - filter.top);
  if (record.outRect.bottom >= filter.bottom) {
    // Empty rectangles ask for nothing more, which ends the loop in Continue.
    SetFilterRect(&record.inRect, 0, 0, 0, 0);
    record.outRect = record.inRect;
    if (record.haveMask) record.maskRect = record.inRect;
    return;
  }
  // Bands of 256 rows over a filter of 600 starting at row 0 run 0 to 256, 256 to 512 and 512 to
  // 600.
  record.outRect.top = static_cast<std::int16_t>(record.outRect.top + engine.bandHeight);
  record.outRect.bottom =
      static_cast<std::int16_t>(std::min<std::int32_t>(record.outRect.bottom + engine.bandHeight, filter.bottom));
  record.inRect = Grown(record.outRect);
  if (record.haveMask && record.isFloating) record.maskRect = record.outRect;
}

// Called before a run, after a failed start and at the end. Clearing the pointer keeps a later
// call from destroying the same set again.
void FreeRunState(ShearEngine& engine) {
  DestroyWorkerSet(engine.workers);
  engine.workers = nullptr;
  ShearFreeTables(&engine);
}

// Makes default parameters if the record has none and asks for the dialog; a script's play mode
// can still change that in Prepare.
void Parameters(ShearEngine& engine) {
  engine.showDialog = true;
  if (!HasParameters(*engine.record) && !CreateParameters(*engine.record, ShearDefaults())) {
    engine.result = kResultOutOfMemory;
    return;
  }
  if (engine.record->samplingSupport < 1) engine.result = kResultMissingService;
}

void Prepare(ShearEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  FreeRunState(engine);
  // Must be cleared before the script is read, or bad points from an earlier run would make
  // CheckPoints refuse good ones.
  engine.invalidPoints = false;
  if (!HasParameters(record) && !CreateParameters(record, ShearDefaults())) {
    engine.result = kResultOutOfMemory;
    return;
  }
  const std::int16_t status = ReadEngineScript(engine, &ReadKeys);
  if (status != 0) {
    engine.result = status;
    return;
  }
  if (const std::int16_t checked = CheckPoints(engine); checked != kResultOk) {
    engine.result = checked;
    return;
  }
  // The dialog works on the whole filter area, reduced to fit its preview, with input and output
  // rectangles alike.
  if (engine.showDialog) {
    FitSamplingFactor(record.filterRect, &record.inRect, &record.inputRate, kShearPreviewWidth, kShearPreviewHeight,
                      1.0);
    record.outRect = record.inRect;
  }
  const std::int32_t height = record.filterRect.bottom - record.filterRect.top;
  const std::int32_t width = record.filterRect.right - record.filterRect.left;
  engine.width = width;
  engine.height = height;
  engine.bandHeight = BandHeight(width, height);
  // Announces the coordinates and one table entry per row, plus a fixed part: width 1000, height
  // 600 and bands of 256 rows come to 1036312 bytes.
  driver::SetBufferSpace(
      record,
      ((static_cast<std::int64_t>(engine.bandHeight) + kSpareRows) * width + height) * kWordBytes + kBlockBytes);
  if (engine.showDialog) ReserveShearPreview();
}

void Start(ShearEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  if (!driver::HostCanSample(record)) {
    engine.result = kResultMissingService;
    return;
  }
  LoadWorkingCurve(engine);
  // Kept across RequestFirstTile, which sets up the request for a band, so that the dialog still
  // gets the reduced rectangles chosen by Prepare.
  const abi::Rect16 previewIn = record.inRect;
  const abi::Rect16 previewOut = record.outRect;
  RequestFirstTile(record, engine.width, engine.bandHeight, MaskBlend::ByHost);
  if (engine.showDialog) {
    record.inRect = previewIn;
    record.outRect = previewOut;
    SetGeometry(engine, record.outRect);
  } else {
    record.outRect = FirstBand(record, engine.bandHeight);
    record.inRect = Grown(record.outRect);
    // The geometry is the whole filter area although one band is requested, because the curve runs
    // over the full height.
    SetGeometry(engine, record.filterRect);
  }
  if (record.haveMask) record.maskRect = record.isFloating ? record.outRect : record.inRect;
  ShearAllocTables(&engine);
  if (engine.result == kResultOk) {
    engine.workers = CreateCoreWorkerSet(static_cast<std::int16_t>(sizeof(BandJob)));
    if (!engine.workers) engine.result = kResultOutOfMemory;
  }
  // A failed start gets no finish, so it leaves nothing behind.
  if (engine.result != kResultOk) FreeRunState(engine);
}

// Runs the dialog and, once confirmed, switches the record and engine from the reduced preview to
// full-size bands. Answers false when the run must not go on.
bool ConfirmDialog(ShearEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  if (!RunShearDialog(&engine)) {
    CancelRequests(record);
    engine.result = kResultStopped;
    return false;
  }
  record.inputRate = kFixedOne;
  record.maskRate = kFixedOne;
  record.inRect = Grown(record.filterRect);
  record.outRect = FirstBand(record, engine.bandHeight);
  if (record.haveMask && !IsFilterRectEmpty(&record.maskRect)) record.maskRect = record.inRect;
  // Must come before the tables are made again, since ShearAllocTables sizes the row buffer by
  // this flag, and before rendering, which moves between bands when it is off.
  engine.showDialog = false;
  ShearFreeTables(&engine);
  // The preview's build may have rescaled the working points, so they are taken again from the
  // record's parameters.
  LoadWorkingCurve(engine);
  SetGeometry(engine, record.filterRect);
  ShearAllocTables(&engine);
  return engine.result == kResultOk;
}

// After the dialog, each turn has the host deliver the requested area and renders it; rendering
// also requests the next band. A failure or an abort in the result ends the loop.
void Continue(ShearEngine& engine) {
  if (engine.showDialog && !ConfirmDialog(engine)) return;
  abi::FilterRecord& record = *engine.record;
  while (engine.result == kResultOk && AnythingRequested(record)) {
    engine.result = record.advanceState();
    if (engine.result == kResultOk) ShearRenderPreview(&engine);
  }
}

void Finish(ShearEngine& engine) {
  FreeRunState(engine);
  engine.showDialog = false;
  engine.result = WriteEngineScript(engine, &WriteKeys);
}

}  // namespace

ShearParams ShearDefaults() {
  ShearParams params{};
  params.undefinedAreas = static_cast<std::int16_t>(ShearUndefinedAreas::WrapAround);
  params.count = 2;
  params.first = 0;
  params.last = 1;
  params.vertical[0] = 1;
  params.vertical[1] = kShearBoxSide;
  return params;
}

void ShearMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
  ShearEngine* engine = EngineOf(data);
  RunEngineCall(selector, engine, record, result,
                EngineSteps{[&] { Parameters(*engine); }, [&] { Prepare(*engine); }, [&] { Start(*engine); },
                            [&] { Continue(*engine); }, [&] { Finish(*engine); }});
}

ShearEngine* CurrentShearEngine() { return gShearEngine; }

void ShearPreparePreview(ShearEngine* engine) {
  if (!engine || !engine->record) return;
  SetGeometry(*engine, engine->showDialog ? engine->record->outRect : engine->record->filterRect);
}

// Needs the geometry and the working curve set beforehand, as the table's size and contents come
// from them.
void ShearAllocTables(ShearEngine* engine) {
  if (!engine) return;
  const std::int32_t width = engine->geometryWidth;
  // The dialog's buffer holds the full preview height; otherwise one band is enough.
  const std::int32_t rows = (engine->showDialog ? engine->geometryHeight : engine->bandHeight) + kSpareRows;
  try {
    engine->displacement.assign(static_cast<std::size_t>(engine->geometryHeight) + kTableSlack, 0);
    // The builder returns at once on an empty table, so this has to follow the assignment above.
    ShearBuildCurveTable(engine);
    engine->rowBuffer.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(width), 0);
  } catch (const std::bad_alloc&) {
    ShearFreeTables(engine);
    engine->result = kResultOutOfMemory;
  }
}

void ShearFreeTables(ShearEngine* engine) {
  if (!engine) return;
  engine->displacement = ShearTable();  // a move, which gives the memory back
  engine->rowBuffer = ShearTable();
}

void ShearRenderPreview(ShearEngine* engine) {
  if (!engine || !engine->record) return;
  abi::FilterRecord& record = *engine->record;
  if (!record.inData || !record.outData) return;
  // The host's abort is polled between bands, not while the dialog draws its preview.
  if (!engine->showDialog && record.abortProc && record.abortProc()) {
    engine->result = kResultStopped;
    return;
  }
  MapAndSample(*engine);
  if (!engine->showDialog) NextBand(*engine);
}

void ShearSaveCurve(const ShearEngine* engine, ShearCurve* copy) {
  if (!engine || !copy) return;
  std::memcpy(copy->boxCurve, engine->boxCurve, sizeof copy->boxCurve);
  copy->count = engine->count;
  std::memcpy(copy->horizontal, engine->horizontal, sizeof copy->horizontal);
  std::memcpy(copy->vertical, engine->vertical, sizeof copy->vertical);
}

void ShearRestoreCurve(ShearEngine* engine, const ShearCurve* copy) {
  if (!engine || !copy) return;
  std::memcpy(engine->boxCurve, copy->boxCurve, sizeof engine->boxCurve);
  engine->count = copy->count;
  std::memcpy(engine->horizontal, copy->horizontal, sizeof engine->horizontal);
  std::memcpy(engine->vertical, copy->vertical, sizeof engine->vertical);
  // Later smoothing then goes to the box curve, even if the last table build aimed at the
  // displacement table.
  engine->targetIsBox = true;
}

bool ShearInsertPoint(ShearEngine* engine, std::int32_t x, std::int32_t y, std::int16_t* remembered) {
  if (!engine || !remembered || engine->count >= kShearMaxPoints || engine->count < 1) return false;
  const std::int32_t row = y - engine->curveBoxOrigin;
  if (row < 0) return false;
  std::int32_t index = -1;
  for (std::int32_t j = 1; j < engine->count; ++j) {
    if (engine->vertical[j] > row) {
      index = j;
      break;
    }
  }
  if (index < 0) index = *remembered;
  // Rejects a remembered -1 as well as 0, so point 0 stays the first, and an index past the count,
  // which would leave a gap.
  if (index < 1 || index > engine->count) return false;
  *remembered = static_cast<std::int16_t>(index);
  // Moves from the end so that no point is overwritten before it is copied; the check for a full
  // curve leaves room for the extra one.
  for (std::int32_t j = engine->count; j > index; --j) {
    engine->vertical[j] = engine->vertical[j - 1];
    engine->horizontal[j] = engine->horizontal[j - 1];
  }
  engine->vertical[index] = row;
  // A click in column 96 lies 32 units right of the centre and is stored as 32 in 16.16.
  engine->horizontal[index] = (x - kBoxCentre) * kFixedOne;
  // The old count is the new last index: with 3 points, last becomes 3 and the count 4.
  engine->last = engine->count;
  ++engine->count;
  engine->targetIsBox = true;
  ShearSmoothCurve(engine);
  return true;
}

void ReserveShearPreview() {
  // With no current engine there is nothing to reserve for; otherwise the engine's result is
  // passed along for the outcome.
  if (gShearEngine) ReservePreviewSpace(gShearEngine->record, &gShearEngine->result);
}

}  // namespace Project
