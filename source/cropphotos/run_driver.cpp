/*
 * Runs one whole analysis and turns its outcome into a host-style code. RunCropPhotos sets up the
 * context and one progress total for copying and searching. If there is a 16-bit source, it has
 * the host's progress task call ReadSourceTask, which fills the 8-bit images through
 * CopyPortsToImage; FindPhotos starts only after that has returned 0. Two guards undo the progress
 * state and the context on the way out.
 */
#include "cropphotos/run_driver.h"

#include "cropphotos/channel_port_image.h"
#include "cropphotos/context.h"
#include "cropphotos/tile_grid.h"
#include "os/fixed_point.h"

namespace Project::CropPhotos {
namespace {

// The largest signed 32-bit value, as the host's task takes its counts in that type.
constexpr double kCounterLimit = 2147483647.0;
constexpr std::int32_t kWideDepth = 16;

// Carries what the task needs through the single void pointer the host hands back.
struct ReadTaskData {
  CropRunData* run;
  GenProgress* progress;
};

lumenvale_abi::SuiteResult ReadSourceTask(void* data) {
  auto* task = static_cast<ReadTaskData*>(data);
  CropRunData& run = *task->run;
  if (!run.sourcePorts[0]) return 0;
  PixelBlock* wide = AllocateBlockFrom(run.bufferSuite, run.tileWidth, run.tileHeight, kWideDepth);
  // The narrow block is requested only once the wide one exists; if either is missing, the status
  // stays OutOfMemory and both releases still run.
  PixelBlock* narrow = wide ? AllocateBlockFrom(run.bufferSuite, run.tileWidth, run.tileHeight, 8) : nullptr;
  Status status = Status::OutOfMemory;
  if (wide && narrow) {
    status = CopyPortsToImage(run.sourcePorts, run.channelCount, run.sourceRect, *wide, run.tileWidth, run.tileHeight,
                              *run.image, *narrow, run.channelPortsSuite, task->progress);
    // The transparency port is passed as a list of one, so it lands in channel 0 of its own image.
    // It reuses both blocks, whose colour samples are already written out by then.
    if (status == Status::Ok && run.sourceTransparencyPort && run.transparencyImage)
      status = CopyPortsToImage(&run.sourceTransparencyPort, 1, run.sourceRect, *wide, run.tileWidth, run.tileHeight,
                                *run.transparencyImage, *narrow, run.channelPortsSuite, task->progress);
  }
  ReleaseBlockRef(run.bufferSuite, &narrow);
  ReleaseBlockRef(run.bufferSuite, &wide);
  // The host's task deals in integer results, so the status is converted here and RunCropPhotos
  // can return the code as it is.
  return RunCodeOf(status);
}

// The context is destroyed on every way out once it is set up, also when an exception passes.
class ContextGuard {
 public:
  explicit ContextGuard(CropContext& context) : context_(context) {}
  ~ContextGuard() { DestroyCropContext(context_); }
  ContextGuard(const ContextGuard&) = delete;
  ContextGuard& operator=(const ContextGuard&) = delete;

 private:
  CropContext& context_;
};

// Back to 0 of 0 on every way out.
class ProgressReset {
 public:
  explicit ProgressReset(GsProgress& progress) : progress_(progress) {}
  ~ProgressReset() {
    progress_.SetWeight(1.0);
    progress_.SetTotal(0.0);
    progress_.SetDone(0.0);
  }
  ProgressReset(const ProgressReset&) = delete;
  ProgressReset& operator=(const ProgressReset&) = delete;

 private:
  GsProgress& progress_;
};

}  // namespace

std::int32_t RunCodeOf(Status status) {
  switch (status) {
    case Status::Ok:
      return 0;
    case Status::NoWorkImage:
    case Status::OutOfMemory:
      return kRunOutOfMemory;
    case Status::Stopped:
      return kRunStopped;
    // Every status not named above ends up as the not-implemented code.
    default:
      return kRunNotImplemented;
  }
}

Status CopyPortsToImage(const lumenvale_abi::ChannelPort* ports, std::int32_t count, const IntRect& rect,
                        const PixelBlock& wideBlock, std::int32_t tileWidth, std::int32_t tileHeight,
                        An8BitImage& destination, const PixelBlock& narrowBlock,
                        const lumenvale_abi::ChannelPortsSuite* suite, GenProgress* progress) {
  const TileGrid grid = PlainTiles(rect.left, rect.top, IntRectWidth(rect), IntRectHeight(rect), tileWidth, tileHeight);
  for (const Tile& tile : grid.tiles) {
    for (std::int32_t channel = 0; channel < count; ++channel) {
      const Status read = ReadPortRect(suite, wideBlock, ports[channel], tile.left, tile.top, TileRect(tile),
                                       EdgeMode::Replicate, nullptr);
      if (read != Status::Ok) return read;
      if (progress && progress->TestAbort()) return Status::Stopped;
      // Rows are a full block width apart even in a narrower edge tile, and the wide pointer
      // counts samples, not bytes. As examples of the conversion, 16384 becomes 128 and 32768
      // becomes 255.
      for (std::int32_t y = 0; y < tile.height; ++y) {
        const auto* wide = static_cast<const std::uint16_t*>(wideBlock.samples) + std::int64_t(y) * wideBlock.width;
        std::uint8_t* narrow = narrowBlock.Bytes() + std::int64_t(y) * narrowBlock.width;
        for (std::int32_t x = 0; x < tile.width; ++x) narrow[x] = To8Bit(wide[x]);
      }
      const Status written =
          destination.WriteChannel(channel, TileRect(tile), tile.left, tile.top, narrowBlock.Bytes(),
                                   std::int32_t(narrowBlock.width), std::int32_t(narrowBlock.height));
      if (written != Status::Ok) return written;
      // Progress counts pixels per channel, the same unit as the segment computed in
      // RunCropPhotos.
      if (progress) progress->AddProgress(double(tile.width) * tile.height);
    }
  }
  return Status::Ok;
}

std::int32_t RunCropPhotos(CropRunData& run, QuadList& quads) {
  lumenvale_abi::FilterRecord& record = *run.record;
  GsProgress progress(record.abortProc, record.progressProc);
  if (record.progressProc) record.progressProc(0, 0);
  // The shift drops the fraction of the fixed-point resolution, so 300.5 becomes 300.
  const double resolution = static_cast<double>(record.imageHRes >> Tarvo::os::kFixedShift);
  CropContext context;
  InitCropContext(context, run.image, run.transparencyImage, run.sourceRect, run.onePhoto, resolution,
                  CropCallbacks{&MakeWorkImage, &DeleteWorkImage, run.channelPortsSuite, &AllocateBlock, &ReleaseBlock,
                                run.bufferSuite});
  // Placed after the set-up so that a set-up that throws does not lead to DestroyCropContext. The
  // progress reset is declared later still and therefore runs before the context goes.
  ContextGuard guard(context);
  ProgressReset reset(progress);
  const bool wideSource = run.sourcePorts[0] != nullptr;
  // In double: the product overflows 32 bits on large 16-bit scans.
  const double segment = double(run.height) * double(run.width) * double(run.channelCount);
  const double readWork = wideSource ? segment : 0.0;
  // Copying and searching share one total, so the progress does not start over between them.
  progress.SetTotal(readWork + EstimateCropWork(context));
  progress.SetDone(0.0);
  if (wideSource) {
    progress.SetWeight(1.0);
    ReadTaskData task{&run, &progress};
    std::int32_t counter = 0;
    double mark;
    lumenvale_abi::SuiteResult code;
    if (progress.Total() <= kCounterLimit) {
      code = run.progressSuite->doSegmentTask(static_cast<std::int32_t>(segment), &counter,
                                              static_cast<std::int32_t>(progress.Total()), &ReadSourceTask, &task);
      mark = counter;
    } else {
      // A total beyond the 32-bit limit is scaled down together with the segment: with a total of
      // 4294967294 the scale is 0.5, and a segment of 1000000000 is passed as 500000000.
      const double scale = kCounterLimit / progress.Total();
      code = run.progressSuite->doSegmentTask(static_cast<std::int32_t>(scale * segment), &counter,
                                              static_cast<std::int32_t>(kCounterLimit), &ReadSourceTask, &task);
      // The host's counter is in scaled units here, so the mark comes from the unscaled segment
      // instead.
      mark = segment;
    }
    if (code != 0) return code;
    // The mark only raises the progress; work already counted beyond it is kept.
    if (progress.GetDone() < mark) progress.SetDone(mark);
  }
  return RunCodeOf(FindPhotos(context, quads, &progress));
}

}  // namespace Project::CropPhotos
