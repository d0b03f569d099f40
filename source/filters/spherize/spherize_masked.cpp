// With a selection mask the map is made on the host's calling thread, row by row over each tile, reporting progress
// and asking about abort between rows; every mode then maps pairs, which the shared sampling takes.
#include <algorithm>
#include <cstdint>

#include "filters/common/engine_result.h"
#include "filters/common/tile_driver.h"
#include "filters/common/tile_requests.h"
#include "filters/spherize/spherize_map.h"
#include "os/clock.h"

namespace Project {

namespace {

constexpr std::uint32_t kReportTicks = 10;

// Before each row outside the dialog: the row counts as done, and once the report time has come the host hears of
// the progress and is asked about abort. False when the user stopped.
bool BeforeRow(SpherizeEngine& engine, std::int32_t columns, std::uint32_t& nextReport) {
  if (engine.showDialog) return true;
  engine.pixelsDone += columns;
  const std::uint32_t now = Tarvo::os::TickCount();
  if (now < nextReport) return true;
  abi::FilterRecord& record = *engine.record;
  if (record.progressProc) record.progressProc(engine.pixelsDone.load(), engine.pixelsTotal);
  if (record.abortProc && record.abortProc()) {
    engine.result = kResultStopped;
    return false;
  }
  nextReport = now + kReportTicks;
  return true;
}

}  // namespace

void ProcessSpherizeMasked(SpherizeEngine& engine) {
  const abi::FilterRecord& record = *engine.record;
  if (!record.inData || !record.outData) return;
  if (engine.tileWidth <= 0 || engine.tileHeight <= 0 || engine.coordinates.empty()) return;
  if (record.depth != kBitsPerByte && engine.wideRow.size() < static_cast<std::size_t>(engine.tileWidth)) return;
  const Origin origin = InputOrigin(record);
  const abi::Rect16 out = record.outRect;
  // The preview may ask for more than a tile at once; it is done in tile-sized pieces.
  for (std::int32_t top = out.top; top < out.bottom; top += engine.tileHeight) {
    for (std::int32_t left = out.left; left < out.right; left += engine.tileWidth) {
      const std::int32_t rows = std::min(engine.tileHeight, out.bottom - top);
      const std::int32_t columns = std::min(engine.tileWidth, out.right - left);
      MapJob job{};
      job.engine = &engine;
      job.firstColumn = left - origin.column;
      job.columns = columns;
      job.endColumn = job.firstColumn + columns;
      job.rate = WholeRate(record.inputRate);
      job.mask = SelectionMask(record);
      job.preview = engine.showDialog;
      std::uint32_t nextReport = Tarvo::os::TickCount();
      for (std::int32_t row = 0; row < rows; ++row) {
        if (!BeforeRow(engine, columns, nextReport)) return;
        job.points = engine.coordinates.data() + static_cast<std::size_t>(row) * columns;
        job.firstRow = top - origin.row + row;
        job.endRow = job.firstRow + 1;
        MapSpherizeRows(engine, job);
      }
      driver::SamplePiece(engine, top, left, rows, columns);
    }
  }
}

}  // namespace Project
