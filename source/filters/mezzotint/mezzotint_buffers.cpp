/*
 * Holds the memory and the random material of the filter: a wrapper for locked host buffers, the
 * black and white table, the noise and the pattern made from it. The noise is one long random
 * strip, and an image row is a window into it at that row's random offset. The pattern copies such
 * windows for a rectangle plus a margin, filters them in place and keeps the result while later
 * requests fit inside it. The noise has to be allocated for the filter rectangle before a pattern
 * is asked for.
 */
#include "filters/mezzotint/mezzotint_buffers.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "filters/common/engine_result.h"
#include "host/engine_services/host_memory.h"
#include "os/random.h"

namespace Project {

namespace {

// The pattern routines read to the right of and below the value they write, so the pattern is made
// with this margin and may lose part of it without uncovering the rectangle.
constexpr std::int32_t kExtraRows = 8;
constexpr std::int32_t kExtraColumns = 32;
// The strip is longer than a row by this much, so that an offset of up to kOffsetMask still leaves
// a full row to read. Change the two together.
constexpr std::int64_t kOffsetRange = 32768;
constexpr std::int32_t kOffsetMask = 32767;
constexpr std::int64_t kPatternQuantum = 1024;

}  // namespace

bool MezzotintBuffer::Init(const abi::BufferProcs* procs) {
  // Has to come before procs_ changes, since a held buffer goes back through the procedures that
  // gave it.
  Free();
  procs_ = HostBufferProcsAvailable(procs) ? procs : nullptr;
  return procs_ != nullptr;
}

std::int16_t MezzotintBuffer::Allocate(std::int64_t size) {
  // The old buffer goes first, so after a failure Data() is null and Size() is 0; the old contents
  // are not kept.
  Free();
  if (!procs_) return kResultOutOfMemory;
  if (size <= 0 || size > std::numeric_limits<std::int32_t>::max()) return kResultOutOfMemory;
  abi::BufferID id = nullptr;
  const std::int16_t status = AllocateHostBuffer(procs_, static_cast<std::int32_t>(size), &id);
  if (status != 0) return status;
  if (!id) return kResultOutOfMemory;
  auto* data = reinterpret_cast<std::uint8_t*>(LockHostBuffer(procs_, id, true));
  if (!data) {
    FreeHostBuffer(procs_, id);
    return kResultOutOfMemory;
  }
  id_ = id;
  data_ = data;
  size_ = size;
  return 0;
}

void MezzotintBuffer::Free() {
  if (id_ && procs_) {
    UnlockHostBuffer(procs_, id_);
    FreeHostBuffer(procs_, id_);
  }
  id_ = nullptr;
  data_ = nullptr;
  size_ = 0;
}

void MezzotintTable::Build() {
  std::uint8_t* t = buffer_.Data();
  if (!t) return;
  // The rule is split at the middle pattern value. For p = 100, white starts at v = 164 (16400 >
  // 16319, while 163 gives 16300). Below p = 64 even v = 255 stays black, and from p = 192 even v
  // = 0 turns white.
  for (std::int32_t p = 0; p < 256; ++p) {
    for (std::int32_t v = 0; v < 256; ++v) {
      bool white;
      if (p < 128) {
        white = p * v > 16319;
      } else if (p == 128) {
        white = v >= 128;
      } else {
        white = (511 - 2 * p) * (255 - v) < 32386;
      }
      t[p * 256 + v] = white ? 255 : 0;
    }
  }
}

std::int16_t MezzotintNoise::Allocate(const abi::Rect16& filter) {
  Free();
  top_ = filter.top;
  left_ = filter.left;
  bottom_ = filter.bottom + kExtraRows;
  right_ = filter.right + kExtraColumns;
  const std::int64_t width = filter.right - filter.left;
  const std::int64_t height = filter.bottom - filter.top;
  // For a filter rectangle of 300 columns by 100 rows, the strip takes 300 + 32 + 32768 = 33100
  // bytes and the offsets 108 x 2 = 216. Either both buffers exist afterwards or neither.
  if (const std::int16_t status = strip_.Allocate(width + kExtraColumns + kOffsetRange)) return status;
  if (const std::int16_t status = offsets_.Allocate((height + kExtraRows) * 2)) {
    strip_.Free();
    return status;
  }
  return 0;
}

void MezzotintNoise::Free() {
  strip_.Free();
  offsets_.Free();
  // Makes the next Generate run even for the same shift, as the bytes are gone.
  shift_ = -1;
}

void MezzotintNoise::Generate(std::int16_t shift, std::int32_t seed) {
  // The seed is not compared: after a first noise, a new seed takes effect with another shift or
  // after Free.
  if (shift == shift_ || !strip_.Data() || !offsets_.Data()) return;
  // Every noise starts from the seed, so a type chosen in the dialog gives what its replay gives.
  Tarvo::os::Srand(static_cast<std::uint32_t>(seed));
  const std::int64_t rows = offsets_.Size() / 2;
  auto* offsets = reinterpret_cast<std::int16_t*>(offsets_.Data());
  // Offsets are drawn before the strip. The order and number of draws are part of what a seed
  // means, so changing them changes the picture of a stored seed.
  for (std::int64_t y = 0; y < rows; ++y) offsets[y] = static_cast<std::int16_t>(Tarvo::os::Rand() & kOffsetMask);
  std::uint8_t* strip = strip_.Data();
  const std::int64_t length = strip_.Size();
  for (std::int64_t i = 0; i < length; ++i) strip[i] = static_cast<std::uint8_t>(Tarvo::os::Rand());
  if (shift > 0) {
    const std::int32_t half = 1 << (shift - 1);
    const std::int32_t keep = (1 << shift) - 1;
    std::int32_t m = strip[0];
    for (std::int64_t i = 1; i < length; ++i) {
      // A running mean in which the new byte weighs 1 / 2^shift. With shift 3, m = 100 and a byte
      // of 200, it is (4 + 700 + 200) >> 3 = 113. The result stays within 0 to 255, and neighbours
      // along a row become alike.
      m = (half + keep * m + strip[i]) >> shift;
      strip[i] = static_cast<std::uint8_t>(m);
    }
  }
  shift_ = shift;
}

void MezzotintNoise::Copy(std::uint8_t* destination, std::int32_t top, std::int32_t left, std::int32_t rows,
                          std::int32_t columns, std::int32_t stride) const {
  const auto* offsets = reinterpret_cast<const std::int16_t*>(offsets_.Data());
  const std::uint8_t* strip = strip_.Data();
  if (!offsets || !strip || top < top_ || left < left_) return;
  const std::int32_t bottom = std::min(top + rows, bottom_);
  const std::int32_t right = std::min(left + columns, right_);
  for (std::int32_t y = top; y < bottom; ++y) {
    // The offset depends on the image row and not on the request, so two tiles that meet in a row
    // continue the same noise without a seam.
    const std::uint8_t* from = strip + offsets[y - top_] + (left - left_);
    std::memcpy(destination + static_cast<std::int64_t>(y - top) * stride, from,
                static_cast<std::size_t>(std::max(right - left, 0)));
  }
}

void MezzotintPattern::Free() {
  buffer_.Free();
  covered_ = {};
  routine_ = shift_ = -1;
  stride_ = 0;
}

std::int16_t MezzotintPattern::Get(const abi::Rect16& rect, std::int16_t routine, std::int16_t shift, std::int32_t seed,
                                   MezzotintNoise& noise, const std::uint8_t** pattern, std::int32_t* stride) {
  if (!buffer_.Usable()) return kResultBadSelector;
  const bool inside = rect.top >= covered_.top && rect.left >= covered_.left && rect.bottom <= covered_.bottom &&
                      rect.right <= covered_.right;
  // A buffer freed by Init counts as a miss here, even when the old area and numbers would still
  // match.
  if (routine != routine_ || shift != shift_ || !inside || !buffer_.Data()) {
    std::int32_t height = rect.bottom - rect.top + kExtraRows;
    std::int32_t width = rect.right - rect.left + kExtraColumns;
    const std::int64_t bytes = static_cast<std::int64_t>(height) * width;
    if (buffer_.Size() < bytes) {
      // A 256 x 256 tile needs 264 x 288 = 76032 bytes and gets 76800. A larger buffer from before
      // is reused as it is.
      const std::int64_t rounded = (bytes + kPatternQuantum - 1) / kPatternQuantum * kPatternQuantum;
      if (const std::int16_t status = buffer_.Allocate(rounded)) {
        covered_ = {};
        return status;
      }
    }
    noise.Generate(shift, seed);
    // Fixed before the filter call, which takes height and width by reference and shrinks them;
    // the rows in the buffer keep their full length.
    const std::int32_t stride = width;
    // Copy stops at the edge of the noise, so what it leaves unwritten has to be zero and not an
    // older pattern.
    std::memset(buffer_.Data(), 0, static_cast<std::size_t>(bytes));
    noise.Copy(buffer_.Data(), rect.top, rect.left, height, width, stride);
    if (routine >= 1 && routine <= 7) MezzotintFilterPattern(routine, buffer_.Data(), height, width, stride);
    // Uses the shrunken height and width, so a later hit cannot reach into margin values that are
    // no longer valid.
    covered_ = Area{rect.top, rect.left, rect.top + height, rect.left + width};
    stride_ = stride;
    routine_ = routine;
    shift_ = shift;
  }
  *stride = stride_;
  *pattern =
      buffer_.Data() + static_cast<std::int64_t>(rect.top - covered_.top) * stride_ + (rect.left - covered_.left);
  return 0;
}

}  // namespace Project
