// The editor's image modes, as the filter, format and export records and the document information carry them
// (16-bit), and the values that the editor's play mode and edge modes take.
#pragma once

#include <cstdint>

namespace lumenvale_abi {

// Modes 0 to 9 have 8-bit samples (0 bitmap has 1-bit ones), 10 to 14 16-bit samples (0..32768), 16 and 17 32-bit
// floats. The stand-in editor takes 5 for HSB and 6 for HSL.
enum class ImageMode : std::int16_t {
  Bitmap = 0,
  Grey = 1,
  Indexed = 2,
  RGB = 3,
  CMYK = 4,
  HSB = 5,
  HSL = 6,
  Multichannel = 7,
  Duotone = 8,
  Lab = 9,
  Grey16 = 10,
  RGB16 = 11,
  Lab16 = 12,
  CMYK16 = 13,
  Multichannel16 = 14,
  Unnamed15 = 15,  // one plane
  RGB32 = 16,
  Grey32 = 17,
};

// The largest 16-bit sample of the editor.
inline constexpr std::int32_t kMaxSample16 = 32768;

// What the edge fields (input, output and mask) of the filter record ask for beyond the image.
enum class EdgeMode : std::int16_t {
  Replicate = -1,  // deliver the whole request, repeating edge pixels
  None = -2,       // deliver only pixels inside the image
};

// The play mode of the descriptor parameters.
enum class PlayMode : std::int16_t {
  ShowDialog = 1,
  Silent = 2,  // any other value runs without the dialog too
};

}  // namespace lumenvale_abi
