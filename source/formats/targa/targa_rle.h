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
      : bytesPerPixel_(bytesPerPixel),
        rowBytes_(rowBytes),
        buffer_(rowBytes + (kTargaLongestPacket - 1) * static_cast<std::size_t>(bytesPerPixel)) {}

  // Fills row (rowBytes file bytes) from a source with FormatResult Next(std::uint8_t&) and
  // FormatResult Take(std::span<std::uint8_t>); the source's errors are answered.
  template <class Source>
  FormatResult DecodeRow(Source& in, std::span<std::uint8_t> row) {
    while (fill_ < rowBytes_) {
      std::uint8_t header = 0;
      if (FormatResult r = in.Next(header); r != kNoError) return r;
      const bool run = header >= 0x80;
      const std::size_t pixels = (header & 0x7F) + 1u;
      const std::size_t bytes = pixels * static_cast<std::size_t>(bytesPerPixel_);
      if (fill_ + bytes > buffer_.size()) return kCannotReadFile;
      std::uint8_t* at = buffer_.data() + fill_;
      if (run) {
        if (FormatResult r = in.Take(std::span(at, bytesPerPixel_)); r != kNoError) return r;
        // The pixels already in place are copied on after themselves, doubling the run at each step.
        for (std::size_t done = bytesPerPixel_; done < bytes;) {
          const std::size_t copied = std::min(done, bytes - done);
          std::copy_n(at, copied, at + done);
          done += copied;
        }
      } else {
        if (FormatResult r = in.Take(std::span(at, bytes)); r != kNoError) return r;
      }
      fill_ += bytes;
    }
    std::copy_n(buffer_.begin(), rowBytes_, row.begin());
    std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(rowBytes_),
              buffer_.begin() + static_cast<std::ptrdiff_t>(fill_), buffer_.begin());
    fill_ -= rowBytes_;
    return kNoError;
  }

 private:
  int bytesPerPixel_;
  std::size_t rowBytes_;
  std::vector<std::uint8_t> buffer_;
  std::size_t fill_ = 0;
};

// Packs one row of pixels of bytesPerPixel bytes into out (cleared first). A raw stretch stops before two equal
// neighbours, which start a run, and never takes the row's last pixel.
void PackTargaRow(std::span<const std::uint8_t> row, int bytesPerPixel, std::vector<std::uint8_t>& out);

}  // namespace Project
