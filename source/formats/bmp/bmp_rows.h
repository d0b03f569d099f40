#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "formats/bmp/bmp_write_plan.h"

// Conversions of one row between the file's pixels and the host's transfer rows, both ways.
namespace Project {

// 1-bit rows whose palette runs light to dark are inverted, so that a set bit always stands for the darker entry.
void InvertBits(std::span<std::uint8_t> row);

// Plain 4-bit rows: each file byte gives two host bytes, high nibble first; grey-ramp files widen nibbles to bytes.
void UnpackNibbles(std::span<const std::uint8_t> fileRow, std::span<std::uint8_t> hostRow, bool widenToGrey);

// 16- and 32-bit pixels through channel masks, to and from host pixels of blue, green, red and a fourth byte.
class BmpChannelDecoder {
 public:
  explicit BmpChannelDecoder(const BmpChannels& channels);
  void DecodeRow(std::span<const std::uint8_t> fileRow, int bytesPerPixel, std::int32_t width,
                 std::span<std::uint8_t> hostRow) const;

 private:
  std::uint8_t Scale(int channel, std::uint32_t pixel) const;
  BmpChannels channels_;
  std::vector<std::uint8_t> tables_[4];  // by channel value, for maxima small enough to tabulate
};

class BmpChannelEncoder {
 public:
  explicit BmpChannelEncoder(const BmpChannels& channels);
  // hostRow holds planes bytes a pixel (3: no alpha, which is then 0).
  void EncodeRow(std::span<const std::uint8_t> hostRow, int planes, int bytesPerPixel, std::int32_t width,
                 std::span<std::uint8_t> fileRow) const;

 private:
  std::uint32_t tables_[4][256];
};

// Indexes at or above paletteCount name dropped entries that repeat a kept colour; they become that entry.
void ReplaceDroppedIndexes(std::span<std::uint8_t> row, const BmpPaletteUse& palette);

// 4-bit rows for writing: greys keep their top nibble; indexes are first limited to the palette.
void PrepareNibbles(std::span<std::uint8_t> row, bool grey, const BmpPaletteUse& palette);
void PackNibbles(std::span<const std::uint8_t> nibbles, std::span<std::uint8_t> fileRow);

}  // namespace Project
