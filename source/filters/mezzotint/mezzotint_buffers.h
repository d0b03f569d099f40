// Mezzotint's three working objects, each in buffers of the host: the threshold table, the noise and the pattern.
#pragma once

#include <cstdint>

#include "abi/callbacks.h"
#include "abi/filter_record.h"

namespace Project {

// One buffer of the host's buffer procedures, locked while it exists.
class MezzotintBuffer {
 public:
  // Keeps the procedures when the host's can be used; false otherwise.
  bool Init(const abi::BufferProcs* procs);
  bool Usable() const { return procs_ != nullptr; }
  // Replaces the buffer by one of `size` bytes; the host's status, or -108 without usable procedures.
  std::int16_t Allocate(std::int64_t size);
  void Free();
  std::uint8_t* Data() const { return data_; }
  std::int64_t Size() const { return size_; }

 private:
  const abi::BufferProcs* procs_ = nullptr;
  abi::BufferID id_ = nullptr;
  std::uint8_t* data_ = nullptr;
  std::int64_t size_ = 0;
};

// T[p 256 + v]: 255 where channel value v turns white under pattern value p, else 0.
class MezzotintTable {
 public:
  bool Init(const abi::BufferProcs* procs) { return buffer_.Init(procs); }
  std::int16_t Allocate() { return buffer_.Allocate(kEntries); }
  void Build();
  void Free() { buffer_.Free(); }
  const std::uint8_t* Data() const { return buffer_.Data(); }

  static constexpr std::int64_t kEntries = 65536;

 private:
  MezzotintBuffer buffer_;
};

// The appliers, one per depth: every pixel of a plane of rows x columns becomes white or black by the table, from
// its input value and the pattern value at it. Pixel steps count samples; row bytes and the stride count bytes.
void MezzotintMap8(const MezzotintTable& table, const std::uint8_t* inPlane, std::uint8_t* outPlane,
                   const std::uint8_t* pattern, std::int32_t rows, std::int32_t columns, std::int32_t inStep,
                   std::int32_t inRowBytes, std::int32_t outStep, std::int32_t outRowBytes, std::int32_t stride);
void MezzotintMap16(const MezzotintTable& table, const std::uint8_t* inPlane, std::uint8_t* outPlane,
                    const std::uint8_t* pattern, std::int32_t rows, std::int32_t columns, std::int32_t inStep,
                    std::int32_t inRowBytes, std::int32_t outStep, std::int32_t outRowBytes, std::int32_t stride);
void MezzotintMap32(const MezzotintTable& table, const std::uint8_t* inPlane, std::uint8_t* outPlane,
                    const std::uint8_t* pattern, std::int32_t rows, std::int32_t columns, std::int32_t inStep,
                    std::int32_t inRowBytes, std::int32_t outStep, std::int32_t outRowBytes, std::int32_t stride);

// A strip of random bytes and a random offset into it for every row of the filter rectangle.
class MezzotintNoise {
 public:
  bool Init(const abi::BufferProcs* procs) { return strip_.Init(procs) && offsets_.Init(procs); }
  std::int16_t Allocate(const abi::Rect16& filter);
  void Free();
  // Makes the noise for a smoothing shift, from the seed; nothing when it was last made with the same shift.
  void Generate(std::int16_t shift, std::int32_t seed);
  // Copies the noise of `rows` x `columns` pixels from (top, left) in image coordinates, inside the filter rectangle
  // grown by 8 rows and 32 columns, into rows of `stride` bytes.
  void Copy(std::uint8_t* destination, std::int32_t top, std::int32_t left, std::int32_t rows, std::int32_t columns,
            std::int32_t stride) const;

 private:
  MezzotintBuffer strip_;
  MezzotintBuffer offsets_;  // int16 each
  std::int32_t top_ = 0, left_ = 0, bottom_ = 0, right_ = 0;
  std::int16_t shift_ = -1;  // none made yet
};

// The pattern of one output rectangle, made from the noise and filtered by the routine.
class MezzotintPattern {
 public:
  bool Init(const abi::BufferProcs* procs) { return buffer_.Init(procs); }
  void Free();
  // The pattern value of the rectangle's top-left pixel and the row stride; a status that is not 0 on failure.
  std::int16_t Get(const abi::Rect16& rect, std::int16_t routine, std::int16_t shift, std::int32_t seed,
                   MezzotintNoise& noise, const std::uint8_t** pattern, std::int32_t* stride);

 private:
  struct Area {
    std::int32_t top, left, bottom, right;
  };

  MezzotintBuffer buffer_;
  Area covered_{};
  std::int32_t stride_ = 0;
  std::int16_t routine_ = -1;
  std::int16_t shift_ = -1;
};

// The pattern routines: each filters a pattern of height x width values in place, reading only at, right of and
// below the value it writes, and leaves the height and width that stay valid.
using MezzotintRoutine = void (*)(std::uint8_t* pattern, std::int32_t& height, std::int32_t& width,
                                  std::int32_t stride);
void MezzotintFineDots(std::uint8_t* pattern, std::int32_t& height, std::int32_t& width, std::int32_t stride);
void MezzotintMediumDots(std::uint8_t* pattern, std::int32_t& height, std::int32_t& width, std::int32_t stride);
void MezzotintGrainyDots(std::uint8_t* pattern, std::int32_t& height, std::int32_t& width, std::int32_t stride);
void MezzotintShortStrokes(std::uint8_t* pattern, std::int32_t& height, std::int32_t& width, std::int32_t stride);
void MezzotintLongStrokes(std::uint8_t* pattern, std::int32_t& height, std::int32_t& width, std::int32_t stride);
void MezzotintLines(std::uint8_t* pattern, std::int32_t& height, std::int32_t& width, std::int32_t stride);
void MezzotintCoarseDots(std::uint8_t* pattern, std::int32_t& height, std::int32_t& width, std::int32_t stride);

// Runs routine 1..7 over the pattern; any other number leaves the plain noise.
void MezzotintFilterPattern(std::int16_t routine, std::uint8_t* pattern, std::int32_t& height, std::int32_t& width,
                            std::int32_t stride);

}  // namespace Project
