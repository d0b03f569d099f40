// A shared 256 x 256 table of 8-bit products, entry [a][b] = (a x b + 127) / 255, for blending 8-bit samples with
// an 8-bit alpha without dividing. Made on first request and ended with the plug-in object's services.
#pragma once

#include <array>
#include <cstdint>

namespace Tarvo {

class CBlendTable {
 public:
  inline static constexpr int kSide = 256;

  // The table's 65536 entries; null when there is none and `create` is false.
  static const std::uint8_t* Get(bool create);
  // Rebuilds an existing table.
  static void Recreate();

  CBlendTable();

 private:
  std::array<std::uint8_t, kSide * kSide> entries_;
};

void BuildBlendTable(std::uint8_t* entries);

}  // namespace Tarvo
