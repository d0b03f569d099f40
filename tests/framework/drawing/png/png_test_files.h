// Small PNG files built byte by byte, for the cases no encoder writes: odd depths and colour types, damaged
// headers, short data and bad CRCs.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/streams/container.h"

namespace Tarvo::testing {

using Bytes = std::vector<std::uint8_t>;

inline void PutBE32(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

inline void PutChunk(Bytes& out, const char* type, const Bytes& data) {
  PutBE32(out, static_cast<std::uint32_t>(data.size()));
  Bytes body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  PutBE32(out, static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

inline Bytes HeaderData(std::uint32_t width, std::uint32_t height, std::uint8_t depth, std::uint8_t colourType,
                        std::uint8_t interlace = 0) {
  Bytes data;
  PutBE32(data, width);
  PutBE32(data, height);
  data.insert(data.end(), {depth, colourType, 0, 0, interlace});
  return data;
}

inline Bytes Compressed(const Bytes& raw) {
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  Bytes out(size);
  compress(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
  out.resize(size);
  return out;
}

// Signature, IHDR, the extra chunks, one IDAT of the raw (filtered) rows, IEND.
inline Bytes MakePng(const Bytes& header, const Bytes& rawRows,
                     const std::vector<std::pair<std::string, Bytes>>& extra = {}) {
  Bytes out = {137, 80, 78, 71, 13, 10, 26, 10};
  PutChunk(out, "IHDR", header);
  for (const auto& [type, data] : extra) PutChunk(out, type.c_str(), data);
  PutChunk(out, "IDAT", Compressed(rawRows));
  PutChunk(out, "IEND", {});
  return out;
}

inline void Fill(CMemoryContainer& container, const Bytes& bytes) {
  container.SetSize(0);
  if (!bytes.empty()) container.Write(bytes.data(), bytes.size());
  container.SetPosition(0);
}

}  // namespace Tarvo::testing
