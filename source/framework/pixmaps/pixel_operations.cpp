#include "framework/pixmaps/pixel_operations.h"

#include <algorithm>
#include <cstring>

#include "framework/pixmaps/pixmap.h"
#include "framework/pixmaps/tile_walker_set.h"

namespace Tarvo {

namespace {

// Calls `run` with a value of the sample type of a depth; other depths do nothing.
template <class Run>
void WithSampleType(std::int32_t depth, Run&& run) {
  switch (depth) {
    case 8:
      run(std::uint8_t{});
      break;
    case 16:
      run(std::uint16_t{});
      break;
    case 32:
      run(std::uint32_t{});
      break;
    default:
      break;
  }
}

template <class Sample>
Sample* SampleRow(const CPlaneRows& rows, std::int32_t plane, std::int32_t row) {
  return reinterpret_cast<Sample*>(rows.Row(plane, row));
}

template <class Sample>
bool CopyPiece(CTileWalkerSet& set, void*) {
  const CPlaneRows& to = set.Rows(0);
  const CPlaneRows& from = set.Rows(1);
  const std::size_t bytes = static_cast<std::size_t>(to.width) * sizeof(Sample);
  for (std::int32_t plane = 0; plane < to.planeCount; ++plane) {
    for (std::int32_t row = 0; row < to.height; ++row) std::memmove(to.Row(plane, row), from.Row(plane, row), bytes);
  }
  set.Operand(0).MarkWritten();
  return true;
}

template <class Sample>
bool FillPiece(CTileWalkerSet& set, void* user) {
  const auto* values = static_cast<const Sample*>(user);
  const CPlaneRows& rows = set.Rows(0);
  for (std::int32_t plane = 0; plane < rows.planeCount; ++plane) {
    for (std::int32_t row = 0; row < rows.height; ++row) {
      Sample* samples = SampleRow<Sample>(rows, plane, row);
      std::fill(samples, samples + rows.width, values[plane]);
    }
  }
  set.Operand(0).MarkWritten();
  return true;
}

template <class Sample>
bool InvertPiece(CTileWalkerSet& set, void*) {
  const CPlaneRows& rows = set.Rows(0);
  for (std::int32_t plane = 0; plane < rows.planeCount; ++plane) {
    for (std::int32_t row = 0; row < rows.height; ++row) {
      Sample* samples = SampleRow<Sample>(rows, plane, row);
      for (std::int32_t x = 0; x < rows.width; ++x) samples[x] = static_cast<Sample>(~samples[x]);
    }
  }
  set.Operand(0).MarkWritten();
  return true;
}

constexpr std::uint8_t kOpaque = 255;

bool InterleavePiece(CTileWalkerSet& set, void*) {
  const CPlaneRows& to = set.Rows(0);
  const CPlaneRows& from = set.Rows(1);
  const std::int32_t planes = from.planeCount;
  if (planes < 1) return true;
  for (std::int32_t row = 0; row < to.height; ++row) {
    std::uint8_t* out = to.Row(0, row);
    const std::uint8_t* p0 = from.Row(0, row);
    const std::uint8_t* p1 = planes > 1 ? from.Row(1, row) : nullptr;
    const std::uint8_t* p2 = planes > 2 ? from.Row(2, row) : nullptr;
    const std::uint8_t* p3 = planes > 3 ? from.Row(3, row) : nullptr;
    for (std::int32_t x = 0; x < to.width; ++x, out += 4) {
      switch (planes) {
        case 1:
          out[0] = kOpaque, out[1] = out[2] = out[3] = p0[x];
          break;
        case 2:
          out[0] = p1[x], out[1] = out[2] = out[3] = p0[x];
          break;
        case 3:
          out[0] = kOpaque, out[1] = p0[x], out[2] = p1[x], out[3] = p2[x];
          break;
        default:
          out[0] = p3[x], out[1] = p0[x], out[2] = p1[x], out[3] = p2[x];
          break;
      }
    }
  }
  set.Operand(0).MarkWritten();
  return true;
}

}  // namespace

void CopyPixels(CPixmap& destination, CPixmap& source, const CRectL& destinationRect, const CRectL& sourceRect,
                std::int32_t destinationFirstPlane, std::int32_t destinationPlaneCount, std::int32_t sourceFirstPlane,
                std::int32_t sourcePlaneCount) {
  if (source.GetDepth() != destination.GetDepth()) return;
  WithSampleType(destination.GetDepth(), [&](auto sample) {
    CTileWalkerSet set(destination, source, destinationRect, sourceRect, destinationFirstPlane, destinationPlaneCount,
                       sourceFirstPlane, sourcePlaneCount);
    if (set.OperandCount() != 2 || set.Operand(1).GetPlaneCount() < set.Operand(0).GetPlaneCount()) return;
    set.Walk(&CopyPiece<decltype(sample)>, nullptr);
  });
}

void FillPlanes(CPixmap& pixmap, const CRectL& rect, const void* values, std::int32_t firstPlane,
                std::int32_t planeCount) {
  WithSampleType(pixmap.GetDepth(), [&](auto sample) {
    CTileWalkerSet set(pixmap, rect, firstPlane, planeCount);
    if (set.OperandCount() == 1) set.Walk(&FillPiece<decltype(sample)>, const_cast<void*>(values));
  });
}

void InvertPixels(CPixmap& pixmap, const CRectL& rect, std::int32_t firstPlane, std::int32_t planeCount) {
  WithSampleType(pixmap.GetDepth(), [&](auto sample) {
    CTileWalkerSet set(pixmap, rect, firstPlane, planeCount);
    if (set.OperandCount() == 1) set.Walk(&InvertPiece<decltype(sample)>, nullptr);
  });
}

void InterleaveToARGB(CPixmap& destination, CPixmap& source) {
  constexpr std::int32_t kMostPlanes = 4;
  if (destination.GetDepth() != 32 || source.GetDepth() != 8) return;
  const std::int32_t planes = std::clamp(source.GetPlaneCount(), 1, kMostPlanes);
  CTileWalkerSet set(destination, source, destination.GetBounds(), source.GetBounds(), 0, 1, 0, planes);
  if (set.OperandCount() == 2) set.Walk(&InterleavePiece, nullptr);
}

void ApplyLUT(const CPlaneRows& rows, const std::uint8_t* tables, std::int32_t index) {
  const std::uint8_t* table = tables + static_cast<std::ptrdiff_t>(index) * 256;
  for (std::int32_t plane = 0; plane < rows.planeCount; ++plane) {
    for (std::int32_t row = 0; row < rows.height; ++row) {
      std::uint8_t* samples = rows.Row(plane, row);
      for (std::int32_t x = 0; x < rows.width; ++x) samples[x] = table[samples[x]];
    }
  }
}

void HSBToRGB(std::uint8_t& h, std::uint8_t& s, std::uint8_t& v) {
  constexpr std::uint32_t kSectorWidth = 43;
  const std::uint32_t value = v;
  const std::uint32_t saturation = s;
  if (saturation == 0) {
    h = s = v;
    return;
  }
  const std::uint32_t sector = h / kSectorWidth;
  const std::uint32_t fraction = (h - kSectorWidth * sector) * 6;
  const auto p = static_cast<std::uint8_t>(((255 - saturation) * value) >> 8);
  const auto q = static_cast<std::uint8_t>(((65535 - fraction * saturation) * (value * 256)) >> 24);
  const auto t = static_cast<std::uint8_t>(((65535 - (255 - fraction) * saturation) * (value * 256)) >> 24);
  const auto full = static_cast<std::uint8_t>(value);
  std::uint8_t red = full, green = p, blue = q;
  switch (sector) {
    case 0:
      red = full, green = t, blue = p;
      break;
    case 1:
      red = q, green = full, blue = p;
      break;
    case 2:
      red = p, green = full, blue = t;
      break;
    case 3:
      red = p, green = q, blue = full;
      break;
    case 4:
      red = t, green = p, blue = full;
      break;
    default:
      break;
  }
  h = red;
  s = green;
  v = blue;
}

}  // namespace Tarvo
