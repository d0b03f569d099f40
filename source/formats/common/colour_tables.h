#pragma once

#include <array>
#include <cstdint>

// The host's three 256-entry lookup tables of an indexed image, and four-character codes.
namespace Project {

struct ColourTables {
  std::array<std::uint8_t, 256> red{};
  std::array<std::uint8_t, 256> green{};
  std::array<std::uint8_t, 256> blue{};

  bool IsGrey(int index, std::uint8_t level) const {
    return red[index] == level && green[index] == level && blue[index] == level;
  }
};

// Image modes of the host record.
enum class ImageMode : std::int16_t { Bitmap = 0, Grayscale = 1, Indexed = 2, Rgb = 3, Rgb48 = 11 };

constexpr std::uint32_t FourCC(const char (&code)[5]) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(code[0])) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(code[1])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(code[2])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(code[3]));
}

}  // namespace Project
