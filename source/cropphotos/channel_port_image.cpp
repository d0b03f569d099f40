/*
 * Moves rectangles of samples between memory blocks and the host's channel ports, and offers
 * images built on those ports. CP8BitImage checks a request, wraps the caller's buffer as a
 * PixelBlock and hands it to ReadPortRect or WritePortRect, which clip to the area the port
 * allows; FillOutside then makes up what a read could not supply. Rectangles come in block
 * coordinates, and adding x and y gives image coordinates. The images share one suite pointer,
 * which must be set before an image is made and stay set until its own ports are disposed of.
 */
#include "cropphotos/channel_port_image.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "abi/results.h"

namespace Project::CropPhotos {
namespace {

const lumenvale_abi::ChannelPortsSuite* gPortSuite = nullptr;

constexpr std::int32_t kLevelFull = 0;
constexpr std::int32_t kNewPortDepth = 8;

lumenvale_abi::Rect32 ToHost(const IntRect& r) { return {r.top, r.left, r.bottom, r.right}; }
IntRect FromHost(const lumenvale_abi::Rect32& r) { return {r.top, r.left, r.bottom, r.right}; }

IntRect Offset(const IntRect& r, std::int32_t dx, std::int32_t dy) {
  return {r.top + dy, r.left + dx, r.bottom + dy, r.right + dx};
}

// A stop has to be told apart from other nonzero answers, or it would be reported as ReadFailed or
// WriteFailed.
bool IsStop(lumenvale_abi::SuiteResult answer) {
  return answer == lumenvale_abi::kPortStopped || answer == lumenvale_abi::kPortStoppedUpper;
}

// Fills the samples of `wanted` outside `read` (both in block coordinates, clipped to the block).
template <typename Sample>
void FillOutside(const PixelBlock& block, const IntRect& wanted, const IntRect& read, EdgeMode mode,
                 std::int32_t edgeValue) {
  auto* samples = static_cast<Sample*>(block.samples);
  const std::int64_t stride = block.width;
  auto at = [&](std::int32_t x, std::int32_t y) -> Sample& { return samples[y * stride + x]; };
  IntRect area;
  IntersectIntRect(
      wanted, IntRect{0, 0, static_cast<std::int32_t>(block.height), static_cast<std::int32_t>(block.width)}, area);
  auto inRead = [&](std::int32_t x, std::int32_t y) {
    return x >= read.left && x < read.right && y >= read.top && y < read.bottom;
  };
  switch (mode) {
    case EdgeMode::Replicate:
      // The rows of the read part are widened first. The rows above and below then copy a finished
      // row, which also fills the corners; in the other order they would copy samples not yet
      // filled.
      for (std::int32_t y = std::max(read.top, area.top); y < std::min(read.bottom, area.bottom); ++y) {
        for (std::int32_t x = area.left; x < read.left; ++x) at(x, y) = at(read.left, y);
        for (std::int32_t x = read.right; x < area.right; ++x) at(x, y) = at(read.right - 1, y);
      }
      for (std::int32_t y = area.top; y < read.top; ++y)
        for (std::int32_t x = area.left; x < area.right; ++x) at(x, y) = at(x, read.top);
      for (std::int32_t y = read.bottom; y < area.bottom; ++y)
        for (std::int32_t x = area.left; x < area.right; ++x) at(x, y) = at(x, read.bottom - 1);
      break;
    case EdgeMode::Constant:
      for (std::int32_t y = area.top; y < area.bottom; ++y)
        for (std::int32_t x = area.left; x < area.right; ++x)
          if (!inRead(x, y)) at(x, y) = static_cast<Sample>(edgeValue);
      break;
    case EdgeMode::Mirror:
      // Mirrored samples come from the read part only, which is never written, so the order is free: a row of the
      // read part has only its two ends to fill.
      for (std::int32_t y = area.top; y < area.bottom; ++y) {
        // The reflection turns on the edge sample without repeating it. With columns 3 to 9 read,
        // column 1 takes column 5 and column 10 takes column 8. Only one reflection is made:
        // column 17 maps to column 1, outside the read part, and becomes 0.
        const std::int32_t my = y < read.top ? 2 * read.top - y : y >= read.bottom ? 2 * (read.bottom - 1) - y : y;
        auto mirror = [&](std::int32_t x) {
          const std::int32_t mx = x < read.left ? 2 * read.left - x : x >= read.right ? 2 * (read.right - 1) - x : x;
          at(x, y) = inRead(mx, my) ? at(mx, my) : Sample{0};
        };
        const bool readRow = y >= read.top && y < read.bottom;
        // A row outside the read part has no samples yet, so the first loop covers its whole width
        // and the second gets an empty range.
        const std::int32_t gapLeft = readRow ? std::min(read.left, area.right) : area.right;
        for (std::int32_t x = area.left; x < gapLeft; ++x) mirror(x);
        for (std::int32_t x = readRow ? std::max(read.right, area.left) : area.right; x < area.right; ++x) mirror(x);
      }
      break;
  }
}

// Points the host at one sample of the block, with the row step and sample size in bits. In an
// 8-bit block 100 samples wide, column 5 of row 2 lies at byte 205 and the row step is 800.
lumenvale_abi::PortMemory Describe(const PixelBlock& block, std::int32_t column, std::int32_t row) {
  auto* base = static_cast<std::uint8_t*>(block.samples) +
               (std::int64_t(row) * block.width + column) * std::int64_t(block.depth / 8);
  return {base, static_cast<std::int32_t>(block.width * block.depth), static_cast<std::int32_t>(block.depth), 0,
          static_cast<std::int32_t>(block.depth)};
}

}  // namespace

void SetImagePortSuite(const lumenvale_abi::ChannelPortsSuite* suite) { gPortSuite = suite; }
const lumenvale_abi::ChannelPortsSuite* ImagePortSuite() { return gPortSuite; }

Status ReadPortRect(const lumenvale_abi::ChannelPortsSuite* suite, const PixelBlock& block,
                    lumenvale_abi::ChannelPort port, std::int32_t x, std::int32_t y, const IntRect& rect,
                    EdgeMode edgeMode, const std::int32_t* edgeValue) {
  lumenvale_abi::Rect32 hostBounds{};
  if (suite->getDataBounds(port, kLevelFull, &hostBounds) != 0) return Status::ReadFailed;
  const IntRect bounds = FromHost(hostBounds);
  // An empty port counts as success and leaves the block untouched, without any edge fill. A
  // rectangle that misses a port holding data is a bad request instead.
  if (IsIntRectEmpty(bounds)) return Status::Ok;
  // For a port covering columns 0 to 500, a rect from 0 to 100 at x = -10 wants image columns -10
  // to 90. Columns 0 to 90 are read into the block from column 10 on, and block columns 0 to 9 are
  // left for the edge fill.
  const IntRect wanted = Offset(rect, x, y);
  IntRect read;
  if (!IntersectIntRect(wanted, bounds, read)) return Status::BadRequest;
  // The read area must land inside the block, whatever the rectangle asks.
  const IntRect inBlock = Offset(read, -x, -y);
  if (inBlock.left < 0 || inBlock.top < 0 || inBlock.right > static_cast<std::int32_t>(block.width) ||
      inBlock.bottom > static_cast<std::int32_t>(block.height))
    return Status::BadRequest;
  lumenvale_abi::Rect32 area = ToHost(read);
  const lumenvale_abi::PortMemory memory = Describe(block, inBlock.left, inBlock.top);
  const lumenvale_abi::SuiteResult answer = suite->readPixels(port, kLevelFull, &area, &memory);
  if (IsStop(answer)) return Status::Stopped;
  if (answer != 0) return Status::ReadFailed;
  if (read.left == wanted.left && read.top == wanted.top && read.right == wanted.right && read.bottom == wanted.bottom)
    return Status::Ok;
  const std::int32_t value = edgeValue ? *edgeValue : 0;
  const IntRect wantedInBlock = Offset(wanted, -x, -y);
  switch (block.depth) {
    case 8:
      FillOutside<std::uint8_t>(block, wantedInBlock, inBlock, edgeMode, value);
      break;
    case 16:
      FillOutside<std::uint16_t>(block, wantedInBlock, inBlock, edgeMode, value);
      break;
    case 32:
      FillOutside<std::uint32_t>(block, wantedInBlock, inBlock, edgeMode, value);
      break;
    // At other depths the samples outside the read part keep their old contents, and the call
    // still succeeds.
    default:
      break;
  }
  return Status::Ok;
}

Status WritePortRect(const lumenvale_abi::ChannelPortsSuite* suite, const PixelBlock& block,
                     lumenvale_abi::ChannelPort port, std::int32_t x, std::int32_t y, const IntRect& rect) {
  lumenvale_abi::Rect32 hostLimit{};
  if (suite->getWriteLimit(port, kLevelFull, &hostLimit) != 0) return Status::WriteFailed;
  const IntRect limit = FromHost(hostLimit);
  // As with reading, an empty limit is a success that moves nothing, while missing a non-empty
  // limit is a bad request.
  if (IsIntRectEmpty(limit)) return Status::Ok;
  IntRect destination;
  if (!IntersectIntRect(Offset(rect, x, y), limit, destination)) return Status::BadRequest;
  lumenvale_abi::Rect32 area = ToHost(destination);
  const lumenvale_abi::PortMemory memory = Describe(block, rect.left, rect.top);
  const lumenvale_abi::SuiteResult answer = suite->writePixels(port, &area, &memory);
  if (answer == 0) return Status::Ok;
  return IsStop(answer) ? Status::Stopped : Status::WriteFailed;
}

CP8BitImage::CP8BitImage(std::int32_t channelCount, const IntRect& bounds) {
  if (!gPortSuite || channelCount < 0) throw std::bad_alloc();
  ports_.assign(static_cast<std::size_t>(channelCount), nullptr);
  bounds_ = bounds;
  // Set before the first port is made, because DisposePorts does nothing for borrowed ports. A
  // constructor that throws never runs its own destructor, so the loop must give back the earlier
  // ports itself; the failing slot is nulled first to keep it out of that.
  ownsPorts_ = true;
  const lumenvale_abi::Rect32 hostBounds = ToHost(bounds);
  for (auto& port : ports_) {
    if (gPortSuite->newPort(&port, &hostBounds, kNewPortDepth) != 0 || !port) {
      port = nullptr;
      DisposePorts();
      throw std::bad_alloc();
    }
  }
}

// Copies the port handles but does not own the ports, so they must outlive the image. The first
// port's bounds stand for all channels. The integer thrown is not a std::exception, so a handler
// for that type does not catch it.
CP8BitImage::CP8BitImage(const lumenvale_abi::ChannelPort* ports, std::int32_t channelCount) {
  if (!gPortSuite || channelCount < 0) throw std::bad_alloc();
  ports_.assign(ports, ports + channelCount);
  ownsPorts_ = false;
  if (channelCount > 0) {
    lumenvale_abi::Rect32 hostBounds{};
    if (gPortSuite->getDataBounds(ports_[0], kLevelFull, &hostBounds) != 0) throw 1;
    bounds_ = FromHost(hostBounds);
  }
}

CP8BitImage::~CP8BitImage() { DisposePorts(); }

// Each slot is nulled once its port is given back, so a repeated call finds nothing to dispose of.
void CP8BitImage::DisposePorts() {
  if (!ownsPorts_ || !gPortSuite) return;
  for (auto& port : ports_) {
    if (port) gPortSuite->disposePort(port);
    port = nullptr;
  }
}

Status CP8BitImage::ReadChannel(std::int32_t channel, const IntRect& rect, std::int32_t x, std::int32_t y,
                                std::uint8_t* samples, std::int32_t blockWidth, std::int32_t blockHeight,
                                std::int32_t edgeMode, std::int32_t edgeValue) {
  if (channel < 0 || channel >= ChannelCount() || !gPortSuite) return Status::BadRequest;
  if (blockWidth < IntRectWidth(rect) || blockHeight < IntRectHeight(rect)) return Status::BadRequest;
  const PixelBlock block{static_cast<std::uint32_t>(blockWidth), static_cast<std::uint32_t>(blockHeight), 8, samples};
  const EdgeMode mode = edgeMode == 1 ? EdgeMode::Replicate : edgeMode == 2 ? EdgeMode::Constant : EdgeMode::Mirror;
  // Wraps the value into 0 to 255: -1 becomes 255 and 300 becomes 44. The added 256 is needed
  // because % keeps the sign of a negative value.
  const std::int32_t value = ((edgeValue % 256) + 256) % 256;
  return ReadPortRect(gPortSuite, block, ports_[static_cast<std::size_t>(channel)], x, y, rect, mode, &value);
}

Status CP8BitImage::WriteChannel(std::int32_t channel, const IntRect& rect, std::int32_t x, std::int32_t y,
                                 const std::uint8_t* samples, std::int32_t blockWidth, std::int32_t blockHeight) {
  if (channel < 0 || channel >= ChannelCount() || !gPortSuite) return Status::BadRequest;
  // WritePortRect does not compare rect with the block, so that must happen here, before the host
  // is pointed at the samples.
  if (rect.left < 0 || rect.top < 0 || rect.right > blockWidth || rect.bottom > blockHeight) return Status::BadRequest;
  const PixelBlock block{static_cast<std::uint32_t>(blockWidth), static_cast<std::uint32_t>(blockHeight), 8,
                         const_cast<std::uint8_t*>(samples)};
  return WritePortRect(gPortSuite, block, ports_[static_cast<std::size_t>(channel)], x, y, rect);
}

std::int32_t CP8BitImage::DumpChannel(const char* path) {
  std::FILE* file = std::fopen(path, "wb");
  if (!file) return 0;
  return std::fclose(file);
}

Status MakeWorkImage(std::int32_t channelCount, const IntRect& rect, const lumenvale_abi::ChannelPortsSuite* suite,
                     An8BitImage** image) {
  // The constructor takes its suite from the shared pointer, so this must come first. It also
  // moves existing images over to the given suite.
  SetImagePortSuite(suite);
  *image = nullptr;
  try {
    *image = new CP8BitImage(channelCount, rect);
  } catch (...) {
    *image = nullptr;
  }
  return *image ? Status::Ok : Status::NoWorkImage;
}

// The destructor is virtual in the base class, so deleting through it also disposes of owned
// ports. A null image is ignored.
void DeleteWorkImage(An8BitImage* image) { delete image; }

}  // namespace Project::CropPhotos
