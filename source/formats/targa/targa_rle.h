#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "formats/common/result_codes.h"

// Targa run-length packets: a header byte h, then for h of 128 or more one pixel repeated h - 127 times, else
// h + 1 pixels as they are. Packets may cross the end of a row, so the decoder carries the overflow to the next.
namespace Project {

inline constexpr int kTargaLongestPacket = 128;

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
    std::size_t fill = TakeCarried(row);
    while (fill < rowBytes_) {
      std::uint8_t header = 0;
      if (FormatResult r = in.Next(header); r != kNoError) return r;
      const std::size_t bytes = ((header & 0x7Fu) + 1u) * bytesPerPixel_;
      // Rows hold whole pixels, so at least one pixel of the packet lands in this row and the carry never
      // overflows.
      const std::size_t inRow = std::min(bytes, rowBytes_ - fill);
      const std::size_t over = bytes - inRow;
      std::uint8_t* at = row.data() + fill;
      if (header >= 0x80) {
        if (FormatResult r = in.Take(std::span(at, bytesPerPixel_)); r != kNoError) return r;
        Repeat(at, inRow);
        for (std::size_t i = 0; i < over; ++i) carry_[i] = at[i % bytesPerPixel_];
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

 private:
  // The carried bytes start the row; a carry longer than a row fills it whole and keeps the rest.
  std::size_t TakeCarried(std::span<std::uint8_t> row) {
    const std::size_t taken = std::min(carried_, rowBytes_);
    std::copy_n(carry_.begin(), taken, row.begin());
    std::copy(carry_.begin() + static_cast<std::ptrdiff_t>(taken),
              carry_.begin() + static_cast<std::ptrdiff_t>(carried_), carry_.begin());
    carried_ -= taken;
    return taken;
  }

  // The pixel at the start of a run is copied on after itself until the run's bytes are filled, doubling the
  // stretch at each step.
  void Repeat(std::uint8_t* at, std::size_t bytes) const {
    for (std::size_t done = bytesPerPixel_; done < bytes;) {
      const std::size_t copied = std::min(done, bytes - done);
      std::copy_n(at, copied, at + done);
      done += copied;
    }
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
