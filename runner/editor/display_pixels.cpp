#include "editor/display_pixels.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "abi/image_mode.h"
#include "abi/results.h"
#include "editor/call_context.h"
#include "editor/colour_space.h"
#include "editor/host.h"

namespace standin {
namespace {

constexpr int kChequerSquare = 8;
constexpr uint8_t kChequerLight = 255, kChequerDark = 204;
constexpr int kOldestMapVersion = 1;
constexpr int kMasksFromVersion = 2;
constexpr int kDepthFromVersion = 3;

using Rgb = std::array<double, 3>;  // 0..1

// One sample as 0..1, whatever the depth.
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
      return std::isfinite(v) ? std::clamp(double(v), 0.0, 1.0) : 0.0;
    }
    default:
      return *at / 255.0;
  }
}

double LabToLinear(double t) { return t > 6.0 / 29 ? t * t * t : 3 * (6.0 / 29) * (6.0 / 29) * (t - 4.0 / 29); }
double Gamma(double v) {
  v = std::clamp(v, 0.0, 1.0);
  return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}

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
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return abi::kOutOfMemory;
  }
  cairo_surface_flush(surface);
  uint8_t* pixels = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const int planes = ColourPlanes(map->imageMode);
  const auto* base = static_cast<const uint8_t*>(map->baseAddress);
  double samples[4];
  for (int y = 0; y < height; ++y) {
    auto* out = reinterpret_cast<uint32_t*>(pixels + int64_t(y) * stride);
    const int64_t row = y + top - map->bounds.top;
    for (int x = 0; x < width; ++x) {
      const int64_t column = x + left - map->bounds.left;
      const uint8_t* pixel = base + row * map->rowBytes + column * map->columnBytes;
      for (int p = 0; p < planes; ++p) samples[p] = Unit(pixel + int64_t(p) * map->planeBytes, bits);
      Rgb rgb = ToRgb(map->imageMode, samples, planes);
      if (masks) {
        const double opacity = Opacity(masks, column, row);
        const bool light = ((x + left) / kChequerSquare + (y + top) / kChequerSquare) % 2 == 0;
        const double back = (light ? kChequerLight : kChequerDark) / 255.0;
        for (double& c : rgb) c = c * opacity + back * (1 - opacity);
      }
      auto byte = [](double c) { return uint32_t(std::clamp(std::floor(c * 255 + 0.5), 0.0, 255.0)); };
      out[x] = byte(rgb[0]) << 16 | byte(rgb[1]) << 8 | byte(rgb[2]);
    }
  }
  cairo_surface_mark_dirty(surface);
  auto* cr = static_cast<cairo_t*>(platformContext);
  cairo_save(cr);
  cairo_set_source_surface(cr, surface, destination.h, destination.v);
  cairo_rectangle(cr, destination.h, destination.v, width, height);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_surface_destroy(surface);
  return abi::kNoError;
}

}  // namespace

abi::DisplayPixelsProc DisplayPixelsCallback() { return DisplayPixels; }

}  // namespace standin
