#include "editor/display_pixels.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

#include "abi/image_mode.h"
#include "abi/results.h"
#include "editor/call_context.h"
#include "editor/colour_space.h"
#include "editor/host.h"
#include "editor/interpolation_pool.h"

namespace standin {
namespace {

constexpr int kChequerSquare = 8;
constexpr uint8_t kChequerLight = 255, kChequerDark = 204;
constexpr int kOldestMapVersion = 1;
constexpr int kMasksFromVersion = 2;
constexpr int kDepthFromVersion = 3;
constexpr int64_t kPixelsPerShare = 1 << 14;
constexpr int kMostThreads = 8;

using Rgb = std::array<double, 3>;  // 0..1

// Linear light (0..1, clamped) to the sRGB curve.
double Gamma(double v) {
  v = std::clamp(v, 0.0, 1.0);
  return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}

// One sample as 0..1 on the screen, whatever the depth. Floats hold linear light (the depth change takes them
// through the sRGB curve), so they are shown through the curve back, as their 8-bit conversion would look.
double Unit(const uint8_t* at, int bits) {
  switch (bits) {
    case 16: {
      uint16_t v;
      std::memcpy(&v, at, 2);
      return std::min(v / 32768.0, 1.0);
    }
    case 32: {
      float v;
      std::memcpy(&v, at, 4);
      return std::isfinite(v) ? Gamma(v) : 0.0;
    }
    default:
      return *at / 255.0;
  }
}

double LabToLinear(double t) { return t > 6.0 / 29 ? t * t * t : 3 * (6.0 / 29) * (6.0 / 29) * (t - 4.0 / 29); }

// The 8-bit kin of a mode decides how its planes read as a colour.
Rgb ToRgb(int mode, const double* p, int planes) {
  auto at = [&](int i) { return i < planes ? p[i] : 0.0; };
  switch (mode) {
    case int(abi::ImageMode::RGB):
    case int(abi::ImageMode::RGB16):
    case int(abi::ImageMode::RGB32):
      return {at(0), at(1), at(2)};
    case int(abi::ImageMode::CMYK):
    case int(abi::ImageMode::CMYK16): {
      const double k = 1 - at(3);
      return {(1 - at(0)) * k, (1 - at(1)) * k, (1 - at(2)) * k};
    }
    case int(abi::ImageMode::HSB):
    case int(abi::ImageMode::HSL): {
      auto byte = [](double unit) { return uint8_t(std::clamp(std::floor(unit * 255 + 0.5), 0.0, 255.0)); };
      std::array<uint8_t, 4> colour = {0, byte(at(0)), byte(at(1)), byte(at(2))};
      const auto model = mode == int(abi::ImageMode::HSB) ? ColourModel::HSB : ColourModel::HSL;
      ConvertColours(int32_t(model), int32_t(ColourModel::RGB), colour.data(), 1);
      return {colour[1] / 255.0, colour[2] / 255.0, colour[3] / 255.0};
    }
    case int(abi::ImageMode::Lab):
    case int(abi::ImageMode::Lab16): {
      const double l = at(0) * 100, a = at(1) * 255 - 128, b = at(2) * 255 - 128;
      const double fy = (l + 16) / 116, fx = fy + a / 500, fz = fy - b / 200;
      const double x = 0.95047 * LabToLinear(fx), y = LabToLinear(fy), z = 1.08883 * LabToLinear(fz);
      return {Gamma(3.2406 * x - 1.5372 * y - 0.4986 * z), Gamma(-0.9689 * x + 1.8758 * y + 0.0415 * z),
              Gamma(0.0557 * x - 0.2040 * y + 1.0570 * z)};
    }
    case int(abi::ImageMode::Bitmap):
      return {1 - at(0), 1 - at(0), 1 - at(0)};
    default:
      return {at(0), at(0), at(0)};
  }
}

int ColourPlanes(int mode) {
  switch (mode) {
    case int(abi::ImageMode::CMYK):
    case int(abi::ImageMode::CMYK16):
      return 4;
    case int(abi::ImageMode::RGB):
    case int(abi::ImageMode::RGB16):
    case int(abi::ImageMode::RGB32):
    case int(abi::ImageMode::HSB):
    case int(abi::ImageMode::HSL):
    case int(abi::ImageMode::Lab):
    case int(abi::ImageMode::Lab16):
      return 3;
    default:
      return 1;
  }
}

double Opacity(const abi::PixelMask* masks, int64_t column, int64_t row) {
  double opacity = 1;
  for (const abi::PixelMask* mask = masks; mask; mask = mask->next) {
    if (!mask->maskData) continue;
    const uint8_t m = static_cast<const uint8_t*>(mask->maskData)[row * mask->rowBytes + column * mask->columnBytes];
    opacity *= (mask->maskDescription == int32_t(abi::MaskDescription::Inverted) ? 255 - m : m) / 255.0;
  }
  return opacity;
}

uint32_t ScreenByte(double unit) { return uint32_t(std::clamp(std::floor(unit * 255 + 0.5), 0.0, 255.0)); }

// Modes whose planes are the screen's red, green and blue as they stand, or one grey plane shown on all three.
bool ShowsSamplesDirectly(int mode) {
  switch (mode) {
    case int(abi::ImageMode::CMYK):
    case int(abi::ImageMode::CMYK16):
    case int(abi::ImageMode::HSB):
    case int(abi::ImageMode::HSL):
    case int(abi::ImageMode::Lab):
    case int(abi::ImageMode::Lab16):
    case int(abi::ImageMode::Bitmap):
      return false;
    default:
      return true;
  }
}

// The screen byte of every 8- and 16-bit sample, worked out once by the arithmetic that any other sample takes.
template <int kBits>
const std::vector<uint8_t>& ScreenBytes() {
  static const std::vector<uint8_t> table = [] {
    std::vector<uint8_t> bytes(size_t(1) << kBits);
    for (size_t v = 0; v < bytes.size(); ++v) {
      const auto sample = static_cast<std::conditional_t<kBits == 8, uint8_t, uint16_t>>(v);
      bytes[v] = uint8_t(ScreenByte(Unit(reinterpret_cast<const uint8_t*>(&sample), kBits)));
    }
    return bytes;
  }();
  return table;
}

// The surface a map is drawn into before it goes to the window, kept from one call to the next: a preview shows
// the same size at every step, and a new surface would have its memory mapped and cleared each time.
class KeptSurface {
 public:
  KeptSurface() = default;
  KeptSurface(const KeptSurface&) = delete;
  KeptSurface& operator=(const KeptSurface&) = delete;
  ~KeptSurface() { Drop(); }

  // Null when no surface of that size can be had.
  cairo_surface_t* Sized(int width, int height) {
    if (surface_ && cairo_image_surface_get_width(surface_) == width &&
        cairo_image_surface_get_height(surface_) == height)
      return surface_;
    Drop();
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) Drop();
    return surface_;
  }

 private:
  void Drop() {
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = nullptr;
  }

  cairo_surface_t* surface_ = nullptr;
};

// The part of the map to draw and the surface rows it goes to.
struct Drawing {
  const abi::PixelMap* map;
  int32_t top, left, width, height;  // in the map's coordinates
  uint8_t* pixels;
  int stride;
};

const uint8_t* PixelAt(const Drawing& drawing, int x, int y) {
  const abi::PixelMap& map = *drawing.map;
  const int64_t row = y + drawing.top - map.bounds.top, column = x + drawing.left - map.bounds.left;
  return static_cast<const uint8_t*>(map.baseAddress) + row * map.rowBytes + column * map.columnBytes;
}

// Draws the rows over the editor's row threads, a large drawing in shares of rows. Each pixel is worked out on
// its own, so the split never shows.
template <class DrawRow>
void ForEachRow(const Drawing& drawing, DrawRow drawRow) {
  const int64_t pixels = int64_t(drawing.width) * drawing.height;
  const int shares = int(std::clamp<int64_t>(pixels / kPixelsPerShare, 1, drawing.height));
  interpolation::RowPool::Shared().Run(drawing.height, shares, std::min(shares, kMostThreads),
                                       [&](int64_t first, int64_t end) {
                                         for (int64_t y = first; y < end; ++y) drawRow(int(y));
                                       });
}

// Without masks and in a mode shown as it stands, each sample becomes its screen byte alone.
template <class ToByte>
void DrawSamples(const Drawing& drawing, int planes, ToByte toByte) {
  const int64_t planeBytes = drawing.map->planeBytes, columnBytes = drawing.map->columnBytes;
  const int64_t green = planes == 3 ? planeBytes : 0, blue = planes == 3 ? 2 * planeBytes : 0;
  ForEachRow(drawing, [&](int y) {
    auto* out = reinterpret_cast<uint32_t*>(drawing.pixels + int64_t(y) * drawing.stride);
    const uint8_t* pixel = PixelAt(drawing, 0, y);
    for (int x = 0; x < drawing.width; ++x, pixel += columnBytes)
      out[x] = toByte(pixel) << 16 | toByte(pixel + green) << 8 | toByte(pixel + blue);
  });
}

void DrawDirectly(const Drawing& drawing, int planes, int bits) {
  switch (bits) {
    case 8: {
      const uint8_t* bytes = ScreenBytes<8>().data();
      DrawSamples(drawing, planes, [bytes](const uint8_t* at) { return uint32_t(bytes[*at]); });
      break;
    }
    case 16: {
      const uint8_t* bytes = ScreenBytes<16>().data();
      DrawSamples(drawing, planes, [bytes](const uint8_t* at) {
        uint16_t v;
        std::memcpy(&v, at, 2);
        return uint32_t(bytes[v]);
      });
      break;
    }
    default:
      DrawSamples(drawing, planes, [](const uint8_t* at) { return ScreenByte(Unit(at, 32)); });
      break;
  }
}

// Every other mode goes through its colour, and masks blend it over the chequerboard.
void DrawColours(const Drawing& drawing, int planes, int bits, const abi::PixelMask* masks) {
  const abi::PixelMap& map = *drawing.map;
  ForEachRow(drawing, [&](int y) {
    double samples[4];
    auto* out = reinterpret_cast<uint32_t*>(drawing.pixels + int64_t(y) * drawing.stride);
    const int64_t row = y + drawing.top - map.bounds.top;
    for (int x = 0; x < drawing.width; ++x) {
      const int64_t column = x + drawing.left - map.bounds.left;
      const uint8_t* pixel = PixelAt(drawing, x, y);
      for (int p = 0; p < planes; ++p) samples[p] = Unit(pixel + int64_t(p) * map.planeBytes, bits);
      Rgb rgb = ToRgb(map.imageMode, samples, planes);
      if (masks) {
        const double opacity = Opacity(masks, column, row);
        const bool light = ((x + drawing.left) / kChequerSquare + (y + drawing.top) / kChequerSquare) % 2 == 0;
        const double back = (light ? kChequerLight : kChequerDark) / 255.0;
        for (double& c : rgb) c = c * opacity + back * (1 - opacity);
      }
      out[x] = ScreenByte(rgb[0]) << 16 | ScreenByte(rgb[1]) << 8 | ScreenByte(rgb[2]);
    }
  });
}

extern "C" abi::HostResult DisplayPixels(const abi::PixelMap* map, const abi::Rect32* source, abi::Point32 destination,
                                         void* platformContext) {
  if (!map || !source || !platformContext || !map->baseAddress || map->version < kOldestMapVersion)
    return abi::kParameterError;
  // Like every service, the display procedure fails when the nth-call switch says so: nothing reaches the window.
  if (Host* host = CurrentCall().host; host != nullptr && host->ServiceFails()) return abi::kOutOfMemory;
  if (Host* host = CurrentCall().host; host != nullptr && host->onDisplay) host->onDisplay(*map, *source);
  const int bits = map->version >= kDepthFromVersion ? map->bitsPerSample : 8;
  if (bits != 8 && bits != 16 && bits != 32) return abi::kParameterError;
  const abi::PixelMask* masks = map->version >= kMasksFromVersion ? map->masks : nullptr;
  const int32_t top = std::max(source->top, map->bounds.top), left = std::max(source->left, map->bounds.left);
  const int32_t bottom = std::min(source->bottom, map->bounds.bottom);
  const int32_t right = std::min(source->right, map->bounds.right);
  if (bottom <= top || right <= left) return abi::kNoError;

  const int width = right - left, height = bottom - top;
  thread_local KeptSurface kept;
  cairo_surface_t* surface = kept.Sized(width, height);
  if (!surface) return abi::kOutOfMemory;
  cairo_surface_flush(surface);
  const int planes = ColourPlanes(map->imageMode);
  const Drawing drawing{
      map, top, left, width, height, cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface)};
  if (!masks && ShowsSamplesDirectly(map->imageMode)) {
    DrawDirectly(drawing, planes, bits);
  } else {
    DrawColours(drawing, planes, bits, masks);
  }
  cairo_surface_mark_dirty(surface);
  auto* cr = static_cast<cairo_t*>(platformContext);
  cairo_save(cr);
  cairo_set_source_surface(cr, surface, destination.h, destination.v);
  cairo_rectangle(cr, destination.h, destination.v, width, height);
  cairo_fill(cr);
  cairo_restore(cr);
  return abi::kNoError;
}

}  // namespace

abi::DisplayPixelsProc DisplayPixelsCallback() { return DisplayPixels; }

}  // namespace standin
