/*
 * Runs Displace through the host's calls, with all state in one DisplaceEngine. Prepare settles
 * the parameters from the script or the dialog and finds a map: either the bytes embedded in the
 * descriptor, or a file whose header is read and whose port stays open. Start requests the first
 * tile, reads a file map's data from that port and allocates the tile buffers and workers;
 * Continue then displaces tile after tile. Finish writes the descriptor, which may embed the map
 * again, before it drops map and buffers. Failures travel in engine.result, which the steps check
 * before going on.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "abi/callbacks.h"
#include "abi/properties.h"
#include "abi/suites.h"
#include "filters/common/engine_result.h"
#include "filters/common/engine_slot.h"
#include "filters/common/engine_steps.h"
#include "filters/common/parameter_handle.h"
#include "filters/common/tile_driver.h"
#include "filters/common/tile_requests.h"
#include "filters/common/worker_set.h"
#include "filters/displace/displace.h"
#include "filters/displace/displace_map.h"
#include "filters/displace/displace_map_file.h"
#include "framework/core/errors/exception.h"
#include "framework/core/files/file_port.h"
#include "framework/core/files/vol_entry.h"
#include "framework/core/services/user_interface.h"
#include "host/engine_services/filter_rect.h"
#include "host/engine_services/interpolation.h"
#include "host/plugin/host_suites.h"
#include "os/clock.h"

namespace Project {

using Tarvo::os::kFixedOne;

namespace {

// A reference to the shared pointer and not a copy, so ReadDisplacementData and
// CurrentDisplaceEngine see whichever engine is current at the time of the call.
DisplaceEngine*& gDisplaceEngine = CurrentEngine<DisplaceEngine>();

// The one error that ReadDescriptor may answer by opening the dialog instead of ending the run.
constexpr std::int16_t kNoMap = -43;
constexpr std::int16_t kFileNotFound = -36;
constexpr std::int16_t kNotOpen = -23;
constexpr std::int64_t kBytesPerTilePixel = 10;
// Four bytes each for rows and columns, then two for the channel count.
constexpr std::int32_t kEmbeddedHeaderBytes = 10;
constexpr std::uint32_t kPathUnits = abi::kPathToAliasCapacity;
constexpr std::int32_t kPercent = 100;

constexpr abi::DescriptorKey kHorizontalKey = kDisplaceHorizontalKey.key;
constexpr abi::DescriptorKey kVerticalKey = kDisplaceVerticalKey.key;
constexpr abi::DescriptorKey kModeKey = abi::MakeFourCC("DspM");
constexpr abi::DescriptorKey kAreasKey = abi::MakeFourCC("UndA");
constexpr abi::DescriptorKey kFileKey = abi::MakeFourCC("DspF");
constexpr abi::DescriptorKey kEmbedKey = abi::MakeFourCC("EmbF");
constexpr abi::DescriptorKey kDataKey = abi::MakeFourCC("DspD");
constexpr abi::DescriptorEnum kStretchCode = abi::MakeFourCC("StrF");
constexpr abi::DescriptorEnum kTileCode = abi::MakeFourCC("Tile");
constexpr abi::DescriptorEnum kWrapCode = abi::MakeFourCC("WrpA");
constexpr abi::DescriptorEnum kRepeatCode = abi::MakeFourCC("RptE");

constexpr DisplaceParams kDefaults = kDisplaceDefaults;

// The two host suites that the descriptor is read and written with, released when this goes.
struct Suites {
  explicit Suites(const abi::FilterRecord& record)
      : descriptors(record.basicSuite, Tarvo::kDescriptorSuite), utilities(record.basicSuite, Tarvo::kUtilitiesSuite) {}

  // Both suites or neither: the descriptor code uses the two without testing them again.
  explicit operator bool() const { return descriptors && utilities; }

  Tarvo::ScopedSuite<abi::DescriptorSuite> descriptors;
  Tarvo::ScopedSuite<abi::UtilitiesSuite> utilities;
};

DisplaceEngine* EngineOf(std::intptr_t* data) {
  return EngineInSlot<DisplaceEngine>(data, [](DisplaceEngine& made) { made.scaledPreview = false; });
}

DisplaceParams Params(const DisplaceEngine& engine) { return LoadParameters(*engine.record, kDefaults); }

// 1 when the host says it can keep an embedded map, else 2.
void RecomputeStore(DisplaceEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  DisplaceParams params = Params(engine);
  std::intptr_t simple = 0;
  // A missing callback, an error from it or a value of 0 all count as "cannot".
  const bool can =
      record.propertyProcs && record.propertyProcs->getProperty &&
      record.propertyProcs->getProperty(abi::kPropertySignature, abi::MakeFourCC("liss"), 0, &simple, nullptr) == 0 &&
      simple != 0;
  // The stored choice is replaced, so an earlier No does not last: where the host can keep a map,
  // the run starts from Yes, and only a script's embed key or the dialog can change that
  // afterwards.
  params.store = static_cast<std::int32_t>(can ? DisplaceStore::Yes : DisplaceStore::NotAvailable);
  StoreParameters(record, params);
}

bool EnsureParameters(DisplaceEngine& engine) {
  if (HasParameters(*engine.record)) return true;
  if (CreateParameters(*engine.record, kDefaults)) return true;
  engine.result = kResultOutOfMemory;
  return false;
}

// Closes the port and empties path and data, but leaves rows, columns and channel counts as they
// were. Those fields describe a map only after a new one has been taken or its header read.
void ForgetMap(DisplaceEngine& engine) {
  engine.mapPort.reset();
  engine.mapPath = Tarvo::CString();
  engine.mapData = {};
  engine.mapLoaded = false;
}

// Puts the number together from single bytes, lowest first, so the address needs no alignment: 2C
// 01 00 00 gives 300. A set top bit makes the result negative, which TakeEmbeddedMap rejects with
// its test for less than 1.
std::int32_t ReadLittle32(const std::uint8_t* bytes) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                                   static_cast<std::uint32_t>(bytes[2]) << 16 |
                                   static_cast<std::uint32_t>(bytes[3]) << 24);
}

// The counterpart of ReadLittle32, for 2 or 4 bytes; 300 in two bytes becomes 2C 01.
void WriteLittle(std::uint8_t* bytes, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The 1 stands for the spare row. A map of 100 rows and 200 columns with two used channels takes
// 200 * (2 * 100 + 1) = 40200 bytes. The sides are widened to 64 bits before they are multiplied.
std::int64_t MapSize(std::int32_t rows, std::int32_t columns, std::int16_t used) {
  return static_cast<std::int64_t>(columns) * (static_cast<std::int64_t>(used) * rows + 1);
}

// The embedded map: rows, columns and channels in the machine's order, then the used channels' bytes.
std::int16_t TakeEmbeddedMap(DisplaceEngine& engine, const abi::DescriptorSuite& suite, abi::DescriptorRef descriptor) {
  if (!suite.getDataLength || !suite.getData) return kNoMap;
  std::int32_t length = 0;
  // A length of exactly the header means a map without samples and is refused too.
  if (suite.getDataLength(descriptor, kDataKey, &length) != 0 || length <= kEmbeddedHeaderBytes) return kNoMap;
  std::vector<std::uint8_t> bytes;
  try {
    bytes.assign(static_cast<std::size_t>(length), 0);
  } catch (const std::bad_alloc&) {
    return kResultOutOfMemory;
  }
  if (suite.getData(descriptor, kDataKey, bytes.data()) != 0) return kNoMap;
  const std::int32_t rows = ReadLittle32(bytes.data());
  const std::int32_t columns = ReadLittle32(bytes.data() + 4);
  const auto channels = static_cast<std::int16_t>(bytes[8] | bytes[9] << 8);
  // These limits come before the size calculations and the allocation, because the three numbers
  // are taken straight from the descriptor. Channel counts with the top bit set arrive here as
  // negative.
  if (rows < 1 || columns < 1 || rows > kDisplaceMaxMapSide || columns > kDisplaceMaxMapSide || channels < 1) {
    return kNoMap;
  }
  const auto used = std::min<std::int16_t>(channels, 2);
  const std::int64_t remaining = length - kEmbeddedHeaderBytes;
  // The used channels have to be complete. With 100 rows, 200 columns and two channels, 40000
  // bytes after the header are enough, 39999 are not.
  if (remaining < static_cast<std::int64_t>(rows) * columns * used) return kNoMap;
  const std::int64_t size = MapSize(rows, columns, used);
  try {
    engine.mapData.assign(static_cast<std::size_t>(size), 0);  // a short form lacks only the spare row
  } catch (const std::bad_alloc&) {
    return kResultOutOfMemory;
  }
  // Bytes beyond the expected size are ignored, and a spare row that was not supplied keeps its
  // zeros. The fields below are set only now, so a refused map leaves the earlier dimensions
  // alone.
  std::copy_n(bytes.begin() + kEmbeddedHeaderBytes, std::min(remaining, size), engine.mapData.begin());
  engine.mapRows = rows;
  engine.mapColumns = columns;
  engine.mapChannels = channels;
  engine.channelsUsed = used;
  engine.mapLoaded = true;
  return kResultOk;
}

// Turns the script's alias into a path and accepts it only if the file exists. mapPath changes on
// success alone, so a failed lookup cannot put a wrong proposal into the open panel.
std::int16_t FileFromAlias(DisplaceEngine& engine, const Suites& suites, abi::DescriptorRef descriptor) {
  abi::Handle alias = nullptr;
  if (!suites.descriptors->getAlias || suites.descriptors->getAlias(descriptor, kFileKey, &alias) != 0 || !alias) {
    return kFileNotFound;
  }
  // One unit more than the capacity passed to aliasToPath, so the terminator written below has a
  // place even if the whole capacity is filled.
  std::vector<char16_t> units(kPathUnits + 1, 0);
  const bool converted =
      suites.utilities->aliasToPath && suites.utilities->aliasToPath(alias, units.data(), kPathUnits) == 0;
  // The alias is released here whether or not the conversion worked, since both outcomes are done
  // with it.
  if (engine.record->handleProcs && engine.record->handleProcs->dispose) engine.record->handleProcs->dispose(alias);
  if (!converted) return kFileNotFound;
  units[kPathUnits] = 0;
  Tarvo::CString path;
  path.SetUtf16(units.data());
  Tarvo::CFile file;
  if (!Tarvo::FileFromPath(path, file, false) || !file.Exists()) return kFileNotFound;
  engine.mapPath = path;
  return kResultOk;
}

// Reads the script's values; answers whether prepare goes on (true) or ends with the engine's result.
bool ReadDescriptor(DisplaceEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  abi::DescriptorParameters* parameters = record.descriptorParameters;
  // Without a descriptor there is nothing to read, and showDialog stays true as Prepare set it.
  if (!parameters || !parameters->descriptor) return true;
  engine.showDialog = parameters->playMode == static_cast<std::int16_t>(abi::PlayMode::ShowDialog);
  const Suites suites(record);
  if (!suites || !record.handleProcs) return true;
  const abi::DescriptorSuite& suite = *suites.descriptors;
  abi::DescriptorRef descriptor = nullptr;
  // From here on `error` works as a latch: after the first failure the readers below do nothing,
  // and their fields keep the values loaded from the parameter record.
  std::int32_t error = suite.handleToDescriptor ? suite.handleToDescriptor(parameters->descriptor, &descriptor) : -1;
  DisplaceParams params = Params(engine);
  // Answers false without a descriptor, so the lookups below need no null test of their own.
  auto has = [&](abi::DescriptorKey key) {
    abi::Boolean present = 0;
    return descriptor && suite.hasKey && suite.hasKey(descriptor, key, &present) == 0 && present;
  };
  auto integer = [&](abi::DescriptorKey key, std::int32_t& field) {
    if (error != 0 || !has(key) || !suite.getInteger) return;
    std::int32_t value = 0;
    error = suite.getInteger(descriptor, key, &value);
    // Out-of-range script values are pinned and not refused: 1500 becomes 999.
    if (error == 0) field = std::clamp(value, kDisplaceMinScale, kDisplaceMaxScale);
  };
  auto enumerated = [&](abi::DescriptorKey key, std::int32_t& field, abi::DescriptorEnum first, std::int32_t ifFirst,
                        std::int32_t otherwise) {
    if (error != 0 || !has(key) || !suite.getEnumerated) return;
    abi::DescriptorType type = 0;
    abi::DescriptorEnum value = 0;
    error = suite.getEnumerated(descriptor, key, &type, &value);
    // Any code other than `first` selects the other choice, including codes unknown here.
    if (error == 0) field = value == first ? ifFirst : otherwise;
  };
  integer(kHorizontalKey, params.horizontalScale);
  integer(kVerticalKey, params.verticalScale);
  enumerated(kModeKey, params.mapMode, kStretchCode, static_cast<std::int32_t>(DisplaceMapMode::StretchToFit),
             static_cast<std::int32_t>(DisplaceMapMode::Tile));
  engine.tileMode = params.mapMode == static_cast<std::int32_t>(DisplaceMapMode::Tile);
  enumerated(kAreasKey, params.undefinedAreas, kWrapCode, static_cast<std::int32_t>(DisplaceUndefinedAreas::WrapAround),
             static_cast<std::int32_t>(DisplaceUndefinedAreas::RepeatEdgePixels));
  if (error == 0 && params.store != static_cast<std::int32_t>(DisplaceStore::NotAvailable) && has(kEmbedKey) &&
      suite.getBoolean) {
    abi::Boolean embed = 0;
    error = suite.getBoolean(descriptor, kEmbedKey, &embed);
    if (error == 0) params.store = static_cast<std::int32_t>(embed ? DisplaceStore::Yes : DisplaceStore::No);
  }
  StoreParameters(record, params);
  // A named file is used; without one, or when it cannot be had, the embedded map.
  if (error == 0) error = has(kFileKey) ? FileFromAlias(engine, suites, descriptor) : kNoMap;
  // Any failure so far, not just a missing file, leads to the embedded map, which is tried only if
  // no dialog is due. If that gives kNoMap and the play mode is not Silent, the dialog opens and
  // the error is dropped. So a script that names a vanished file and embeds nothing ends up asking
  // the user, while in Silent mode the run ends with kNoMap. Running out of memory for the
  // embedded map ends the run in any mode.
  if (error != 0) {
    engine.mapLoaded = false;
    error = has(kDataKey) && !engine.showDialog ? TakeEmbeddedMap(engine, suite, descriptor) : kNoMap;
    if (error == kNoMap && parameters->playMode != static_cast<std::int16_t>(abi::PlayMode::Silent)) {
      engine.showDialog = true;
      error = 0;
    }
  }
  // Freed before the error test, so that both ways out release the descriptor, and after the last
  // has() that needs it.
  if (descriptor && suite.free) suite.free(descriptor);
  if (error != 0) {
    engine.result = static_cast<std::int16_t>(error);
    return false;
  }
  return true;
}

void WriteDescriptor(DisplaceEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  abi::DescriptorParameters* parameters = record.descriptorParameters;
  if (!parameters || !record.handleProcs) return;
  const Suites suites(record);
  if (!suites) return;
  const abi::DescriptorSuite& suite = *suites.descriptors;
  abi::DescriptorRef descriptor = nullptr;
  if (!suite.make || suite.make(&descriptor) != 0 || !descriptor) {
    engine.result = kResultOutOfMemory;
    return;
  }
  parameters->recordMode = 0;
  const DisplaceParams params = Params(engine);
  // The puts are chained: the first failure skips the rest and becomes the engine's result, and
  // the host's old descriptor stays in place.
  std::int32_t error = suite.putInteger(descriptor, kHorizontalKey, params.horizontalScale);
  if (error == 0) error = suite.putInteger(descriptor, kVerticalKey, params.verticalScale);
  const bool tile = params.mapMode == static_cast<std::int32_t>(DisplaceMapMode::Tile);
  if (error == 0) error = suite.putEnumerated(descriptor, kModeKey, kModeKey, tile ? kTileCode : kStretchCode);
  const bool wrap = params.undefinedAreas == static_cast<std::int32_t>(DisplaceUndefinedAreas::WrapAround);
  if (error == 0) error = suite.putEnumerated(descriptor, kAreasKey, kAreasKey, wrap ? kWrapCode : kRepeatCode);
  if (error == 0 && engine.mapPath.GetLength() > 0 && suites.utilities->pathToAlias) {
    // The units are copied so that a terminating 0 can be added for pathToAlias.
    std::vector<char16_t> units(engine.mapPath.GetUtf16(), engine.mapPath.GetUtf16() + engine.mapPath.GetLength());
    units.push_back(0);
    abi::Handle alias = nullptr;
    error = suites.utilities->pathToAlias(units.data(), &alias);
    if (error == 0 && alias) error = suite.putAlias(descriptor, kFileKey, alias);
    if (alias && record.handleProcs->dispose) record.handleProcs->dispose(alias);
  }
  if (error == 0 && params.store != static_cast<std::int32_t>(DisplaceStore::NotAvailable)) {
    const bool embed = params.store == static_cast<std::int32_t>(DisplaceStore::Yes);
    error = suite.putBoolean(descriptor, kEmbedKey, embed);
    if (error == 0 && embed && !engine.mapData.empty()) {
      // The layout that TakeEmbeddedMap reads. The data includes the spare row, so a map of 100
      // rows and 200 columns with two used channels takes 10 + 40200 = 40210 bytes.
      std::vector<std::uint8_t> bytes(kEmbeddedHeaderBytes + engine.mapData.size());
      WriteLittle(bytes.data(), static_cast<std::uint32_t>(engine.mapRows), 4);
      WriteLittle(bytes.data() + 4, static_cast<std::uint32_t>(engine.mapColumns), 4);
      // The file's full channel count is written although at most two channels follow; the reader
      // applies the same limit of 2 again.
      WriteLittle(bytes.data() + 8, static_cast<std::uint16_t>(engine.mapChannels), 2);
      std::copy(engine.mapData.begin(), engine.mapData.end(), bytes.begin() + kEmbeddedHeaderBytes);
      error = suite.putData(descriptor, kDataKey, static_cast<std::int32_t>(bytes.size()), bytes.data());
    }
  }
  abi::Handle made = nullptr;
  if (error == 0) error = suite.asHandle(descriptor, &made);
  if (error == 0) {
    // The old descriptor is given up only once its replacement exists, so a failure above never
    // leaves the record without one.
    if (parameters->descriptor && record.handleProcs->dispose) record.handleProcs->dispose(parameters->descriptor);
    parameters->descriptor = made;
  }
  suite.free(descriptor);
  engine.result = static_cast<std::int16_t>(error);
}

void FreeRunState(DisplaceEngine& engine) {
  DestroyWorkerSet(engine.workers);
  // Cleared so that a set is not destroyed twice: Finish destroys it first and then comes through
  // here again, as does Prepare on the next run.
  engine.workers = nullptr;
  engine.coordinates = {};
  engine.wideRow = {};
  engine.resampled = {};
}

void Parameters(DisplaceEngine& engine) {
  if (!EnsureParameters(engine)) return;
  RecomputeStore(engine);
  engine.showDialog = true;
}

void Prepare(DisplaceEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  FreeRunState(engine);
  // Nothing of an earlier run's map survives into this one.
  ForgetMap(engine);
  if (!EnsureParameters(engine)) return;
  RecomputeStore(engine);
  engine.showDialog = true;
  engine.tileMode = Params(engine).mapMode == static_cast<std::int32_t>(DisplaceMapMode::Tile);
  // On false the engine's result already holds the reason, and neither the dialog nor the map file
  // is tried.
  if (!ReadDescriptor(engine)) return;
  bool confirmed = true;
  if (engine.showDialog) {
    // The map that the script names is what the open panel proposes after the dialog.
    const Tarvo::CString named = engine.mapPath;
    // Also clears mapLoaded, so a run that shows the dialog goes on to ChooseDisplacementMap. The
    // path is put back afterwards, whatever the dialog answered.
    ForgetMap(engine);
    confirmed = RunDisplaceDialog(&engine);
    engine.mapPath = named;
  }
  engine.width = record.filterRect.right - record.filterRect.left;
  engine.height = record.filterRect.bottom - record.filterRect.top;
  // Tiles are at most 256 on a side: a filter of 1000 by 100 pixels uses tiles of 256 by 100.
  engine.tileWidth = std::min(engine.width, kDisplaceTileSide);
  engine.tileHeight = std::min(engine.height, kDisplaceTileSide);
  const std::int64_t tileBytes = kBytesPerTilePixel * engine.tileWidth * engine.tileHeight;
  // A first figure without the map, which also stands when the dialog was cancelled. The full
  // figure below needs the map's size, known only after its header has been read.
  driver::SetBufferSpace(record, tileBytes);
  if (!confirmed) {
    engine.result = kResultStopped;
    return;
  }
  if (!engine.mapLoaded) {
    ChooseDisplacementMap(&engine);
    if (engine.result != kResultOk) return;
  }
  // Needs the dimensions from either source, so it comes after both the embedded map and
  // ChooseDisplacementMap. Start sizes the buffer for a file map from it.
  engine.mapSize = MapSize(engine.mapRows, engine.mapColumns, engine.channelsUsed);
  driver::SetBufferSpace(record, tileBytes + engine.mapSize + tileBytes + (engine.compressed ? kDisplaceReadChunk : 0));
}

void Start(DisplaceEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  if (!driver::HostCanSample(record)) {
    // A failed start gets no finish, so it leaves nothing behind.
    ForgetMap(engine);
    engine.result = kResultMissingService;
    return;
  }
  engine.interpolation = GetHostInterpolationMethod(&record);
  engine.pixelsTotal = engine.width * engine.height;
  engine.pixelsDone = 0;
  engine.nextReport = 0;
  // The run works from this copy, taken after the dialog has made its changes; the factors and the
  // tile mode below follow from it.
  engine.working = Params(engine);
  RequestFirstTile(record, engine.tileWidth, engine.tileHeight, MaskBlend::ByHost);
  // Inverted layer masks are not asked for.
  if (!record.isFloating && record.inLayerPlanes != 0 && record.inTransparencyMask != 0) {
    // The last plane is the sum of the counts less one, because planes count from 0: three layer
    // planes, one transparency mask and no layer mask give 3.
    record.inHiPlane =
        static_cast<std::int16_t>(record.inLayerPlanes + record.inTransparencyMask + record.inLayerMasks - 1);
  }
  if (!record.isFloating && record.outLayerPlanes != 0 && record.outTransparencyMask != 0) {
    record.outHiPlane =
        static_cast<std::int16_t>(record.outLayerPlanes + record.outTransparencyMask + record.outLayerMasks - 1);
  }
  // A scale of 10 gives the factor 0.1; negative scales give negative factors and so shift the
  // other way.
  engine.horizontalFactor = Tarvo::os::FixDiv(engine.working.horizontalScale, kPercent);
  engine.verticalFactor = Tarvo::os::FixDiv(engine.working.verticalScale, kPercent);
  engine.tileMode = engine.working.mapMode == static_cast<std::int32_t>(DisplaceMapMode::Tile);
  // An embedded map is already in memory. A file map is read now from the port that
  // ChooseDisplacementMap left open at the image data.
  if (!engine.mapLoaded) {
    try {
      engine.mapData.assign(static_cast<std::size_t>(std::max<std::int64_t>(engine.mapSize, 0)), 0);
    } catch (const std::bad_alloc&) {
      engine.result = kResultOutOfMemory;
      ForgetMap(engine);
      return;
    }
    ReadDisplacementData();
    if (engine.result != kResultOk) {
      ForgetMap(engine);
      return;
    }
  }
  engine.channelsUsedAtStart = engine.channelsUsed;
  // How far to move in the map for one pixel of the filter: 200 map columns over a width of 1000
  // give 0.2.
  engine.horizontalStep = Tarvo::os::FixDiv(engine.mapColumns, engine.width);
  engine.verticalStep = Tarvo::os::FixDiv(engine.mapRows, engine.height);
  const auto tilePoints = static_cast<std::size_t>(std::max(engine.tileWidth, 0)) *
                          static_cast<std::size_t>(std::max(engine.tileHeight, 0));
  try {
    engine.coordinates.assign(tilePoints, MapPoint{});
    // Filled only for depths other than 8 bits, so code that uses the row has to make the same
    // test.
    if (record.depth != kBitsPerByte) engine.wideRow.assign(static_cast<std::size_t>(engine.tileWidth), {});
    // One byte for each of two channels and each tile pixel, 131072 for a full tile. Tile mode
    // leaves it empty.
    if (!engine.tileMode) engine.resampled.assign(2 * tilePoints, 0);
    engine.workers = CreateCoreWorkerSet(DisplaceJobBytes());
    // Thrown so that missing workers take the same cleanup as a failed allocation.
    if (!engine.workers) throw std::bad_alloc();
  } catch (const std::bad_alloc&) {
    FreeRunState(engine);
    ForgetMap(engine);
    engine.result = kResultOutOfMemory;
  }
}

void Continue(DisplaceEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  while (engine.result == kResultOk && AnythingRequested(record) && record.inData && record.outData) {
    DisplaceTile(engine);
    if (engine.result != kResultOk) return;
    MoveToNextTile(record, engine.tileWidth, engine.tileHeight);
    // After the last tile nothing is requested, so advanceState is not called again. An error it
    // returns for an earlier tile ends the loop through the test at the top.
    if (!AnythingRequested(record)) return;
    engine.result = record.advanceState();
  }
}

void Finish(DisplaceEngine& engine) {
  DestroyWorkerSet(engine.workers);
  engine.workers = nullptr;
  // Has to come before ForgetMap, because the descriptor takes the path and the embedded bytes
  // from the engine.
  WriteDescriptor(engine);
  FreeRunState(engine);
  ForgetMap(engine);
  engine.showDialog = false;
}

}  // namespace

// Defined here and not in the header, where CFilePort is only declared: destroying the unique_ptr
// to it needs the complete type.
DisplaceEngine::DisplaceEngine() = default;
DisplaceEngine::~DisplaceEngine() = default;

void DisplaceMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
  DisplaceEngine* engine = EngineOf(data);
  RunEngineCall(selector, engine, record, result,
                EngineSteps{[&] { Parameters(*engine); }, [&] { Prepare(*engine); }, [&] { Start(*engine); },
                            [&] { Continue(*engine); }, [&] { Finish(*engine); }});
}

DisplaceEngine* CurrentDisplaceEngine() { return gDisplaceEngine; }

void ChooseDisplacementMap(DisplaceEngine* enginePointer) {
  if (!enginePointer) return;
  DisplaceEngine& engine = *enginePointer;
  if (engine.showDialog) {
    // The panel works on a copy, so cancelling leaves mapPath unchanged.
    Tarvo::CString path = engine.mapPath;
    if (!Tarvo::GetUserInterface().RunFilePanel(
            Tarvo::FilePanelKind::Open, "$$$/Displace/128/ChooseDisplacementMap=Choose a displacement map", path)) {
      engine.result = kResultStopped;
      return;
    }
    engine.mapPath = path;
  }
  if (engine.mapPath.GetLength() == 0) {
    engine.result = kNoMap;
    return;
  }
  // 0 means success, positive codes are alert numbers for ShowDisplaceError, and negative ones go
  // to the engine as its result.
  std::int16_t code = 0;
  try {
    Tarvo::CFile file;
    if (!Tarvo::FileFromPath(engine.mapPath, file, false)) {
      code = kFileNotFound;
    } else {
      // Kept in the engine and not in a local, because Start reads the samples from this same port
      // later.
      engine.mapPort = std::make_unique<Tarvo::CFilePort>(file, static_cast<int>(Tarvo::FilePortMode::kReadOnly));
      if (!engine.mapPort->IsOpen()) {
        code = kNotOpen;
      } else {
        MapHeader header;
        code = ReadMapHeader(*engine.mapPort, header);
        if (code == 0) {
          engine.mapRows = header.rows;
          engine.mapColumns = header.columns;
          engine.mapChannels = header.channels;
          engine.channelsUsed = std::min<std::int16_t>(header.channels, 2);
          engine.compressed = header.compressed;
        }
      }
    }
  } catch (const Tarvo::CSystemError& error) {
    code = static_cast<std::int16_t>(error.GetStatus());
  } catch (const Tarvo::CException&) {
    code = kNotOpen;
  }
  if (code == 0) return;
  engine.mapPort.reset();
  engine.mapPath = Tarvo::CString();
  // The user has seen an alert for a positive code, so the run just stops. A negative code shows
  // nothing here and is passed on.
  if (code > 0) {
    ShowDisplaceError(code);
    engine.result = kResultStopped;
  } else {
    engine.result = code;
  }
}

void ReadDisplacementData() {
  DisplaceEngine* engine = gDisplaceEngine;
  if (!engine) return;
  bool read = false;
  if (engine->mapPort && engine->mapPort->IsOpen()) {
    MapHeader header;
    // Rebuilds the header from what ChooseDisplacementMap stored, since the file's own header has
    // already been read past.
    header.channels = engine->mapChannels;
    header.rows = engine->mapRows;
    header.columns = engine->mapColumns;
    header.compressed = engine->compressed;
    try {
      read = ReadMapData(*engine->mapPort, header, engine->channelsUsed, engine->mapData);
    } catch (const std::bad_alloc&) {
      // Lack of memory while reading is reported like a read error: the same alert, and the run
      // stops.
      read = false;
    }
  }
  // The port is closed on success and failure alike; the samples are read once in a run.
  engine->mapPort.reset();
  if (!read) {
    engine->result = kResultStopped;
    ShowDisplaceError(kDisplaceAlertReadError);
  }
}

void ShowDisplaceError(std::int16_t code) {
  Tarvo::AlertRequest request;
  request.buttons = Tarvo::AlertButtons::Ok;
  request.kind = Tarvo::AlertKind::Caution;
  request.title = "$$$/OrselPlugin/Displace/Error/Title=Displace Failed";
  switch (code) {
    case kDisplaceAlertDepth:
      request.message =
          "$$$/OrselPlugin/Displace/Alert1/PixelDepthErr=Could not continue. Displacement maps must be 8 bits/pixel.";
      break;
    case kDisplaceAlertMultipleDisks:
      request.message =
          "$$$/Displace/IDS_NOMULTIDISK/NoMultipleDisks=Could not continue because the displacement map cannot be on "
          "multiple disks.";
      break;
    case kDisplaceAlertReadError:
      request.message = "$$$/Displace/IDS_READERROR/FileReadError=Could not continue because of a file read error.";
      break;
    default:
      // A code without a message shows no alert at all.
      return;
  }
  Tarvo::GetUserInterface().ShowAlert(request);
}

}  // namespace Project
