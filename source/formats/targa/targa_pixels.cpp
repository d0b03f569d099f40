/*
 * Converts single rows of pixels, from the file's form to the host's when reading and back when
 * writing. ConvertTargaRowForHost picks a conversion by pixel depth and runs it through the
 * ConvertPixels template, which also does the mirroring. The writing functions start from
 * plane-after-plane rows, except for indexes, which are just complemented. No state is kept, so
 * rows can be converted in any order.
 */
#include "formats/targa/targa_pixels.h"

#include <algorithm>

#include "formats/targa/targa_header.h"

namespace Project {

int TargaHostBytesPerPixel(int pixelDepth) { return pixelDepth == 16 ? 3 : pixelDepth / 8; }

namespace {

// One pass over the row for one kind of pixel: InBytes file bytes become OutBytes host bytes through convert.
template <int InBytes, int OutBytes, class Convert>
void ConvertPixels(std::span<const std::uint8_t> fileRow, bool rightToLeft, std::span<std::uint8_t> hostRow,
                   Convert convert) {
  // Counts only pixels that fit whole in both rows, so neither is overrun and a partial pixel at
  // the end is dropped.
  const std::size_t pixels = std::min(fileRow.size() / InBytes, hostRow.size() / OutBytes);
  for (std::size_t i = 0; i < pixels; ++i) {
    // Mirroring is by whole pixels within the converted count: of 4 pixels, the first lands at 3,
    // and the bytes inside a pixel keep their order.
    convert(fileRow.data() + i * InBytes, hostRow.data() + (rightToLeft ? pixels - 1 - i : i) * OutBytes);
  }
}

template <int Bytes>
void CopyPixels(std::span<const std::uint8_t> fileRow, bool rightToLeft, std::span<std::uint8_t> hostRow) {
  ConvertPixels<Bytes, Bytes>(fileRow, rightToLeft, hostRow,
                              [](const std::uint8_t* in, std::uint8_t* out) { std::copy_n(in, Bytes, out); });
}

}  // namespace

void ConvertTargaRowForHost(std::span<const std::uint8_t> fileRow, int pixelDepth, bool indexed, bool rightToLeft,
                            std::span<std::uint8_t> hostRow) {
  switch (pixelDepth) {
    case 8:
      if (indexed) {
        ConvertPixels<1, 1>(fileRow, rightToLeft, hostRow, [](const std::uint8_t* in, std::uint8_t* out) {
          out[0] = static_cast<std::uint8_t>(255 - in[0]);
        });
      } else {
        CopyPixels<1>(fileRow, rightToLeft, hostRow);
      }
      break;
    case 16:
      ConvertPixels<2, 3>(fileRow, rightToLeft, hostRow, [](const std::uint8_t* in, std::uint8_t* out) {
        const unsigned low = in[0];
        const unsigned high = in[1];
        out[0] = WidenFiveBits((high >> 2) & 0x1F);
        out[1] = WidenFiveBits((high & 3) << 3 | low >> 5);
        out[2] = WidenFiveBits(low & 0x1F);
      });
      break;
    case 24:
      CopyPixels<3>(fileRow, rightToLeft, hostRow);
      break;
    case 32:
      CopyPixels<4>(fileRow, rightToLeft, hostRow);
      break;
    // Any other depth leaves the host row unchanged.
    default:
      break;
  }
}

// Complementing twice restores the index, so this undoes the step made on reading: 0 becomes 255
// and back. The shorter row sets the length.
void ComplementIndexes(std::span<const std::uint8_t> hostRow, std::span<std::uint8_t> fileRow) {
  for (std::size_t i = 0; i < std::min(hostRow.size(), fileRow.size()); ++i) {
    fileRow[i] = static_cast<std::uint8_t>(255 - hostRow[i]);
  }
}

// The host row must hold 3 bytes a column and the file row 4. Two columns R0 R1 G0 G1 B0 B1 become
// B0 G0 R0 255 B1 G1 R1 255.
void PlanarToBgra(std::span<const std::uint8_t> hostRow, std::int32_t columns, std::span<std::uint8_t> fileRow) {
  const auto n = static_cast<std::size_t>(columns);
  for (std::size_t i = 0; i < n; ++i) {
    fileRow[4 * i] = hostRow[2 * n + i];
    fileRow[4 * i + 1] = hostRow[n + i];
    fileRow[4 * i + 2] = hostRow[i];
    fileRow[4 * i + 3] = 255;
  }
}

void PlanarTo555(std::span<const std::uint8_t> hostRow, std::int32_t columns, std::span<std::uint8_t> fileRow) {
  const auto n = static_cast<std::size_t>(columns);
  for (std::size_t i = 0; i < n; ++i) {
    // Dropping the low three bits leaves 0 to 31 in each channel. Red 255, green 128, blue 8
    // become 31, 16, 1 and are stored as bytes 1 and 126; the top bit of the pair stays 0.
    const unsigned red = hostRow[i] / 8;
    const unsigned green = hostRow[n + i] / 8;
    const unsigned blue = hostRow[2 * n + i] / 8;
    fileRow[2 * i] = static_cast<std::uint8_t>(blue + (green % 8) * 32);
    fileRow[2 * i + 1] = static_cast<std::uint8_t>(green / 8 + red * 4);
  }
}

}  // namespace Project
