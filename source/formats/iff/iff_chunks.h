#pragma once

#include <cstdint>
#include <span>

#include "abi/types.h"
#include "formats/common/colour_tables.h"
#include "formats/common/host_file_stream.h"

// The chunk structure shared by both IFF layouts: tags, big-endian fields read and written through the host file
// stream, and the padding rules (2-byte alignment in Amiga files, 4-byte in Maya files).
namespace Project {

namespace IffTag {
inline constexpr std::uint32_t kForm = abi::MakeFourCC("FORM");
inline constexpr std::uint32_t kForm4 = abi::MakeFourCC("FOR4");
inline constexpr std::uint32_t kCatalogue = abi::MakeFourCC("CAT ");
inline constexpr std::uint32_t kIlbm = abi::MakeFourCC("ILBM");
inline constexpr std::uint32_t kBitmapHeader = abi::MakeFourCC("BMHD");
inline constexpr std::uint32_t kColourMap = abi::MakeFourCC("CMAP");
inline constexpr std::uint32_t kDestination = abi::MakeFourCC("DEST");
inline constexpr std::uint32_t kBody = abi::MakeFourCC("BODY");
inline constexpr std::uint32_t kImage = abi::MakeFourCC("CIMG");
inline constexpr std::uint32_t kTileHeader = abi::MakeFourCC("TBHD");
inline constexpr std::uint32_t kTileBitmap = abi::MakeFourCC("TBMP");
inline constexpr std::uint32_t kColourTile = abi::MakeFourCC("RGBA");
inline constexpr std::uint32_t kDepthTile = abi::MakeFourCC("ZBUF");
}  // namespace IffTag

enum class IffPlatform : std::uint8_t { Amiga = 0, Maya = 1 };

// A chunk size raised to the platform's alignment, in 64 bits so that no size can wrap.
constexpr std::uint64_t PaddedChunkSize(std::uint32_t size, IffPlatform platform) {
  const std::uint64_t align = platform == IffPlatform::Maya ? 4 : 2;
  return (std::uint64_t{size} + align - 1) / align * align;
}

// Exactly count bytes, or the stream's error (the end of the data counts as kEndOfFile).
FormatResult ReadExactly(HostFileStream& stream, std::span<std::uint8_t> into);
FormatResult ReadU32(HostFileStream& stream, std::uint32_t& value);

FormatResult WriteU32(HostFileStream& stream, std::uint32_t value);
FormatResult WriteU16(HostFileStream& stream, std::uint16_t value);
FormatResult WriteTag(HostFileStream& stream, std::uint32_t tag);
FormatResult WriteZeros(HostFileStream& stream, std::uint64_t count);

}  // namespace Project
