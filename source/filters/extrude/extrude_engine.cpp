/*
 * Drives an extrusion through the host's calls, one band of blocks at a time. Prepare settles the
 * parameters from the stored record, the script and the dialog and sizes the buffers; Start grows
 * the cells and asks for the first band. Continue renders the delivered band and asks for the
 * next, the upper half downwards and then the lower half upwards, so that both end at the centre.
 * Finish drops the buffers and writes the script. The steps share one engine, whose result ends
 * the loop once it is not kResultOk.
 */
#include <algorithm>
#include <new>
#include <tuple>

#include "abi/image_mode.h"
#include "filters/common/engine_result.h"
#include "filters/common/engine_script.h"
#include "filters/common/engine_slot.h"
#include "filters/common/engine_steps.h"
#include "filters/common/parameter_handle.h"
#include "filters/common/script_keys.h"
#include "filters/common/tile_driver.h"
#include "filters/common/wide_fixed.h"
#include "filters/extrude/extrude.h"
#include "os/clock.h"

namespace Project {

void RenderExtrudeBlock(ExtrudeEngine& engine);

namespace {

ExtrudeEngine*& gExtrudeEngine = CurrentEngine<ExtrudeEngine>();

constexpr std::int16_t kNoEdges = -2;
constexpr std::int64_t kCellBytesPerCell = 6;
constexpr std::int64_t kCrossingBytesPerSide = 48;
constexpr abi::DescriptorKey kSeedKey = abi::MakeFourCC("FlRs");

// A flag read as a boolean, non-zero true.
template <class Params>
struct Flag {
  abi::DescriptorKey key;
  std::uint8_t Params::*field;

  constexpr Flag(const char (&code)[5], std::uint8_t Params::*member) : key(abi::MakeFourCC(code)), field(member) {}

  std::int16_t Read(const abi::ReadDescriptorProcs& procs, abi::ReadDescriptor token, Params& params) const {
    if (!procs.getBoolean) return 0;
    abi::Boolean value = 0;
    const std::int16_t status = procs.getBoolean(token, &value);
    if (status == 0) params.*field = value != 0 ? 1 : 0;
    return status;
  }

  std::int16_t Write(const abi::WriteDescriptorProcs& procs, abi::WriteDescriptor token, const Params& params) const {
    return procs.putBoolean ? procs.putBoolean(token, key, params.*field != 0) : 0;
  }
};

// Statuses of these reads are not looked at: a refused value leaves the parameter as it was.
constexpr auto kKeys = ScriptKeys{
    StatusIgnored{kExtrudeSizeKey},
    StatusIgnored{kExtrudeDepthKey},
    StatusIgnored{Flag<ExtrudeParams>{"ExtF", &ExtrudeParams::solidFronts}},
    StatusIgnored{Flag<ExtrudeParams>{"ExtM", &ExtrudeParams::maskIncomplete}},
    StatusIgnored{Enumerated<ExtrudeParams, 1>{"ExtT", &ExtrudeParams::type, {{"Blks", 0}}, {"Pyrm", 1}}},
    StatusIgnored{
        Enumerated<ExtrudeParams, 1, std::uint8_t>{"ExtR", &ExtrudeParams::randomDepth, {{"Rndm", 1}}, {"LvlB", 0}}},
};

bool ReadKeys(void* block, abi::DescriptorParameters* descriptor, abi::ReadDescriptor* token, std::int16_t* status) {
  auto& engine = *static_cast<ExtrudeEngine*>(block);
  engine.showDialog = descriptor->playMode == static_cast<std::int16_t>(abi::PlayMode::ShowDialog);
  ExtrudeParams params = LoadParameters(*engine.record, kExtrudeDefaults);
  const abi::ReadDescriptorProcs& procs = *descriptor->readProcs;
  abi::DescriptorKey key = 0;
  abi::DescriptorType type = 0;
  std::int32_t flags = 0;
  while (*status == 0 && procs.getKey(*token, &key, &type, &flags)) {
    if (key == kSeedKey) {
      std::int32_t seed = 0;
      *status = procs.getInteger ? procs.getInteger(*token, &seed) : 0;
      // The script's seed replaces the tick count only when no dialog is shown, so a replay with
      // the same image and settings repeats the recorded random depths.
      if (*status == 0 && procs.getInteger && !engine.showDialog) engine.seed = seed;
      continue;
    }
    // Every entry is compared in turn, but only one with this key reads a value; a key that no
    // entry has changes nothing.
    std::apply(
        [&](const auto&... entry) { ((entry.key == key ? (void)entry.Read(procs, *token, params) : (void)0), ...); },
        kKeys.keys);
  }
  // Stored even after a failed status, so the values read before the failure are kept.
  StoreParameters(*engine.record, params);
  return *status == 0;
}

bool WriteKeys(void* block, abi::DescriptorParameters* descriptor, abi::WriteDescriptor* token, std::int16_t* status) {
  auto& engine = *static_cast<ExtrudeEngine*>(block);
  descriptor->recordMode = 0;
  WriteScriptKeys(kKeys, *descriptor, *token, LoadParameters(*engine.record, kExtrudeDefaults), *status);
  const abi::WriteDescriptorProcs& procs = *descriptor->writeProcs;
  const std::int16_t put = procs.putInteger ? procs.putInteger(*token, kSeedKey, engine.seed) : 0;
  // The first failure wins: the seed's status counts only if the other keys were written without
  // one.
  if (*status == 0) *status = put;
  return *status == 0;
}

bool EnsureParameters(ExtrudeEngine& engine) {
  if (HasParameters(*engine.record) || CreateParameters(*engine.record, kExtrudeDefaults)) return true;
  engine.result = kResultOutOfMemory;
  return false;
}

// Only marks the dialog as wanted; Prepare shows it, unless ReadKeys has replaced the mark by the
// script's play mode.
void Parameters(ExtrudeEngine& engine) {
  engine.showDialog = true;
  EnsureParameters(engine);
}

void Prepare(ExtrudeEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  if (!EnsureParameters(engine)) return;
  engine.seed = static_cast<std::int32_t>(Tarvo::os::TickCount());
  const std::int16_t status = ReadEngineScript(engine, &ReadKeys);
  if (status != 0) {
    engine.result = status;
    return;
  }
  // With random depth each block takes the next number of this one sequence, so a change in the
  // order of blocks changes the relief that a seed gives.
  engine.randomState = static_cast<std::uint32_t>(engine.seed);
  if (engine.showDialog) {
    RunExtrudeDialog(engine);
    engine.showDialog = false;
  }
  const ExtrudeParams params = LoadParameters(record, kExtrudeDefaults);
  // At least 1, since Start and FirstOffset divide by the size.
  engine.size = std::max<std::int32_t>(params.size, 1);
  engine.depth = params.depth;
  engine.pyramids = params.type != 0;
  engine.randomDepth = params.randomDepth != 0;
  engine.solidFronts = params.solidFronts != 0;
  engine.maskIncomplete = params.maskIncomplete != 0;
  engine.width = record.filterRect.right - record.filterRect.left;
  engine.height = record.filterRect.bottom - record.filterRect.top;

  // The largest perspective factor and the largest drawing box it can give, in 64 bits.
  const std::int64_t widest =
      (wide::FixMul(kExtrudePerspective, static_cast<std::int64_t>(engine.depth) << 16) >> 8) + Tarvo::os::kFixedOne;
  // The furthest a front's edge can lie from the centre before projection, in 16.16: half the
  // image and a whole block. For width 100, size 30 and depth 30, a is 80, widest is about 1.19,
  // and u becomes 95 - 50 + 2 + 1 = 48.
  std::int64_t a, b;
  if (!engine.pyramids) {
    a = (static_cast<std::int64_t>(engine.width >> 1) + engine.size) << 16;
    b = (static_cast<std::int64_t>(engine.height >> 1) + engine.size) << 16;
  } else {
    // An apex sits in mid-block, so half a block is enough. Times 32768 halves and shifts in one
    // step and keeps the half of an odd sum: 100 + 31 gives 65.5.
    a = (static_cast<std::int64_t>(engine.width) + engine.size) * 32768;
    b = (static_cast<std::int64_t>(engine.height) + engine.size) * 32768;
  }
  // One more cell each way: a pyramid of odd size can widen its box by one beyond the formula.
  const std::int64_t u =
      std::max<std::int64_t>(engine.size + 2, (wide::FixMul(a, widest) >> 16) - (engine.width >> 1) + 2) + 1;
  const std::int64_t t =
      std::max<std::int64_t>(engine.size + 2, (wide::FixMul(b, widest) >> 16) - (engine.height >> 1) + 2) + 1;
  // With u and t both 48 this is 48 x 48 x 6 = 13824 bytes; Start divides by the same constant to
  // get the cell count back.
  engine.cellBytes = u * t * kCellBytesPerCell;
  engine.crossingBytes = std::max(u, t) * kCrossingBytesPerSide;
  driver::SetBufferSpace(record, engine.cellBytes + engine.crossingBytes);
}

void RequestRows(abi::FilterRecord& record, std::int32_t top, std::int32_t bottom) {
  record.inRect = record.filterRect;
  record.inRect.top = static_cast<std::int16_t>(record.filterRect.top + top);
  record.inRect.bottom = static_cast<std::int16_t>(record.filterRect.top + bottom);
}

// Answers 0 or a negative offset that puts a grid line exactly on the centre: half 50 with size 30
// leaves 20, so the grid starts at -10 and goes on to 20 and 50.
std::int32_t FirstOffset(std::int32_t half, std::int32_t size) {
  const std::int32_t rest = half % size;
  return rest != 0 ? rest - size : 0;
}

void Start(ExtrudeEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  try {
    engine.cells = {};
    // Room for the largest box is made before any band is drawn, and a failed allocation becomes a
    // result here instead of an exception leaving the step.
    engine.cells.Grow(static_cast<std::size_t>(engine.cellBytes / kCellBytesPerCell));
    engine.faces.crossings.clear();
  } catch (const std::bad_alloc&) {
    engine.cells = {};
    engine.result = kResultOutOfMemory;
    return;
  }
  engine.bandRow = FirstOffset(engine.height >> 1, engine.size);
  engine.downwards = true;
  engine.progressDone = 0;
  engine.progressTotal = engine.height / engine.size + (engine.height % engine.size != 0 ? 2 : 0);
  engine.planes = std::min<std::int32_t>(record.planes, kExtrudeMaxPlanes);
  RequestRows(record, engine.bandRow, engine.bandRow + engine.size);
  record.outRect = record.inRect;
  if (record.haveMask) {
    if (record.isFloating) {
      record.maskRect = record.outRect;
      record.maskRate = record.inputRate;
    } else {
      record.maskRect = record.inRect;
    }
  }
  record.inLoPlane = record.outLoPlane = 0;
  record.inHiPlane = record.outHiPlane = static_cast<std::int16_t>(record.planes - 1);
  // A layer with transparency is asked for with its transparency and mask planes: 3 colour planes,
  // 1 transparency plane and no mask give a high plane of 3.
  if (!record.isFloating && record.inLayerPlanes != 0 && record.inTransparencyMask != 0) {
    record.inHiPlane =
        static_cast<std::int16_t>(record.inLayerPlanes + record.inTransparencyMask + record.inLayerMasks - 1);
  }
  if (!record.isFloating && record.outLayerPlanes != 0 && record.outTransparencyMask != 0) {
    record.outHiPlane =
        static_cast<std::int16_t>(record.outLayerPlanes + record.outTransparencyMask + record.outLayerMasks - 1);
  }
  record.inputPadding = record.outputPadding = record.maskPadding = kNoEdges;
}

bool Empty(const abi::Rect16& rect) { return rect.left >= rect.right || rect.top >= rect.bottom; }

// Blocks push their fronts away from the centre, over their outer neighbours, so each side is
// drawn from its edge inwards and the inner block covers the outer one. Width 100 and size 30 give
// the columns -10, 20, then 80, 50.
void RenderBand(ExtrudeEngine& engine) {
  const std::int32_t hw = engine.width >> 1;
  engine.blockColumn = FirstOffset(hw, engine.size);
  for (; engine.blockColumn < hw; engine.blockColumn += engine.size) RenderExtrudeBlock(engine);
  while (engine.blockColumn + engine.size < engine.width) engine.blockColumn += engine.size;
  for (; engine.blockColumn >= hw; engine.blockColumn -= engine.size) RenderExtrudeBlock(engine);
}

void Continue(ExtrudeEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  const std::int32_t hh = engine.height >> 1;
  while (engine.result == kResultOk) {
    // Empty rectangles mean that nothing was asked for, as after the last band, so a further call
    // renders nothing.
    if (Empty(record.inRect) && Empty(record.outRect) && (!record.haveMask || Empty(record.maskRect))) break;
    RenderBand(engine);
    ++engine.progressDone;
    if (record.progressProc) record.progressProc(engine.progressDone, engine.progressTotal);
    if (record.abortProc && record.abortProc()) {
      engine.result = kResultStopped;
      break;
    }
    // A face that could not be drawn ends the run once its band is done.
    if (engine.result != kResultOk) break;
    if (engine.downwards) {
      engine.bandRow += engine.size;
      if (engine.bandRow < hh) {
        // The output grows downwards and keeps every band drawn so far, which the blocks push their faces into.
        RequestRows(record, engine.bandRow, engine.bandRow + engine.size);
        record.outRect.bottom = record.inRect.bottom;
      } else {
        // The upper half is done, so work jumps to the bottom band: with height 100 and size 30
        // from row 50 to row 80, asking for rows 80 to 100 only.
        engine.downwards = false;
        while (engine.bandRow + engine.size < engine.height) engine.bandRow += engine.size;
        RequestRows(record, engine.bandRow, engine.height);
        record.outRect = record.inRect;
      }
    } else {
      const std::int32_t previous = engine.bandRow;
      engine.bandRow -= engine.size;
      if (engine.bandRow < hh) {
        // Crossing the centre from below ends the run: the rectangles are left empty for the host
        // and advanceState is not called again.
        record.inRect = record.outRect = abi::Rect16{};
        if (record.haveMask) record.maskRect = abi::Rect16{};
        break;
      }
      // Likewise upwards, its bottom staying at the image's bottom.
      RequestRows(record, engine.bandRow, previous);
      record.outRect.top = record.inRect.top;
    }
    // Asks for the next rectangles within the same call; a host without advanceState ends the run
    // with kResultMissingService.
    engine.result = record.advanceState ? record.advanceState() : kResultMissingService;
  }
}

void Finish(ExtrudeEngine& engine) {
  engine.cells = {};
  engine.faces.crossings = {};
  engine.faces.columnCrossings = {};
  // Replaces the result, so the status of writing the script is what this step leaves behind.
  engine.result = WriteEngineScript(engine, &WriteKeys);
}

}  // namespace

void ExtrudeMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
  ExtrudeEngine* engine = EngineInSlot<ExtrudeEngine>(data);
  RunEngineCall(selector, engine, record, result,
                EngineSteps{[&] { Parameters(*engine); }, [&] { Prepare(*engine); }, [&] { Start(*engine); },
                            [&] { Continue(*engine); }, [&] { Finish(*engine); }});
}

ExtrudeEngine* CurrentExtrudeEngine() { return gExtrudeEngine; }

// Does nothing while there is no current engine.
void ExtrudeRenderBlock() {
  if (gExtrudeEngine) RenderExtrudeBlock(*gExtrudeEngine);
}

}  // namespace Project
