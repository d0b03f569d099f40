// Displace's tiles: the map resampled for the tile or repeated over it, the coordinate map from the map values,
// and the sampling of the image.
#include "filters/displace/displace_map.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "filters/common/engine_result.h"
#include "filters/common/samplers.h"
#include "filters/common/wide_fixed.h"
#include "filters/common/worker_set.h"
#include "os/clock.h"

namespace Project {

using Tarvo::os::Fixed;
using Tarvo::os::kFixedOne;

namespace {

constexpr std::int32_t kNeutral = 128;
constexpr std::uint32_t kReportTicks = 20;

// One worker's share of the tile. Rows and columns count from the filter rectangle's corner, and
// the end values are exclusive. It is moved through worker scratch with memcpy, so it has to stay
// trivially copyable: plain pointers and integers that own nothing.
struct RowJob {
  DisplaceEngine* engine;
  MapPoint* points;
  std::int32_t firstColumn;
  std::int32_t firstRow;
  std::int32_t columns;
  std::int32_t endColumn;
  std::int32_t endRow;
  // The first row of the whole tile, not of this share: the resampled values are stored from the
  // tile's top, so rectangle row i is found there at i - tileFirstRow.
  std::int32_t tileFirstRow;
  const std::uint8_t* second;  // stretch mode: the second channel's values for the tile
};

// Brings a position into the range from 0 up to, but not including, modulus, which must be above
// zero. The C++ remainder keeps the dividend's sign, so a negative rest gets the modulus added: -5
// with modulus 100 leaves -5, then 95.
std::int64_t Wrapped(std::int64_t position, std::int64_t modulus) {
  if (position >= 0 && position < modulus) return position;
  const std::int64_t rest = position % modulus;
  return rest < 0 ? rest + modulus : rest;
}

// The shift of each map value along one axis: the value's distance from the neutral 128, scaled by the factor.
using ShiftTable = std::array<std::int64_t, 256>;

// At a factor of one, value 128 gives no shift, 200 gives 72 pixels and 0 gives -128. The entries
// stay 64 bits wide so that a pixel position can be added before the sum is wrapped or saturated.
ShiftTable ShiftsOf(Fixed factor) {
  ShiftTable shifts{};
  for (std::size_t value = 0; value < shifts.size(); ++value) {
    shifts[value] = wide::FixMul(factor, (static_cast<std::int64_t>(value) - kNeutral) * kFixedOne);
  }
  return shifts;
}

// Worker 0 reports progress and asks about abort once the report time has come; false when the user stopped.
bool ReportProgress(DisplaceEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  const std::uint32_t now = Tarvo::os::TickCount();
  if (now < engine.nextReport) return true;
  if (record.progressProc) record.progressProc(engine.pixelsDone.load(), engine.pixelsTotal);
  if (record.abortProc && record.abortProc()) {
    engine.result = kResultStopped;
    return false;
  }
  engine.nextReport = now + kReportTicks;
  return true;
}

// Turns the map values of one worker's rows into image positions, written row by row from
// job.points on. The shares don't overlap, so the workers fill the coordinates without a lock.
// Copying the job out of the raw scratch means the scratch needs no particular alignment.
void MapRows(void* scratch, std::int32_t index, std::int32_t) {
  RowJob job;
  std::memcpy(&job, scratch, sizeof job);
  DisplaceEngine& engine = *job.engine;
  const bool wrap = engine.working.undefinedAreas == static_cast<std::int32_t>(DisplaceUndefinedAreas::WrapAround);
  const std::int64_t rowModulus = std::max<std::int64_t>(static_cast<std::int64_t>(engine.height) * kFixedOne, 1);
  const std::int64_t columnModulus = std::max<std::int64_t>(static_cast<std::int64_t>(engine.width) * kFixedOne, 1);
  const bool twoChannels = engine.channelsUsedAtStart > 1;
  const std::uint8_t* first = engine.mapData.data();
  const std::uint8_t* second = first + static_cast<std::int64_t>(engine.mapRows) * engine.mapColumns;
  const ShiftTable across = ShiftsOf(engine.horizontalFactor);
  const ShiftTable down = ShiftsOf(engine.verticalFactor);
  MapPoint* point = job.points;
  for (std::int32_t i = job.firstRow; i < job.endRow; ++i) {
    engine.pixelsDone += job.columns;
    // Tile mode: the map's row, and its column counted on from the first, both from the rectangle's corner.
    const std::int64_t mapRowStart =
        engine.tileMode ? static_cast<std::int64_t>(i % engine.mapRows) * engine.mapColumns : 0;
    // With a map 100 columns wide, a tile that begins at column 250 starts at map column 50, runs
    // to 99 and goes on at 0.
    std::int32_t mapColumn = engine.tileMode ? job.firstColumn % engine.mapColumns : 0;
    // Only worker 0 calls the host and touches nextReport. On a stop it leaves its remaining rows
    // unwritten while the other workers run on; DisplaceTile then sees the result and skips the
    // sampling.
    if (index == 0 && !ReportProgress(engine)) return;
    for (std::int32_t x = job.firstColumn, j = 0; x < job.endColumn; ++x, ++j, ++point) {
      std::uint8_t h = 0;
      std::uint8_t v = 0;
      if (engine.tileMode) {
        const std::int64_t at = mapRowStart + mapColumn;
        h = first[at];
        v = twoChannels ? second[at] : h;
        if (++mapColumn == engine.mapColumns) mapColumn = 0;
      } else {
        const std::int64_t at = static_cast<std::int64_t>(i - job.tileFirstRow) * job.columns + j;
        h = engine.resampled[static_cast<std::size_t>(at)];
        v = twoChannels ? job.second[at] : h;
      }
      // The first channel shifts across, the second down; a single channel does both. At a factor
      // of one, pixel column 10 with map value 108 gives column -10: wrapping in an image 200 wide
      // makes it 190, otherwise -10 goes on to the sampler.
      std::int64_t row = static_cast<std::int64_t>(i) * kFixedOne + down[v];
      std::int64_t column = static_cast<std::int64_t>(x) * kFixedOne + across[h];
      if (wrap) {
        row = Wrapped(row, rowModulus);
        column = Wrapped(column, columnModulus);
      }
      *point = MapPoint{wide::Saturate(row), wide::Saturate(column)};
    }
  }
}

// The map positions of the tile's pixels, row first; a column's position is the same on every row.
void FillMapPositions(DisplaceEngine& engine, std::int32_t firstRow, std::int32_t firstColumn, std::int32_t rows,
                      std::int32_t columns) {
  std::array<Fixed, kDisplaceTileSide> columnPositions{};
  for (std::int32_t j = 0; j < columns; ++j) {
    columnPositions[static_cast<std::size_t>(j)] =
        Tarvo::os::FixMul((firstColumn + j) * kFixedOne, engine.horizontalStep);
  }
  MapPoint* point = engine.coordinates.data();
  for (std::int32_t r = firstRow; r < firstRow + rows; ++r) {
    const Fixed rowPosition = Tarvo::os::FixMul(r * kFixedOne, engine.verticalStep);
    for (std::int32_t j = 0; j < columns; ++j, ++point) {
      *point = MapPoint{rowPosition, columnPositions[static_cast<std::size_t>(j)]};
    }
  }
}

// The tile's map positions, sampled out of each used channel into the resampled buffer.
void ResampleMap(DisplaceEngine& engine, std::int32_t firstRow, std::int32_t firstColumn, std::int32_t rows,
                 std::int32_t columns) {
  const abi::FilterRecord& record = *engine.record;
  const std::int64_t channelBytes = static_cast<std::int64_t>(engine.mapRows) * engine.mapColumns;
  // Distance between the two channels' values in the buffer. It is the full tile size even when
  // the tile at hand is smaller, and DisplaceTile uses the same distance to find the second
  // channel.
  const std::int64_t half = static_cast<std::int64_t>(engine.tileWidth) * engine.tileHeight;
  for (std::int16_t channel = 0; channel < std::min<std::int16_t>(engine.channelsUsedAtStart, 2); ++channel) {
    // The sampler clamps the points in place, so each channel gets them afresh.
    FillMapPositions(engine, firstRow, firstColumn, rows, columns);
    SampleSource source{};
    source.data = engine.mapData.data() + channel * channelBytes;
    source.rowBytes = engine.mapColumns;
    source.columnBytes = 1;
    source.vertical = {0, engine.mapRows};
    source.horizontal = {0, engine.mapColumns};
    SampleTarget target{};
    target.data = engine.resampled.data() + channel * half;
    target.rows = static_cast<std::int16_t>(rows);
    target.columns = static_cast<std::int16_t>(columns);
    target.planes = 1;
    target.rowBytes = columns;
    target.columnBytes = 1;
    SamplePlane2D(record, engine.coordinates.data(), source, target, engine.interpolation);
  }
}

void SampleImage(DisplaceEngine& engine, std::int32_t rows, std::int32_t columns) {
  const abi::FilterRecord& record = *engine.record;
  const SampleSource source = DeliveredInput(record);
  SampleTarget target = OutputTarget(record, columns);
  auto* output = static_cast<std::uint8_t*>(record.outData);
  if (record.depth == kBitsPerByte) {
    target.data = output;
    target.rows = static_cast<std::int16_t>(rows);
    SamplePoints2D(record, engine.coordinates.data(), source, target, engine.interpolation);
    return;
  }
  // Other depths go row by row: wideRow is refilled with one row of points at a time, so each
  // sampler call gets a target of one row.
  target.rows = 1;
  for (std::int32_t row = 0; row < rows; ++row) {
    const MapPoint* points = engine.coordinates.data() + static_cast<std::size_t>(row) * columns;
    for (std::int32_t column = 0; column < columns; ++column) {
      engine.wideRow[static_cast<std::size_t>(column)] = {points[column].vertical, points[column].horizontal};
    }
    target.data = output + static_cast<std::int64_t>(row) * record.outRowBytes;
    SamplePoints2DDeep(record, engine.wideRow.data(), source, target, engine.interpolation);
  }
}

}  // namespace

// Works in steps that share engine.coordinates: in stretch mode it first holds the map positions
// for resampling, then MapRows overwrites it with image positions, and SampleImage reads those.
// Each step must be complete before the next one starts.
void DisplaceTile(DisplaceEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  const abi::Rect16& out = record.outRect;
  const std::int32_t rows = out.bottom - out.top;
  const std::int32_t columns = out.right - out.left;
  // The second channel's offset and the buffers go by tileWidth and tileHeight, so an empty or
  // larger tile is left undone, with the result unchanged.
  if (rows <= 0 || columns <= 0 || rows > engine.tileHeight || columns > engine.tileWidth) return;
  // The map sizes are divisors in MapRows, so zero must not get through.
  if (engine.mapRows <= 0 || engine.mapColumns <= 0 || engine.mapData.empty()) return;
  const std::int32_t firstRow = out.top - record.filterRect.top;
  const std::int32_t firstColumn = out.left - record.filterRect.left;
  if (!engine.tileMode) ResampleMap(engine, firstRow, firstColumn, rows, columns);
  const std::int32_t count = GetWorkerCount(engine.workers);
  const std::int32_t share = rows / count;
  const std::int64_t half = static_cast<std::int64_t>(engine.tileWidth) * engine.tileHeight;
  RowJob only{};
  for (std::int32_t k = 0; k < count; ++k) {
    const std::int32_t begin = k * share;
    // The last worker also takes the remainder: 10 rows over 4 workers give 2, 2, 2 and 4. With
    // fewer rows than workers the share is 0 and the last one does them all.
    const std::int32_t end = k == count - 1 ? rows : begin + share;
    const RowJob job{&engine,
                     engine.coordinates.data() + static_cast<std::size_t>(begin) * columns,
                     firstColumn,
                     firstRow + begin,
                     columns,
                     firstColumn + columns,
                     firstRow + end,
                     firstRow,
                     engine.tileMode ? nullptr : engine.resampled.data() + half};
    if (void* scratch = GetWorkerScratch(engine.workers, k)) {
      std::memcpy(scratch, &job, sizeof job);
    } else {
      // Without scratch the job is kept in this local, which has room for one job and is handed to
      // RunWorkerSet below.
      only = job;
    }
  }
  RunWorkerSet(&only, engine.workers, &MapRows);
  if (engine.result != kResultOk) return;
  SampleImage(engine, rows, columns);
}

std::int16_t DisplaceJobBytes() { return static_cast<std::int16_t>(sizeof(RowJob)); }

}  // namespace Project
