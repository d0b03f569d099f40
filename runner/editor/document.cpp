/*
 * Builds, copies and converts planar documents, and reads or writes their samples one at a time.
 * ColourPlanesOf decides how many leading planes count as colour, and both MakeDocument and
 * Document::ColourPlanes rely on it. RecordMode and ModeFromRecord translate between a mode with
 * its depth and the single number that a filter record carries. ExpandToGreyOrRGB rewrites a
 * document in place and changes samples, mode and depth together, so that they keep agreeing.
 */
#include "editor/document.h"

#include "editor/colour_space.h"
#include "editor/row_bands.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace standin {

// Bitmap, grey, indexed and duotone take the default of one plane. Only multichannel looks at
// planeCount, so MakeDocument can pass 0 for the other modes.
int ColourPlanesOf(ImageMode mode, int planeCount) {
  switch (mode) {
    case ImageMode::RGB:
    case ImageMode::HSL:
    case ImageMode::HSB:
    case ImageMode::Lab:
      return 3;
    case ImageMode::CMYK:
      return 4;
    case ImageMode::Multichannel:
      return planeCount;
    default:
      return 1;
  }
}

// Capped by the planes present: an RGB document that holds a single plane answers 1, not 3, so a
// loop over the colours stays inside planes.
int Document::ColourPlanes() const { return std::min(ColourPlanesOf(mode, PlaneCount()), PlaneCount()); }

// Depths 1 and 8 share the mode's own number. A depth above 8 other than 16 is looked up as
// 32-bit, where only RGB and grey have a number.
int RecordMode(ImageMode mode, int depth) {
  if (depth <= 8) return static_cast<int>(mode);
  if (depth == 16) {
    switch (mode) {
      case ImageMode::Grey:
        return 10;
      case ImageMode::RGB:
        return 11;
      case ImageMode::Lab:
        return 12;
      case ImageMode::CMYK:
        return 13;
      case ImageMode::Multichannel:
        return 14;
      default:
        return -1;
    }
  }
  switch (mode) {
    case ImageMode::RGB:
      return 16;
    case ImageMode::Grey:
      return 17;
    default:
      return -1;
  }
}

// The outputs are written only on success: 15, which has no entry, returns false and leaves mode
// and depth as the caller had them.
bool ModeFromRecord(int recordMode, ImageMode& mode, int& depth) {
  struct Entry {
    int record;
    ImageMode mode;
    int depth;
  };
  static constexpr Entry kDeep[] = {
      {10, ImageMode::Grey, 16},         {11, ImageMode::RGB, 16}, {12, ImageMode::Lab, 16}, {13, ImageMode::CMYK, 16},
      {14, ImageMode::Multichannel, 16}, {16, ImageMode::RGB, 32}, {17, ImageMode::Grey, 32}};
  if (recordMode >= 0 && recordMode <= 9) {
    mode = static_cast<ImageMode>(recordMode);
    depth = recordMode == 0 ? 1 : 8;
    return true;
  }
  for (const auto& entry : kDeep) {
    if (entry.record == recordMode) {
      mode = entry.mode;
      depth = entry.depth;
      return true;
    }
  }
  return false;
}

const char* ModeName(ImageMode mode) {
  switch (mode) {
    case ImageMode::Bitmap:
      return "bitmap";
    case ImageMode::Grey:
      return "grey";
    case ImageMode::Indexed:
      return "indexed";
    case ImageMode::RGB:
      return "RGB";
    case ImageMode::CMYK:
      return "CMYK";
    case ImageMode::HSL:
      return "HSL";
    case ImageMode::HSB:
      return "HSB";
    case ImageMode::Multichannel:
      return "multichannel";
    case ImageMode::Duotone:
      return "duotone";
    case ImageMode::Lab:
      return "Lab";
  }
  return "unknown";
}

std::array<uint8_t, 4> ColourInMode(const std::array<uint8_t, 4>& rgb, ImageMode mode) {
  // The weights add up to 1000 and the 500 rounds to nearest: pure red gives (76245 + 500) / 1000
  // = 76.
  const int grey = (rgb[0] * 299 + rgb[1] * 587 + rgb[2] * 114 + 500) / 1000;
  switch (mode) {
    case ImageMode::Grey:
    case ImageMode::Duotone:
    case ImageMode::Bitmap:
    case ImageMode::Multichannel:
      return {uint8_t(grey), 0, 0, 0};
    case ImageMode::CMYK: {
      // The black is what the strongest channel lacks, and each ink is scaled to the range left
      // over. For 200, 100, 50 the key is 55 and the inks are 0, 100 * 255 / 200 = 127 and 150 *
      // 255 / 200 = 191. Pure black has key 255, which would divide by zero, so its inks are set
      // to 0.
      const int key = 255 - std::max({rgb[0], rgb[1], rgb[2]});
      auto ink = [&](int c) { return uint8_t(key == 255 ? 0 : (255 - c - key) * 255 / (255 - key)); };
      return {ink(rgb[0]), ink(rgb[1]), ink(rgb[2]), uint8_t(key)};
    }
    case ImageMode::HSB:
    case ImageMode::HSL: {
      // The conversion works on components 1 to 3 of a four-byte colour, so the channels shift up
      // by one going in and back down coming out.
      std::array<uint8_t, 4> colour = {0, rgb[0], rgb[1], rgb[2]};
      ConvertColours(int32_t(ColourModel::RGB), int32_t(mode == ImageMode::HSB ? ColourModel::HSB : ColourModel::HSL),
                     colour.data(), 1);
      return {colour[1], colour[2], colour[3], 0};
    }
    case ImageMode::Lab: {
      auto linear = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
      };
      const double r = linear(rgb[0]), g = linear(rgb[1]), b = linear(rgb[2]);
      // X and Z are divided by the white point, so white gives f = 1 on all three axes: L = 100 is
      // stored as 255, and a and b as 128.
      const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047, y = 0.2126 * r + 0.7152 * g + 0.0722 * b,
                   z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
      auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
      const double l = 116 * f(y) - 16, a = 500 * (f(x) - f(y)), bb = 200 * (f(y) - f(z));
      auto byte = [](double v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); };
      return {byte(l * 255 / 100), byte(a + 128), byte(bb + 128), 0};
    }
    default:
      return rgb;
  }
}

double Document::Get(int plane, int32_t x, int32_t y) const {
  const uint8_t* sample = At(plane, x, y);
  switch (depth) {
    case 16: {
      uint16_t value;
      std::memcpy(&value, sample, sizeof value);
      return value;
    }
    case 32: {
      float value;
      std::memcpy(&value, sample, sizeof value);
      return value;
    }
    default:
      return *sample;
  }
}

// Integer depths round and then clamp, so 255.6 at depth 8 stores 255 instead of wrapping to 0.
// Floats are stored unclamped, and at depth 1 any non-zero value becomes 1.
void Document::Set(int plane, int32_t x, int32_t y, double value) {
  uint8_t* sample = At(plane, x, y);
  switch (depth) {
    case 16: {
      const auto v = static_cast<uint16_t>(std::clamp(std::lround(value), 0L, 32768L));
      std::memcpy(sample, &v, sizeof v);
      break;
    }
    case 32: {
      const auto v = static_cast<float>(value);
      std::memcpy(sample, &v, sizeof v);
      break;
    }
    case 1:
      *sample = value != 0 ? 1 : 0;
      break;
    default:
      *sample = static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
  }
}

Document CopyOf(const Document& doc) {
  Document copy;
  // Assigning through the base copies every property but no samples, so a field added to
  // DocumentProperties is carried along without a change here.
  static_cast<DocumentProperties&>(copy) = doc;
  copy.planes.resize(doc.planes.size());
  const int64_t rowBytes = int64_t(doc.width) * doc.SampleBytes();
  for (size_t p = 0; p < doc.planes.size(); ++p) {
    const Samples& from = doc.planes[p];
    Samples& to = copy.planes[p] = Samples(from.size());
    if (int64_t(from.size()) != rowBytes * doc.height) {  // not a plane of the document's size: copied as it is
      std::copy(from.begin(), from.end(), to.begin());
      continue;
    }
    ForEachRowBand(doc.height, rowBytes, [&](int32_t first, int32_t end) {
      std::memcpy(to.data() + first * rowBytes, from.data() + first * rowBytes, size_t((end - first) * rowBytes));
    });
  }
  return copy;
}

Document MakeDocument(ImageMode mode, int depth, int32_t width, int32_t height, int extraPlanes) {
  if (width < 1 || height < 1 || width > kMaxDocumentSide || height > kMaxDocumentSide)
    throw std::invalid_argument("document sides must lie in 1.." + std::to_string(kMaxDocumentSide));
  Document doc;
  doc.mode = mode;
  doc.depth = depth;
  doc.width = width;
  doc.height = height;
  // For multichannel, extraPlanes is the whole plane count, with at least one made; elsewhere it
  // adds to the colours. RGB with 2 extra planes has 5, multichannel with 2 has 2.
  const int colours = mode == ImageMode::Multichannel ? std::max(extraPlanes, 1) : ColourPlanesOf(mode, 0);
  const int total = mode == ImageMode::Multichannel ? colours : colours + extraPlanes;
  doc.planes.resize(size_t(total));
  for (auto& plane : doc.planes) plane = Samples(size_t(doc.PlaneBytes()));  // each made, none copied
  if (mode == ImageMode::Indexed) {
    // A grey ramp, so an untouched indexed document expands to grey rather than RGB.
    for (int i = 0; i < 256; ++i) doc.palette[i] = doc.palette[256 + i] = doc.palette[512 + i] = uint8_t(i);
  }
  return doc;
}

namespace {

// A palette whose three tables agree in all 256 entries yields one grey plane, otherwise three.
// The new planes take the place of the index plane at the front, so the planes after it keep their
// order behind the colours.
void ExpandIndexed(Document& doc) {
  const bool grey = [&] {
    for (int i = 0; i < 256; ++i)
      if (doc.palette[i] != doc.palette[256 + i] || doc.palette[i] != doc.palette[512 + i]) return false;
    return true;
  }();
  const int64_t pixels = int64_t(doc.width) * doc.height;
  Samples index = std::move(doc.planes[0]);
  std::vector<Samples> colour(grey ? 1 : 3);
  for (auto& plane : colour) plane = Samples(size_t(pixels));
  for (int64_t i = 0; i < pixels; ++i)
    for (size_t c = 0; c < colour.size(); ++c) colour[c][i] = doc.palette[c * 256 + index[i]];
  doc.planes.erase(doc.planes.begin());
  doc.planes.insert(doc.planes.begin(), colour.begin(), colour.end());
  doc.mode = grey ? ImageMode::Grey : ImageMode::RGB;
}

}  // namespace

// Depth 1 stores 1 for black, so samples flip to 0 for black and 255 for white. Duotone only
// changes its mode, its samples being kept as grey; modes not named here are left alone.
void ExpandToGreyOrRGB(Document& doc) {
  if (doc.mode == ImageMode::Indexed) {
    ExpandIndexed(doc);
  } else if (doc.mode == ImageMode::Bitmap || doc.depth == 1) {
    for (auto& plane : doc.planes)
      for (auto& sample : plane) sample = sample ? 0 : 255;
    doc.mode = ImageMode::Grey;
    doc.depth = 8;
  } else if (doc.mode == ImageMode::Duotone) {
    doc.mode = ImageMode::Grey;
  }
}

}  // namespace standin
