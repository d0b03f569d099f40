/*
 * Moves delivered host pixels into a preview buffer, at 8, 16 or 32 bits a sample. PutPixels picks
 * the sample type by depth and passes its arguments on to PutPlane, which leaves the unmasked
 * one-to-one case to CopyPlane and otherwise maps each image position through BufferIndex. No
 * state is kept between calls. A masked call blends with what the buffer already holds, so the
 * unfiltered picture has to be in place before it.
 */
#include "dialogs/preview/preview_pixels.h"

#include <algorithm>
#include <cstring>

#include "dialogs/preview/preview_blend.h"

namespace Project::preview {

namespace {

// The buffer position of an image position on one axis, or -1 when the pixel is not used.
std::int32_t BufferIndex(std::int32_t position, std::int32_t origin, const Placement& at) {
  // With origin 10 and step 3, position 16 has offset 6 and lands at 2, while 17 is skipped. With
  // step 1 and repeat 4, position 12 starts at 8. The upper end is not checked here; the caller
  // does that.
  const std::int32_t offset = position - origin;
  if (offset < 0 || offset % at.step != 0) return -1;
  return offset / at.step * at.repeat;
}

// One to one and unmasked: the columns that land in the buffer are found once, and each row is copied whole when the
// pixels are packed alike, or pixel by pixel otherwise.
template <class Sample>
void CopyPlane(const Plane& from, const Placement& at, const Target& to) {
  const std::int32_t left = std::max(from.rect.left, at.originColumn);
  const std::int32_t right = std::min(from.rect.right, at.originColumn + to.columns);
  const std::int32_t top = std::max(from.rect.top, at.originRow);
  const std::int32_t bottom = std::min(from.rect.bottom, at.originRow + to.rows);
  if (left >= right || top >= bottom) return;
  const auto pixelCopy = static_cast<std::size_t>(to.samples) * sizeof(Sample);
  // Samples of 2 bytes, three a pixel, are packed when both sides use 6-byte pixels. A source with
  // further planes has wider pixels, so only its first three samples may be taken from each.
  const bool packed = from.pixelBytes == to.pixelBytes && static_cast<std::size_t>(to.pixelBytes) == pixelCopy;
  for (std::int32_t y = top; y < bottom; ++y) {
    const std::uint8_t* source =
        from.data + (y - from.rect.top) * from.rowBytes + (left - from.rect.left) * from.pixelBytes;
    std::uint8_t* target = to.data + (y - at.originRow) * to.rowBytes + (left - at.originColumn) * to.pixelBytes;
    if (packed) {
      std::memcpy(target, source, pixelCopy * static_cast<std::size_t>(right - left));
      continue;
    }
    for (std::int32_t x = left; x < right; ++x, source += from.pixelBytes, target += to.pixelBytes) {
      std::memcpy(target, source, pixelCopy);
    }
  }
}

template <class Sample>
void PutPlane(const Plane& from, const Placement& at, const Target& to, const MaskView* mask) {
  if (mask == nullptr && at.step == 1 && at.repeat == 1) {
    CopyPlane<Sample>(from, at, to);
    return;
  }
  const auto sampleBytes = static_cast<std::int64_t>(sizeof(Sample));
  for (std::int32_t y = from.rect.top; y < from.rect.bottom; ++y) {
    const std::int32_t row = BufferIndex(y, at.originRow, at);
    if (row < 0 || row >= to.rows) continue;
    const std::uint8_t* source = from.data + (y - from.rect.top) * from.rowBytes;
    std::uint8_t* target = to.data + row * to.rowBytes;
    for (std::int32_t x = from.rect.left; x < from.rect.right; ++x) {
      const std::int32_t column = BufferIndex(x, at.originColumn, at);
      if (column < 0 || column >= to.columns) continue;
      const std::uint8_t* pixel = source + (x - from.rect.left) * from.pixelBytes;
      // The mask has one byte a pixel at every depth, and positions outside its rectangle read as
      // 255.
      const std::uint32_t coverage = mask ? mask->At(y, x) : 255;
      // The last block is cut at the buffer's edge: column 8 with repeat 4 in 10 columns writes
      // only 8 and 9.
      const std::int32_t end = std::min(column + at.repeat, to.columns);
      for (std::int32_t c = column; c < end; ++c) {
        std::uint8_t* out = target + c * to.pixelBytes;
        for (std::int32_t s = 0; s < to.samples; ++s) {
          Sample value;
          std::memcpy(&value, pixel + s * sampleBytes, sizeof value);
          if (mask) {
            Sample original;
            std::memcpy(&original, out + s * sampleBytes, sizeof original);
            value = BlendSample(value, original, coverage);
          }
          std::memcpy(out + s * sampleBytes, &value, sizeof value);
        }
      }
    }
    // The written row again below, repeat - 1 times.
    const std::int64_t bytes = static_cast<std::int64_t>(to.columns) * to.pixelBytes;
    // Whole rows are copied, including columns this delivery did not reach. That keeps the picture
    // intact as long as it was magnified by the same repeat and origin, since the rows of a block
    // are then alike.
    for (std::int32_t r = row + 1; r < std::min(row + at.repeat, to.rows); ++r) {
      std::memmove(to.data + r * to.rowBytes, target, static_cast<std::size_t>(bytes));
    }
  }
}

}  // namespace

void PutPixels(std::int32_t depth, const Plane& from, const Placement& at, const Target& to, const MaskView* mask) {
  switch (depth) {
    case 16:
      PutPlane<std::uint16_t>(from, at, to, mask);
      break;
    case 32:
      PutPlane<float>(from, at, to, mask);
      break;
    default:
      PutPlane<std::uint8_t>(from, at, to, mask);
      break;
  }
}

}  // namespace Project::preview
