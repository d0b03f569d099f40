#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "formats/common/result_codes.h"

// Targa run-length packets: a header byte h, then for h of 128 or more one pixel repeated h - 127 times, else
// h + 1 pixels as they are. Packets may cross the end of a row, so the decoder carries the overflow to the next.
namespace Project {

inline constexpr int kTargaLongestPacket = 128;

// The pixel size as a constant for the sizes Targa has, so that a pixel's bytes move in a load or two, and as a
// number for any other.
template <std::size_t Bytes>
using TargaPixelSize = std::integral_constant<std::size_t, Bytes>;

class TargaRleDecoder {
 public:
  TargaRleDecoder(std::size_t rowBytes, int bytesPerPixel)
      : bytesPerPixel_(static_cast<std::size_t>(bytesPerPixel)),
        rowBytes_(rowBytes),
        carry_((kTargaLongestPacket - 1) * bytesPerPixel_) {}

  // Fills row (rowBytes file bytes) from a source with FormatResult Next(std::uint8_t&) and
  // FormatResult Take(std::span<std::uint8_t>); the source's errors are answered. Packets are decoded straight
  // into the row; only what runs past its end waits in the carry.
  template <class Source>
  FormatResult DecodeRow(Source& in, std::span<std::uint8_t> row) {
    switch (bytesPerPixel_) {
      case 1:
        return DecodePackets(in, row, TargaPixelSize<1>{});
      case 2:
        return DecodePackets(in, row, TargaPixelSize<2>{});
      case 3:
        return DecodePackets(in, row, TargaPixelSize<3>{});
      case 4:
        return DecodePackets(in, row, TargaPixelSize<4>{});
      default:
        return DecodePackets(in, row, bytesPerPixel_);
    }
  }

 private:
  template <class Source, class Size>
  FormatResult DecodePackets(Source& in, std::span<std::uint8_t> row, Size size) {
    std::size_t fill = TakeCarried(row);
    while (fill < rowBytes_) {
      std::uint8_t header = 0;
      if (FormatResult r = in.Next(header); r != kNoError) return r;
      const std::size_t bytes = ((header & 0x7Fu) + 1u) * size;
      // Rows hold whole pixels, so at least one pixel of the packet lands in this row and the carry never
      // overflows.
      const std::size_t inRow = std::min(bytes, rowBytes_ - fill);
      const std::size_t over = bytes - inRow;
      std::uint8_t* at = row.data() + fill;
      if (header >= 0x80) {
        if (FormatResult r = in.Take(std::span(at, size)); r != kNoError) return r;
        for (std::size_t done = size; done < inRow; done += size) std::copy_n(at, size, at + done);
        for (std::size_t done = 0; done < over; done += size) std::copy_n(at, size, carry_.data() + done);
      } else {
        if (FormatResult r = in.Take(std::span(at, inRow)); r != kNoError) return r;
        if (over > 0) {
          if (FormatResult r = in.Take(std::span(carry_.data(), over)); r != kNoError) return r;
        }
      }
      fill += inRow;
      carried_ = over;
    }
    return kNoError;
  }

  // The carried bytes start the row; a carry longer than a row fills it whole and keeps the rest.
  std::size_t TakeCarried(std::span<std::uint8_t> row) {
    const std::size_t taken = std::min(carried_, rowBytes_);
    std::copy_n(carry_.begin(), taken, row.begin());
    std::copy(carry_.begin() + static_cast<std::ptrdiff_t>(taken),
              carry_.begin() + static_cast<std::ptrdiff_t>(carried_), carry_.begin());
    carried_ -= taken;
    return taken;
  }

  std::size_t bytesPerPixel_;
  std::size_t rowBytes_;
  std::vector<std::uint8_t> carry_;
  std::size_t carried_ = 0;
};

// Packs one row of pixels of bytesPerPixel bytes into out (cleared first). A raw stretch stops before two equal
// neighbours, which start a run, and never takes the row's last pixel.
void PackTargaRow(std::span<const std::uint8_t> row, int bytesPerPixel, std::vector<std::uint8_t>& out);

}  // namespace Project
