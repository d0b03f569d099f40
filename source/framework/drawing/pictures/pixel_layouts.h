// The pixel layouts of display pixmaps that Cairo cannot draw into, and their exact conversions to and from Cairo's
// 32-bit words (0xAARRGGBB in native byte order, premultiplied). A 16-bit colour pixel is one native 16-bit word:
// bit 15 unused, then 5 bits each of red, green and blue. A 24-bit pixel is the bytes red, green, blue. Grey
// pixels are one 8-bit or one native 16-bit sample.
//
// Widening rounds to the nearest value (5-bit 31 is 255, 16 is 132; 16-bit grey 257 is 1), narrowing likewise
// (8-bit 255 is 5-bit 31, 132 is 16), so that every stored value survives a round trip. Grey from colour takes the
// luminance weights 0.299, 0.587 and 0.114, which keep a grey colour's value. A word that is not opaque is taken as
// drawn over black, as a target without alpha shows it.
#pragma once

#include <cstdint>

namespace Tarvo {

enum class PixelLayout : std::uint8_t { kNone, kWords, kColour16, kColour24, kGrey8, kGrey16 };

// By the image port's colour model (0 colour, 2 grey, anything else colour words) and depth: kWords for the 32-bit
// pixels Cairo draws into directly, kNone where there is no layout.
PixelLayout PixelLayoutFor(std::int32_t colourModel, std::int32_t depth);

// An opaque word for the pixel at the address.
std::uint32_t PixelToWord(PixelLayout layout, const std::uint8_t* pixel);
// Stores the word's colour at the address.
void WordToPixel(PixelLayout layout, std::uint32_t word, std::uint8_t* pixel);

}  // namespace Tarvo
