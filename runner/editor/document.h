#pragma once
// The stand-in editor's document: planar samples of any mode and depth, with alpha channels, an optional layer
// transparency, a selection mask and paths. Samples are held in the machine's byte order: bytes at depth 8, uint16
// 0..32768 at depth 16, floats at depth 32; depth 1 holds one byte a pixel, 1 = black.

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editor/page_memory.h"

namespace standin {

// The mode numbers of 8-bit documents; the record's mode at other depths is derived (RecordMode).
enum class ImageMode : int16_t {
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
};

constexpr int kMaxDocumentSide = 30000;

struct Rect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  bool Empty() const { return right <= left || bottom <= top; }
  bool operator==(const Rect&) const = default;
};

// Sample memory is zero when made and is touched only where samples are written, so that a document that a file
// merely claims costs nothing until its rows arrive.
using Samples = std::vector<uint8_t, SampleAllocator<uint8_t, Clearing::Zeroed>>;

inline bool operator==(const Samples& a, const std::vector<uint8_t>& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

struct Path {
  std::string name;
  std::string text;  // move, line and curve lines, each ending in CR
};

// Everything of a document but its samples.
struct DocumentProperties {
  ImageMode mode = ImageMode::RGB;
  int depth = 8;
  int32_t width = 0, height = 0;
  bool transparency = false;                      // the plane after the colours is the layer's transparency
  std::optional<std::vector<uint8_t>> selection;  // one byte a pixel, 255 = selected
  std::vector<Path> paths;
  int targetPath = -1;
  double resolution = 72.0;          // pixels per inch
  std::string name;                  // the document name that the editor shows
  std::vector<char> imageResources;  // as a format handed them over
  int32_t matting = 0;               // the transparency matting that a format reported; it changes no sample
  std::map<std::string, std::vector<char>> formatState;  // each format's per-document handle, by format
  std::array<uint8_t, 768> palette{};                    // indexed: 256 red, then green, then blue
  std::array<uint8_t, 4> foreground{0, 0, 0, 0};         // red, green, blue; black
  std::array<uint8_t, 4> background{255, 255, 255, 0};   // white
};

struct Document : DocumentProperties {
  std::vector<Samples> planes;  // colour planes, then the transparency (if any), then alpha channels

  int SampleBytes() const { return depth <= 8 ? 1 : depth / 8; }
  int PlaneCount() const { return static_cast<int>(planes.size()); }
  int64_t PlaneBytes() const { return int64_t(width) * height * SampleBytes(); }
  Rect Bounds() const { return {0, 0, width, height}; }
  int ColourPlanes() const;

  // Reads and writes one sample as a value on the scale of the depth (0..1, 0..255, 0..32768, float).
  double Get(int plane, int32_t x, int32_t y) const;
  void Set(int plane, int32_t x, int32_t y, double value);
  uint8_t* At(int plane, int32_t x, int32_t y) {
    return planes[plane].data() + (int64_t(y) * width + x) * SampleBytes();
  }
  const uint8_t* At(int plane, int32_t x, int32_t y) const {
    return planes[plane].data() + (int64_t(y) * width + x) * SampleBytes();
  }
};

// Colour planes of a mode; multichannel documents count every plane as colour.
int ColourPlanesOf(ImageMode mode, int planeCount);

// The record's mode number: 8-bit modes as they are; 16-bit 10 grey, 11 RGB, 12 Lab, 13 CMYK, 14 multichannel;
// 32-bit 16 RGB, 17 grey. Modes without a deep form answer -1.
int RecordMode(ImageMode mode, int depth);
// The inverse: the 8-bit mode and the depth of a record mode (depth 8 for 0..9).
bool ModeFromRecord(int recordMode, ImageMode& mode, int& depth);

const char* ModeName(ImageMode mode);

// An RGB colour as one byte a plane in a mode: grey as the luminance, CMYK as inks with the black taken out, Lab
// (L over 0..255, a and b about 128), HSB and HSL through the colour conversions; RGB and other modes as given.
std::array<uint8_t, 4> ColourInMode(const std::array<uint8_t, 4>& rgb, ImageMode mode);

// A copy whose planes are copied in bands of rows over threads, so that their pages are faulted in side by side.
Document CopyOf(const Document& doc);

// A blank document; planes are zeroed.
Document MakeDocument(ImageMode mode, int depth, int32_t width, int32_t height, int extraPlanes = 0);

// Conversions used before a filter and by --depth: indexed and bitmap become RGB or grey at depth 8; depth changes
// go through the sRGB curve between integer and float samples.
void ExpandToGreyOrRGB(Document& doc);
void ConvertDepth(Document& doc, int depth);

}  // namespace standin
