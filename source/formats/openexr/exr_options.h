#pragma once

#include <cstdint>

// The OpenEXR format's options as the document keeps them, in the per-document handle, and the two roles in which
// the options dialog edits them.
namespace Project {

enum class ExrRole : std::uint8_t { Write = 0, Read = 1 };

// Compression as the library numbers it.
enum class ExrCompression : std::int32_t { None = 0, Rle = 1, Zips = 2, Zip = 3, Piz = 4, Pxr24 = 5 };

struct OpenExrFileInfo {
  std::uint8_t alphaAsTransparency;  // reading: a fourth channel is the transparency (else an alpha channel)
  std::int32_t alphaMode;            // writing: 0 none, 1 transparency, 2 alpha channel, 3 and 4 plane 3 or 4
  std::int16_t bitsPerChannel;       // recorded, not used for the pixels
  std::int32_t compression;
};

}  // namespace Project
