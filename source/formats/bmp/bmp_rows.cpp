/*
 * Converts one row at a time between stored and host pixels, with no state carried from one row to
 * the next. The channel decoder and encoder do most of their scaling when they are built and then
 * look values up, so one object should serve a whole image. Loops that copy between two rows stop
 * at the shorter one, so a short row is not overrun.
 */
#include "formats/bmp/bmp_rows.h"

#include <algorithm>

namespace Project {
namespace {

constexpr std::uint32_t kLargestTabulatedMaximum = 65535;
constexpr int kBlue = 2, kGreen = 1, kRed = 0, kAlpha = 3;  // channel order of masks, shifts and maxima
constexpr int kHostByteOfChannel[4] = {2, 1, 0, 3};         // host pixels hold blue, green, red, fourth

// Rounds to the nearest: 16 out of 31 gives (15 + 4080) / 31 = 132. The maximum must not be 0.
std::uint8_t ScaleToByte(std::uint64_t value, std::uint64_t maximum) {
  return static_cast<std::uint8_t>((maximum / 2 + value * 255) / maximum);
}

std::uint32_t ReadPixel(const std::uint8_t* at, int bytesPerPixel) {
  std::uint32_t pixel = std::uint32_t{at[0]} | std::uint32_t{at[1]} << 8;
  if (bytesPerPixel == 4) pixel |= std::uint32_t{at[2]} << 16 | std::uint32_t{at[3]} << 24;
  return pixel;
}

}  // namespace

void InvertBits(std::span<std::uint8_t> row) {
  for (auto& byte : row) byte = static_cast<std::uint8_t>(~byte);
}

void UnpackNibbles(std::span<const std::uint8_t> fileRow, std::span<std::uint8_t> hostRow, bool widenToGrey) {
  const std::size_t pairs = std::min(hostRow.size() / 2, fileRow.size());
  // 17 repeats the nibble in both halves, so 0xA becomes 0xAA and 15 reaches 255. Palette indexes
  // must keep their value, hence the 1.
  const int scale = widenToGrey ? 17 : 1;
  for (std::size_t i = 0; i < pairs; ++i) {
    hostRow[2 * i] = static_cast<std::uint8_t>((fileRow[i] >> 4) * scale);
    hostRow[2 * i + 1] = static_cast<std::uint8_t>((fileRow[i] & 0xF) * scale);
  }
}

BmpChannelDecoder::BmpChannelDecoder(const BmpChannels& channels) : channels_(channels) {
  for (int c = 0; c < 4; ++c) {
    // A maximum of 1 avoids a division by zero, and a channel whose mask is 0 still scales to 0.
    if (channels_.maxima[c] == 0) channels_.maxima[c] = 1;
    const std::uint32_t maximum = channels_.maxima[c];
    // A wide mask would need a huge table, so Scale computes such channels pixel by pixel and
    // knows them by the empty table.
    if (maximum > kLargestTabulatedMaximum) continue;
    tables_[c].resize(maximum + 1);
    for (std::uint32_t v = 0; v <= maximum; ++v) tables_[c][v] = ScaleToByte(v, maximum);
  }
}

std::uint8_t BmpChannelDecoder::Scale(int channel, std::uint32_t pixel) const {
  const std::uint32_t value = (pixel & channels_.masks[channel]) >> channels_.shifts[channel];
  if (!tables_[channel].empty()) return tables_[channel][value];
  return ScaleToByte(value, channels_.maxima[channel]);
}

void BmpChannelDecoder::DecodeRow(std::span<const std::uint8_t> fileRow, int bytesPerPixel, std::int32_t width,
                                  std::span<std::uint8_t> hostRow) const {
  const auto pixels =
      std::min<std::size_t>({static_cast<std::size_t>(width), fileRow.size() / bytesPerPixel, hostRow.size() / 4});
  for (std::size_t i = 0; i < pixels; ++i) {
    const std::uint32_t pixel = ReadPixel(fileRow.data() + i * bytesPerPixel, bytesPerPixel);
    std::uint8_t* out = hostRow.data() + 4 * i;
    for (int c = 0; c < 4; ++c) out[kHostByteOfChannel[c]] = Scale(c, pixel);
  }
}

BmpChannelEncoder::BmpChannelEncoder(const BmpChannels& channels) {
  for (int c = 0; c < 4; ++c) {
    const std::uint64_t maximum = channels.maxima[c];
    for (std::uint64_t v = 0; v < 256; ++v) {
      // Rounds 128 for a maximum of 31 to (3968 + 127) / 255 = 16. Entries are stored already
      // shifted and masked, so a pixel is just the OR of its channels.
      const std::uint64_t value = (v * maximum + 127) / 255;
      tables_[c][v] = static_cast<std::uint32_t>((value << channels.shifts[c]) & channels.masks[c]);
    }
  }
}

void BmpChannelEncoder::EncodeRow(std::span<const std::uint8_t> hostRow, int planes, int bytesPerPixel,
                                  std::int32_t width, std::span<std::uint8_t> fileRow) const {
  const auto pixels =
      std::min<std::size_t>({static_cast<std::size_t>(width), hostRow.size() / planes, fileRow.size() / bytesPerPixel});
  std::fill(fileRow.begin(), fileRow.end(), std::uint8_t{0});
  for (std::size_t i = 0; i < pixels; ++i) {
    const std::uint8_t* in = hostRow.data() + i * planes;
    std::uint32_t pixel = tables_[kRed][in[kHostByteOfChannel[kRed]]] |
                          tables_[kGreen][in[kHostByteOfChannel[kGreen]]] |
                          tables_[kBlue][in[kHostByteOfChannel[kBlue]]];
    if (planes >= 4) pixel |= tables_[kAlpha][in[kHostByteOfChannel[kAlpha]]];
    std::uint8_t* out = fileRow.data() + i * bytesPerPixel;
    for (int b = 0; b < bytesPerPixel; ++b) out[b] = static_cast<std::uint8_t>(pixel >> (8 * b));
  }
}

void ReplaceDroppedIndexes(std::span<std::uint8_t> row, const BmpPaletteUse& palette) {
  // A count of 0 means that no palette was planned, and at 256 no index can be out of range.
  if (palette.paletteCount <= 0 || palette.paletteCount >= 256) return;
  for (auto& index : row) {
    if (index >= palette.paletteCount) index = palette.replacementIndex;
  }
}

void PrepareNibbles(std::span<std::uint8_t> row, bool grey, const BmpPaletteUse& palette) {
  if (grey) {
    for (auto& value : row) value = static_cast<std::uint8_t>(value >> 4);
    return;
  }
  // Must precede the mask: a dropped index 20 would otherwise turn into 4, an unrelated entry.
  ReplaceDroppedIndexes(row, palette);
  for (auto& value : row) value &= 0xF;
}

void PackNibbles(std::span<const std::uint8_t> nibbles, std::span<std::uint8_t> fileRow) {
  // The nibbles are ORed in, so old bytes must go first. This also zeroes the padding and the
  // unused half after an odd count: 1, 2, 3 gives 0x12, 0x30.
  std::fill(fileRow.begin(), fileRow.end(), std::uint8_t{0});
  for (std::size_t i = 0; i < nibbles.size() && i / 2 < fileRow.size(); ++i) {
    fileRow[i / 2] |= static_cast<std::uint8_t>(i % 2 == 0 ? (nibbles[i] & 0xF) << 4 : nibbles[i] & 0xF);
  }
}

}  // namespace Project
