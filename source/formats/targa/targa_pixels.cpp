#include "formats/targa/targa_pixels.h"

#include <algorithm>

#include "formats/targa/targa_header.h"

namespace Project {

int TargaHostBytesPerPixel(int pixelDepth) { return pixelDepth == 16 ? 3 : pixelDepth / 8; }

void ConvertTargaRowForHost(std::span<const std::uint8_t> fileRow, int pixelDepth, bool indexed, bool rightToLeft,
                            std::span<std::uint8_t> hostRow) {
  const int inBytes = pixelDepth / 8;
  const int outBytes = TargaHostBytesPerPixel(pixelDepth);
  const std::size_t pixels = std::min(fileRow.size() / inBytes, hostRow.size() / outBytes);
  for (std::size_t i = 0; i < pixels; ++i) {
    const std::uint8_t* in = fileRow.data() + i * inBytes;
    std::uint8_t* out = hostRow.data() + (rightToLeft ? pixels - 1 - i : i) * outBytes;
    switch (pixelDepth) {
      case 8:
        out[0] = indexed ? static_cast<std::uint8_t>(255 - in[0]) : in[0];
        break;
      case 16: {
        const unsigned low = in[0];
        const unsigned high = in[1];
        out[0] = WidenFiveBits((high >> 2) & 0x1F);
        out[1] = WidenFiveBits((high & 3) << 3 | low >> 5);
        out[2] = WidenFiveBits(low & 0x1F);
        break;
      }
      default:
        std::copy_n(in, inBytes, out);
        break;
    }
  }
}

void ComplementIndexes(std::span<const std::uint8_t> hostRow, std::span<std::uint8_t> fileRow) {
  for (std::size_t i = 0; i < std::min(hostRow.size(), fileRow.size()); ++i) {
    fileRow[i] = static_cast<std::uint8_t>(255 - hostRow[i]);
  }
}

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
    const unsigned red = hostRow[i] / 8;
    const unsigned green = hostRow[n + i] / 8;
    const unsigned blue = hostRow[2 * n + i] / 8;
    fileRow[2 * i] = static_cast<std::uint8_t>(blue + (green % 8) * 32);
    fileRow[2 * i + 1] = static_cast<std::uint8_t>(green / 8 + red * 4);
  }
}

}  // namespace Project
