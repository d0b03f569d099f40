/*
 * Drives the filter through the host's calls and does the pixel work. Prepare settles the seed and
 * the script values, Start gets the buffers and makes the first request, Continue renders and asks
 * for more until the rectangles are empty, and Finish frees the buffers and writes the script.
 * When the dialog is due, the first request is the whole filter rectangle; after the dialog the
 * work starts again in tiles of one plane. The steps share the engine and the host's record, and
 * engine.result carries the status that ends the loop. Parameters live in the record and are
 * loaded afresh where needed.
 */
#include <algorithm>
#include <cmath>
#include <new>

#include "abi/image_mode.h"
#include "filters/common/engine_result.h"
#include "filters/common/engine_script.h"
#include "filters/common/engine_slot.h"
#include "filters/common/engine_steps.h"
#include "filters/common/parameter_handle.h"
#include "filters/common/preview_state.h"
#include "filters/common/script_keys.h"
#include "filters/mezzotint/mezzotint.h"
#include "os/clock.h"
#include "os/random.h"

namespace Project {

namespace {

// A reference to the shared slot and not a copy of the pointer, so a later change of the slot is
// seen here.
MezzotintEngine*& gMezzotintEngine = CurrentEngine<MezzotintEngine>();

// Indexed by type - 1: type 7 is {4, 6}, smoothing shift 4 and routine 6. Types 5 and 9 hold their
// places with the plain noise, so that the numbers of the others stay as stored.
constexpr MezzotintTypeParams kTypes[] = {
    {0, 1}, {0, 2}, {0, 3}, {0, 7}, {0, 0}, {3, 6}, {4, 6}, {5, 6}, {0, 0}, {3, 4}, {4, 5}, {5, 5},
};

// The stored type numbers stand beside their keys, so the order of the list is free but the
// numbers have to agree with kTypes. Types 5 and 9 have no key. The 9 counts the pairs in the
// inner list, and type 1 stands apart from it.
constexpr auto kKeys = ScriptKeys{
    Enumerated<MezzotintParams, 9, std::uint8_t>{"MztT",
                                                 &MezzotintParams::type,
                                                 {{"MdmD", 2},
                                                  {"GrnD", 3},
                                                  {"CrsD", 4},
                                                  {"ShrL", 6},
                                                  {"MdmL", 7},
                                                  {"LngL", 8},
                                                  {"ShSt", 10},
                                                  {"MdmS", 11},
                                                  {"LngS", 12}},
                                                 {"FnDt", 1}},
    PlainInteger<MezzotintParams>{"FlRs", &MezzotintParams::seed},
};

// Gives a copy. A change reaches the record when it is passed to StoreParameters, as SetShowDialog
// does.
MezzotintParams Params(const MezzotintEngine& engine) { return LoadParameters(*engine.record, kMezzotintDefaults); }

void SetShowDialog(MezzotintEngine& engine, bool on) {
  MezzotintParams params = Params(engine);
  params.showDialog = on ? 1 : 0;
  StoreParameters(*engine.record, params);
}

bool ReadKeys(void* block, abi::DescriptorParameters* descriptor, abi::ReadDescriptor* token, std::int16_t* status) {
  auto& engine = *static_cast<MezzotintEngine*>(block);
  MezzotintParams params = Params(engine);
  // Whether the dialog shows is decided by the play mode and not by the flag kept from the last
  // run.
  params.showDialog = descriptor->playMode == static_cast<std::int16_t>(abi::PlayMode::ShowDialog) ? 1 : 0;
  const bool read = ReadScriptKeys(kKeys, *descriptor, *token, params, *status);
  // Stored whether or not the read succeeded, so the new dialog flag is kept in both cases; the
  // caller learns of a failure from the answer and the status.
  StoreParameters(*engine.record, params);
  return read;
}

bool WriteKeys(void* block, abi::DescriptorParameters* descriptor, abi::WriteDescriptor* token, std::int16_t* status) {
  auto& engine = *static_cast<MezzotintEngine*>(block);
  descriptor->recordMode = 0;
  return WriteScriptKeys(kKeys, *descriptor, *token, Params(engine), *status);
}

bool ModeTaken(std::int16_t mode) {
  using M = abi::ImageMode;
  switch (static_cast<M>(mode)) {
    case M::Grey:
    case M::RGB:
    case M::CMYK:
    case M::Multichannel:
    case M::Duotone:
    case M::Lab:
    case M::Grey16:
    case M::RGB16:
    case M::Lab16:
    case M::CMYK16:
    case M::Multichannel16:
    case M::RGB32:
    case M::Grey32:
      return true;
    // A mode that is not listed makes Start answer kResultBadMode before it allocates a buffer.
    default:
      return false;
  }
}

// The last colour plane that the dialog's whole-image render fills.
std::int16_t LastColourPlane(std::int16_t mode) {
  using M = abi::ImageMode;
  switch (static_cast<M>(mode)) {
    case M::RGB:
    case M::Lab:
    case M::RGB16:
    case M::Lab16:
    case M::RGB32:
      return 2;
    case M::CMYK:
    case M::CMYK16:
      return 3;
    // Grey modes land here, and so do duotone and multichannel: the dialog's render fills plane 0
    // alone for them. The tile pass still goes through all of record.planes.
    default:
      return 0;
  }
}

// A rectangle with its edges crossed counts as empty too.
bool Empty(const abi::Rect16& rect) { return rect.left >= rect.right || rect.top >= rect.bottom; }

bool AnythingRequested(const abi::FilterRecord& record) {
  // The mask rectangle counts only when the host has a mask. This is the loop condition of
  // Continue, so clearing the rectangles is how the run ends.
  return !Empty(record.inRect) || !Empty(record.outRect) || (record.haveMask && !Empty(record.maskRect));
}

abi::Rect16 TileAt(const abi::Rect16& filter, std::int32_t top, std::int32_t left) {
  return abi::Rect16{static_cast<std::int16_t>(top), static_cast<std::int16_t>(left),
                     static_cast<std::int16_t>(std::min<std::int32_t>(top + kMezzotintTileSide, filter.bottom)),
                     static_cast<std::int16_t>(std::min<std::int32_t>(left + kMezzotintTileSide, filter.right))};
}

void RequestTile(abi::FilterRecord& record, const abi::Rect16& tile, std::int16_t plane) {
  // Input and output get the same rectangle and plane, because MezzotintRenderBand pairs their
  // samples by position.
  record.outRect = tile;
  record.outLoPlane = record.outHiPlane = plane;
  record.inRect = tile;
  record.inLoPlane = record.inHiPlane = plane;
}

void FreeBuffers(MezzotintEngine& engine) {
  engine.table.Free();
  engine.noise.Free();
  engine.pattern.Free();
}

void Parameters(MezzotintEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  if (!HasParameters(record) && !CreateParameters(record, kMezzotintDefaults)) {
    engine.result = kResultOutOfMemory;
    return;
  }
  // Also done when the parameters already existed, so a run after this call shows the dialog.
  SetShowDialog(engine, true);
}

void Prepare(MezzotintEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  record.bufferSpace = 0;
  const auto seed = static_cast<std::int32_t>(Tarvo::os::TickCount());
  Tarvo::os::Srand(static_cast<std::uint32_t>(seed));
  if (!HasParameters(record) && !CreateParameters(record, kMezzotintDefaults)) {
    engine.result = kResultOutOfMemory;
    return;
  }
  MezzotintParams params = Params(engine);
  // The fresh seed is stored before the script is read, so a seed in the script replaces it and a
  // replay gives the recorded pattern. Without one, the run keeps the seed from the clock.
  params.seed = seed;
  StoreParameters(record, params);
  const std::int16_t status = ReadEngineScript(engine, &ReadKeys);
  engine.result = status;
  if (status == 0 && Params(engine).showDialog) SetMezzotintPreviewRecord();
}

void Start(MezzotintEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  // All three are initialised before the test, without a short cut, so buffers still held from an
  // earlier run are released in each of them.
  const bool table = engine.table.Init(record.bufferProcs);
  const bool noise = engine.noise.Init(record.bufferProcs);
  const bool pattern = engine.pattern.Init(record.bufferProcs);
  if (!table || !noise || !pattern) {
    engine.result = kResultStopped;
    return;
  }
  if (!ModeTaken(record.imageMode)) {
    engine.result = kResultBadMode;
    return;
  }
  if ((engine.result = engine.table.Allocate()) != 0) return;
  // When the noise fails the table is given back here, so a failed Start holds neither.
  if ((engine.result = engine.noise.Allocate(record.filterRect)) != 0) {
    engine.table.Free();
    return;
  }
  engine.table.Build();
  const abi::Rect16& filter = record.filterRect;
  engine.workDone = 0;
  // Counted in pixels times planes, the unit that Continue adds up: 1000 x 800 with 3 planes is
  // 2400000.
  engine.workTotal = static_cast<std::int32_t>(static_cast<std::int64_t>(filter.bottom - filter.top) *
                                               (filter.right - filter.left) * record.planes);
  const MezzotintParams params = Params(engine);
  const MezzotintTypeParams type = GetMezzotintTypeParams(params.type);
  engine.shift = type.shift;
  engine.routine = type.routine;
  if (params.showDialog) {
    // The dialog's preview works on the whole filter rectangle, so all of it is requested at once,
    // with the colour planes together.
    record.outRect = filter;
    record.outLoPlane = 0;
    record.outHiPlane = LastColourPlane(record.imageMode);
    record.inRect = record.outRect;
    record.inLoPlane = record.outLoPlane;
    record.inHiPlane = record.outHiPlane;
    if (record.isFloating) {
      record.maskRect = record.outRect;
    } else if (record.inLayerPlanes != 0 &&
               (record.inTransparencyMask != 0 || record.inLayerMasks != 0 || record.inInvertedLayerMasks != 0)) {
      // For a layer the input also takes in the planes after the colours: 3 layer planes, a
      // transparency mask and one layer mask give 3 + 1 + 1 - 1 = 4, so planes 0 to 4. The output
      // still ends at the last colour plane.
      record.inHiPlane = static_cast<std::int16_t>(record.inLayerPlanes + record.inTransparencyMask +
                                                   record.inLayerMasks + record.inInvertedLayerMasks - 1);
    }
  } else {
    RequestTile(record, TileAt(filter, filter.top, filter.left), 0);
  }
}

// The next plane of the tile, or plane 0 of the next tile, or nothing after the last.
void MoveOn(abi::FilterRecord& record) {
  const abi::Rect16& filter = record.filterRect;
  const abi::Rect16 tile = record.outRect;
  // All planes of a tile come before the next tile, so the pattern made for the first plane is
  // reused for the rest. A 600 x 300 filter with 3 planes takes 3 x 2 tiles and 18 requests.
  if (record.outHiPlane + 1 < record.planes) {
    RequestTile(record, tile, static_cast<std::int16_t>(record.outHiPlane + 1));
  } else if (tile.right < filter.right) {
    RequestTile(record, TileAt(filter, tile.top, tile.right), 0);
  } else if (tile.bottom < filter.bottom) {
    // The new row of tiles starts at the left edge of the filter rectangle and at the bottom of
    // the tile just done.
    RequestTile(record, TileAt(filter, tile.bottom, filter.left), 0);
  } else {
    // Leaves nothing requested, which ends the loop in Continue.
    record.inRect = record.outRect = record.maskRect = abi::Rect16{};
  }
}

void Continue(MezzotintEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  Tarvo::os::Srand(static_cast<std::uint32_t>(Params(engine).seed));
  // The data for the request made in Start is already there on the first pass, so a pass renders
  // first and asks for more at its end.
  while (AnythingRequested(record) && engine.result == kResultOk) {
    if (const std::int16_t status = MezzotintRenderBand(engine)) {
      // The flag is kept in the record between calls, so it is cleared on failure as well.
      SetShowDialog(engine, false);
      engine.result = status;
      break;
    }
    if (Params(engine).showDialog) {
      // The whole image has been rendered for the dialog; after OK the run starts afresh from the record.
      SetShowDialog(engine, false);
      engine.result = RunMezzotintDialog();
      // The type may have changed in the dialog, so shift and routine are read again. The pattern
      // sees other numbers and is then remade for the tiles.
      const MezzotintTypeParams type = GetMezzotintTypeParams(Params(engine).type);
      engine.shift = type.shift;
      engine.routine = type.routine;
      // The tile pass needs input at a scale of one and no mask request, whatever the preview
      // asked for.
      record.inputRate = record.maskRate = Tarvo::os::kFixedOne;
      record.maskRect = abi::Rect16{};
      RequestTile(record, TileAt(record.filterRect, record.filterRect.top, record.filterRect.left), 0);
    } else {
      const abi::Rect16& out = record.outRect;
      // Has to come before MoveOn: out refers to the record's own rectangle, which MoveOn
      // replaces.
      engine.workDone += (out.right - out.left) * (out.bottom - out.top);
      if (record.abortProc && record.abortProc()) {
        engine.result = kResultStopped;
        break;
      }
      if (record.progressProc) record.progressProc(engine.workDone, engine.workTotal);
      MoveOn(record);
    }
    if (AnythingRequested(record) && engine.result == kResultOk) {
      // Called only while something is requested and the result is still good, so a cancelled
      // dialog or the last tile ends the loop without fetching data.
      engine.result = record.advanceState ? record.advanceState() : kResultMissingService;
    }
  }
}

void Finish(MezzotintEngine& engine) {
  FreeBuffers(engine);
  // The status of the script writing becomes the result of the step.
  engine.result = WriteEngineScript(engine, &WriteKeys);
}

MezzotintEngine* EngineOf(std::intptr_t* data) { return EngineInSlot<MezzotintEngine>(data); }

// One plane of a rectangle through the table: T[pattern][v] for the channel value v of every pixel. Steps count
// samples, row bytes bytes.
template <class Sample>
void MapPlane(const MezzotintTable& table, const std::uint8_t* inPlane, std::uint8_t* outPlane,
              const std::uint8_t* pattern, std::int32_t rows, std::int32_t columns, std::int32_t inStep,
              std::int32_t inRowBytes, std::int32_t outStep, std::int32_t outRowBytes, std::int32_t stride) {
  const std::uint8_t* thresholds = table.Data();
  // Without a table the output plane is left as it was.
  if (!thresholds) return;
  for (std::int32_t y = 0; y < rows; ++y) {
    // The row offset is added in bytes before the cast; after it, the step counts samples.
    const auto* from = reinterpret_cast<const Sample*>(inPlane + static_cast<std::int64_t>(y) * inRowBytes);
    auto* to = reinterpret_cast<Sample*>(outPlane + static_cast<std::int64_t>(y) * outRowBytes);
    const std::uint8_t* p = pattern + static_cast<std::int64_t>(y) * stride;
    for (std::int32_t x = 0; x < columns; ++x) {
      const Sample value = from[static_cast<std::int64_t>(x) * inStep];
      std::int32_t v;
      Sample white;
      if constexpr (sizeof(Sample) == 1) {
        v = value;
        white = 255;
      } else if constexpr (sizeof(Sample) == 2) {
        // Scales 0..32768 to 0..255 with rounding: 16384 gives 128 and 32768 gives 255. A larger
        // value overshoots, 65535 giving 510, which is why the index below is limited to 255.
        v = (value * 255 + 16384) >> 15;
        white = abi::kMaxSample16;
      } else {
        // A sample that is no number counts as black: the level indexes the threshold table.
        v = std::isnan(value) ? 0 : static_cast<std::int32_t>(std::clamp(value * 255.0f, 0.0f, 255.0f));
        white = 1.0f;
      }
      // The pattern value picks the row of the table and the level the column. With pattern 100
      // and level 164 the index is 25600 + 164 = 25764, which holds 255, so the sample becomes
      // white.
      to[static_cast<std::int64_t>(x) * outStep] = thresholds[p[x] * 256 + std::min(v, 255)] ? white : Sample{};
    }
  }
}

}  // namespace

// The three depths share one signature so that MezzotintRenderBand can choose among them through a
// function pointer.
void MezzotintMap8(const MezzotintTable& table, const std::uint8_t* inPlane, std::uint8_t* outPlane,
                   const std::uint8_t* pattern, std::int32_t rows, std::int32_t columns, std::int32_t inStep,
                   std::int32_t inRowBytes, std::int32_t outStep, std::int32_t outRowBytes, std::int32_t stride) {
  MapPlane<std::uint8_t>(table, inPlane, outPlane, pattern, rows, columns, inStep, inRowBytes, outStep, outRowBytes,
                         stride);
}

void MezzotintMap16(const MezzotintTable& table, const std::uint8_t* inPlane, std::uint8_t* outPlane,
                    const std::uint8_t* pattern, std::int32_t rows, std::int32_t columns, std::int32_t inStep,
                    std::int32_t inRowBytes, std::int32_t outStep, std::int32_t outRowBytes, std::int32_t stride) {
  MapPlane<std::uint16_t>(table, inPlane, outPlane, pattern, rows, columns, inStep, inRowBytes, outStep, outRowBytes,
                          stride);
}

void MezzotintMap32(const MezzotintTable& table, const std::uint8_t* inPlane, std::uint8_t* outPlane,
                    const std::uint8_t* pattern, std::int32_t rows, std::int32_t columns, std::int32_t inStep,
                    std::int32_t inRowBytes, std::int32_t outStep, std::int32_t outRowBytes, std::int32_t stride) {
  MapPlane<float>(table, inPlane, outPlane, pattern, rows, columns, inStep, inRowBytes, outStep, outRowBytes, stride);
}

namespace {}  // namespace

MezzotintTypeParams GetMezzotintTypeParams(std::int32_t type) {
  // The type comes from a stored byte that can hold 0 or more than 12, so it is checked before it
  // indexes kTypes. Such a type runs with the plain noise.
  if (type < kMezzotintFirstType || type > kMezzotintLastType) return {0, 0};
  return kTypes[type - 1];
}

void MezzotintMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
  MezzotintEngine* engine = EngineOf(data);
  // The steps are wrapped in lambdas, so the engine pointer is dereferenced when a step runs and
  // not while the call is being set up.
  RunEngineCall(selector, engine, record, result,
                EngineSteps{[&] { Parameters(*engine); }, [&] { Prepare(*engine); }, [&] { Start(*engine); },
                            [&] { Continue(*engine); }, [&] { Finish(*engine); }});
}

MezzotintEngine* CurrentMezzotintEngine() { return gMezzotintEngine; }

std::int16_t MezzotintRenderBand(MezzotintEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  const abi::Rect16& out = record.outRect;
  if (Empty(out)) return 0;
  const std::uint8_t* pattern = nullptr;
  std::int32_t stride = 0;
  // The pattern pointer belongs to engine.pattern and holds until the pattern is remade or freed,
  // so it is used within this call and not kept.
  if (const std::int16_t status =
          engine.pattern.Get(out, engine.routine, engine.shift, Params(engine).seed, engine.noise, &pattern, &stride)) {
    return status;
  }
  // Missing data or a missing table counts as nothing to do, not as a failure.
  if (!record.inData || !record.outData || !engine.table.Data()) return 0;
  const std::int32_t rows = out.bottom - out.top;
  const std::int32_t columns = out.right - out.left;
  // The planes lie interleaved, so the step from pixel to pixel is the number of planes requested.
  // Input and output may differ, as when a layer brings 5 planes in and 3 go out.
  const std::int32_t inStep = record.inHiPlane - record.inLoPlane + 1;
  const std::int32_t outStep = record.outHiPlane - record.outLoPlane + 1;
  // A depth other than 16 or 32 is handled as 8 bits.
  const std::int32_t sampleBytes = record.depth == 16 ? 2 : record.depth == 32 ? 4 : 1;
  const auto map = sampleBytes == 2 ? &MezzotintMap16 : sampleBytes == 4 ? &MezzotintMap32 : &MezzotintMap8;
  // Output plane k is made from input plane k, so both ranges have to start at the same plane.
  // With 16-bit samples and 3 planes, plane 1 starts 2 bytes in and steps by 3 samples. All planes
  // use the same pattern.
  for (std::int32_t plane = 0; plane < outStep; ++plane) {
    map(engine.table, static_cast<const std::uint8_t*>(record.inData) + plane * sampleBytes,
        static_cast<std::uint8_t*>(record.outData) + plane * sampleBytes, pattern, rows, columns, inStep,
        record.inRowBytes, outStep, record.outRowBytes, stride);
  }
  return 0;
}

void SetMezzotintPreviewRecord() {
  // Before the first engine exists there is no record to keep, and the call does nothing.
  if (gMezzotintEngine) SetPreviewRecord(gMezzotintEngine->record);
}

}  // namespace Project
