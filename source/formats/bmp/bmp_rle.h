#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "formats/common/result_codes.h"

// The run-length codes of 8-bit (RLE8) and 4-bit (RLE4) rows. Both coders work a row at a time but keep state
// across rows, because a delta can move several rows on and because the encoder puts off ending a row until it
// knows where the next row with pixels begins.
namespace Project {

enum class BmpRleKind { Rle8, Rle4 };

inline constexpr std::int32_t kBmpRleAfterEnd = 0x7FFF;  // resume row of a bitmap whose end code was seen

struct BmpRleDecoderState {
  std::int32_t row = 0;        // file-order index of the row being decoded
  std::int32_t resumeRow = 0;  // row at which decoding goes on; rows before it stay 0
  std::int32_t x = 0;
  std::int32_t pendingX = 0;  // column at which decoding resumes after a delta
};

struct BmpRleEncoderState {
  std::int32_t row = 0;     // file-order index of the row being encoded
  std::int32_t outRow = 0;  // row and column that the written codes have reached
  std::int32_t outX = 0;
};

// Decodes one row (one byte per pixel, RLE4 pixels as 4-bit values) from a source with
// FormatResult Next(std::uint8_t&). Data that ends early leaves the rest of the image 0 and is no error; other
// errors of the source are answered. The caller moves state.row on after every row.
template <class Source>
FormatResult DecodeBmpRleRow(Source& in, BmpRleKind kind, BmpRleDecoderState& state, std::span<std::uint8_t> row) {
  std::fill(row.begin(), row.end(), std::uint8_t{0});
  if (state.row != state.resumeRow) return kNoError;
  state.x = state.pendingX;
  state.pendingX = 0;
  state.resumeRow = state.row + 1;
  const auto end = static_cast<std::int32_t>(row.size());
  const bool nibbles = kind == BmpRleKind::Rle4;
  std::uint8_t first = 0;
  std::uint8_t second = 0;
  auto fetch = [&](std::uint8_t& value) {
    const FormatResult result = in.Next(value);
    if (result == kEndOfFile) state.resumeRow = kBmpRleAfterEnd;
    return result;
  };
  for (;;) {
    if (FormatResult r = fetch(first); r != kNoError) return r == kEndOfFile ? kNoError : r;
    if (FormatResult r = fetch(second); r != kNoError) return r == kEndOfFile ? kNoError : r;
    const std::int32_t room = end - state.x;
    if (first > 0) {
      const std::int32_t count = std::min<std::int32_t>(first, room);
      for (std::int32_t i = 0; i < count; ++i) {
        row[state.x + i] = nibbles ? static_cast<std::uint8_t>(i % 2 == 0 ? second >> 4 : second & 0xF) : second;
      }
      state.x += count;
      continue;
    }
    if (second == 0) {  // end of line
      state.pendingX = 0;
      return kNoError;
    }
    if (second == 1) {  // end of bitmap
      state.resumeRow = kBmpRleAfterEnd;
      return kNoError;
    }
    if (second == 2) {  // delta
      std::uint8_t dx = 0;
      std::uint8_t dy = 0;
      if (FormatResult r = fetch(dx); r != kNoError) return r == kEndOfFile ? kNoError : r;
      state.x += std::min<std::int32_t>(dx, room);
      state.pendingX = state.x;
      if (FormatResult r = fetch(dy); r != kNoError) return r == kEndOfFile ? kNoError : r;
      if (dy == 0) continue;
      state.resumeRow = state.row + dy;
      return kNoError;
    }
    // An absolute run; a cut one consumes only the bytes of the pixels that fit, and the pad of the whole count.
    const std::int32_t count = std::min<std::int32_t>(second, room);
    const std::int32_t bytes = nibbles ? (count + 1) / 2 : count;
    for (std::int32_t i = 0; i < bytes; ++i) {
      std::uint8_t value = 0;
      if (FormatResult r = fetch(value); r != kNoError) return r == kEndOfFile ? kNoError : r;
      if (!nibbles) {
        row[state.x + i] = value;
        continue;
      }
      row[state.x + 2 * i] = value >> 4;
      if (2 * i + 1 < count) row[state.x + 2 * i + 1] = value & 0xF;
    }
    state.x += count;
    const bool padded = nibbles ? (second % 4 == 1 || second % 4 == 2) : (second % 2 == 1);
    if (padded) {
      std::uint8_t pad = 0;
      if (FormatResult r = fetch(pad); r != kNoError) return r == kEndOfFile ? kNoError : r;
    }
  }
}

// Appends the codes of one row of width pixels (RLE4: 4-bit values) to out. A row of zeros gets no code; the row
// is closed by the codes of the next row with pixels or by the end code. The caller moves state.row on.
void EncodeBmpRleRow(BmpRleKind kind, std::span<const std::uint8_t> pixels, BmpRleEncoderState& state,
                     std::vector<std::uint8_t>& out);

inline constexpr std::uint8_t kBmpRleEndOfBitmap[] = {0, 1};

}  // namespace Project
