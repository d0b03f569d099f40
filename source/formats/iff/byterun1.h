#pragma once

#include <cstdint>
#include <span>

// ByteRun1, the run-length code of ILBM plane rows. A header byte h read as signed: 0 to 127 copies the next h + 1
// bytes, -127 to -1 repeats the next byte 1 - h times, and -128 repeats it 129 times. The packer writes runs of at
// most 128, which every reader takes the same way.
namespace Project {

// Packs one plane row into out (room for row.size() + row.size() / 128 + 1 bytes); answers the bytes written.
std::size_t PackByteRun1(std::span<const std::uint8_t> row, std::uint8_t* out);

struct ByteRun1Decoded {
  std::size_t consumed;  // packed bytes used
  bool complete;         // the output was filled before the input ran out
};

// Decodes packets until out is full; a packet's count is cut to the bytes still missing.
ByteRun1Decoded UnpackByteRun1(std::span<const std::uint8_t> in, std::span<std::uint8_t> out);

}  // namespace Project
