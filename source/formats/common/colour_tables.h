#pragma once

#include <array>
#include <cstdint>

// The host's three 256-entry lookup tables of an indexed image.
namespace Project {

struct ColourTables {
  std::array<std::uint8_t, 256> red{};
  std::array<std::uint8_t, 256> green{};
  std::array<std::uint8_t, 256> blue{};

  bool IsGrey(int index, std::uint8_t level) const {
    return red[index] == level && green[index] == level && blue[index] == level;
  }
};

}  // namespace Project
