// The displacement map file: the header of the host's native document format, and the image data of its first one
// or two channels, raw or run-length coded. Every read is checked: a short read is a failed read.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/files/file_port.h"

namespace Project {

struct MapHeader {
  std::int16_t channels = 0;
  std::int32_t rows = 0;
  std::int32_t columns = 0;
  bool compressed = false;
};

// 0 with the header read and the port left at the image data, a negative host result, or an alert code
// (16009 to 16011) that the caller shows.
std::int16_t ReadMapHeader(Tarvo::CFilePort& port, MapHeader& header);

// Reads `used` channels of rows x columns bytes into data (which holds at least that); false on a read or format
// error.
bool ReadMapData(Tarvo::CFilePort& port, const MapHeader& header, std::int16_t used, std::vector<std::uint8_t>& data);

// One run-length coded row: a header byte h, then h + 1 literal bytes (0..127) or one byte repeated 1 - h times
// (-127..-1); -128 and a run past the row are errors. Answers the bytes of `coded` used, or -1.
std::int64_t DecodeMapRow(const std::uint8_t* coded, std::int64_t codedLength, std::uint8_t* row, std::int64_t columns);

}  // namespace Project
