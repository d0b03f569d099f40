#include "formats/bmp/bmp_rle.h"

namespace Project {
namespace {

constexpr int kShortestEncodedRun = 4;  // four equal values start an encoded run inside a literal

// Codes values[p, e): pixels for RLE8, packed bytes for RLE4, where each counts as two pixels. Answers the index
// in out of the last code's count, so that a caller can shorten it.
std::size_t CodeStretch(std::span<const std::uint8_t> values, std::int32_t p, std::int32_t e, int pixelsPerValue,
                        std::vector<std::uint8_t>& out) {
  const std::int32_t longestRun = pixelsPerValue == 1 ? 255 : 127;
  const std::int32_t longestLook = longestRun + kShortestEncodedRun;
  std::size_t lastCount = out.size();
  auto encoded = [&](std::int32_t count, std::uint8_t value) {
    lastCount = out.size();
    out.push_back(static_cast<std::uint8_t>(count * pixelsPerValue));
    out.push_back(value);
  };
  auto absolute = [&](std::int32_t from, std::int32_t count) {
    out.push_back(0);
    lastCount = out.size();
    out.push_back(static_cast<std::uint8_t>(count * pixelsPerValue));
    out.insert(out.end(), values.begin() + from, values.begin() + from + count);
    if (count % 2 == 1) out.push_back(0);
  };
  auto equalFrom = [&](std::int32_t at, std::int32_t count) {
    for (std::int32_t i = 1; i < count; ++i) {
      if (values[at + i] != values[at]) return false;
    }
    return true;
  };

  while (p < e) {
    const std::int32_t left = std::min(e - p, longestRun);
    if (left == 1) {
      encoded(1, values[p]);
      p += 1;
    } else if (left == 2) {
      if (values[p] == values[p + 1]) {
        encoded(2, values[p]);
      } else {
        encoded(1, values[p]);
        encoded(1, values[p + 1]);
      }
      p += 2;
    } else if (left == 3) {
      if (equalFrom(p, 3)) {
        encoded(3, values[p]);
      } else {
        absolute(p, 3);
      }
      p += 3;
    } else if (equalFrom(p, kShortestEncodedRun)) {
      std::int32_t run = kShortestEncodedRun;
      while (run < left && values[p + run] == values[p]) ++run;
      encoded(run, values[p]);
      p += run;
    } else {
      const std::int32_t look = std::min(e - p, longestLook);
      std::int32_t length = look;
      if (look >= kShortestEncodedRun + 2) {
        for (std::int32_t j = 1; j <= look - kShortestEncodedRun - 1; ++j) {
          if (equalFrom(p + j, kShortestEncodedRun)) {
            length = j;
            break;
          }
        }
      }
      length = std::min(length, longestRun);
      if (length == 1) {
        encoded(1, values[p]);
      } else if (length == 2) {
        encoded(1, values[p]);
        encoded(1, values[p + 1]);
      } else {
        absolute(p, length);
      }
      p += length;
    }
  }
  return lastCount;
}

}  // namespace

void EncodeBmpRleRow(BmpRleKind kind, std::span<const std::uint8_t> pixels, BmpRleEncoderState& state,
                     std::vector<std::uint8_t>& out) {
  const auto width = static_cast<std::int32_t>(pixels.size());
  std::int32_t firstSet = 0;
  while (firstSet < width && pixels[firstSet] == 0) ++firstSet;
  if (firstSet == width) return;
  std::int32_t end = width;
  while (pixels[end - 1] == 0) --end;

  if (firstSet < state.outX) {
    out.insert(out.end(), {0, 0});
    state.outRow += 1;
    state.outX = 0;
  }
  while (state.outRow + 1 < state.row || firstSet - state.outX > 3 ||
         (state.row > state.outRow && firstSet > state.outX)) {
    const std::int32_t dy = std::min(state.row - state.outRow, 255);
    const std::int32_t dx = std::min(firstSet - state.outX, 255);
    out.insert(out.end(), {0, 2, static_cast<std::uint8_t>(dx), static_cast<std::uint8_t>(dy)});
    state.outRow += dy;
    state.outX += dx;
  }
  if (state.row > state.outRow) {
    out.insert(out.end(), {0, 0});
    state.outX = 0;
    state.outRow = state.row;
  }

  std::int32_t p = state.outX;
  if (kind == BmpRleKind::Rle8) {
    CodeStretch(pixels, p, end, 1, out);
    state.outX = end;
    return;
  }

  // RLE4 codes bytes of two pixels. An odd stretch takes one more pixel of the row when there is one; at the end
  // of the row it is padded with a zero nibble and its last code counts one pixel less, so that no code runs past
  // the row.
  bool shortenLast = false;
  std::int32_t coded = end;
  if ((end - p) % 2 == 1) {
    if (end < width) {
      coded = ++end;
    } else {
      shortenLast = true;
      ++end;
    }
  }
  std::vector<std::uint8_t> packed(static_cast<std::size_t>((end - p) / 2));
  for (std::size_t i = 0; i < packed.size(); ++i) {
    const std::int32_t at = p + 2 * static_cast<std::int32_t>(i);
    const std::uint8_t high = pixels[at] & 0xF;
    const std::uint8_t low = at + 1 < width ? pixels[at + 1] & 0xF : 0;
    packed[i] = static_cast<std::uint8_t>(high << 4 | low);
  }
  const std::size_t lastCount = CodeStretch(packed, 0, static_cast<std::int32_t>(packed.size()), 2, out);
  if (shortenLast) out[lastCount] -= 1;
  state.outX = coded;
}

}  // namespace Project
