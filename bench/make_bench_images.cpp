// Writes the benchmark's inputs as 24-bit BMP files, the same bytes on every run:
//
//   build/bench/make_bench_images photo WIDTH HEIGHT OUT.bmp   a photo-like landscape: sky, sun, hills, grass
//   build/bench/make_bench_images page OUT.bmp                 a letter page at 300 ppi with three tilted photos
//
// The photo has smooth gradients, fine texture and hard edges, so that no filter meets a flat image. The page is
// what a scanner gives for a few prints laid on its glass: a light bed with a little noise and darker prints on it.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kPagePpi = 300;
constexpr int kPageWidth = 2550;   // 8.5 inches
constexpr int kPageHeight = 3300;  // 11 inches
constexpr double kPixelsPerMetre = kPagePpi / 0.0254;
constexpr double kPi = 3.14159265358979323846;

struct Rgb {
  double r = 0, g = 0, b = 0;
};

Rgb Mix(const Rgb& a, const Rgb& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A hash of integer coordinates to 0..1; the lattice of the value noise below.
double Hash(std::int64_t x, std::int64_t y, std::uint32_t seed) {
  std::uint64_t h = static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull ^
                    static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4Full ^ seed * 0x165667B19E3779F9ull;
  h ^= h >> 29;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 32;
  return static_cast<double>(h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

double Smooth(double t) { return t * t * (3 - 2 * t); }

// Value noise of one octave with a cell of `scale` pixels, 0..1.
double Noise(double x, double y, double scale, std::uint32_t seed) {
  const double fx = x / scale, fy = y / scale;
  const auto ix = static_cast<std::int64_t>(std::floor(fx)), iy = static_cast<std::int64_t>(std::floor(fy));
  const double tx = Smooth(fx - static_cast<double>(ix)), ty = Smooth(fy - static_cast<double>(iy));
  const double top = Hash(ix, iy, seed) + (Hash(ix + 1, iy, seed) - Hash(ix, iy, seed)) * tx;
  const double bottom = Hash(ix, iy + 1, seed) + (Hash(ix + 1, iy + 1, seed) - Hash(ix, iy + 1, seed)) * tx;
  return top + (bottom - top) * ty;
}

// Four octaves from `scale` down, 0..1.
double Fractal(double x, double y, double scale, std::uint32_t seed) {
  double sum = 0, weight = 0.5, total = 0;
  for (int octave = 0; octave < 4; ++octave) {
    sum += Noise(x, y, scale, seed + static_cast<std::uint32_t>(octave)) * weight;
    total += weight;
    weight *= 0.5;
    scale *= 0.5;
  }
  return sum / total;
}

class Picture {
 public:
  Picture(int width, int height)
      : width_(width),
        height_(height),
        pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  void Set(int x, int y, const Rgb& c) {
    std::uint8_t* p = Pixel(x, y);
    p[0] = Byte(c.r);
    p[1] = Byte(c.g);
    p[2] = Byte(c.b);
  }
  Rgb Get(int x, int y) const {
    const std::uint8_t* p = Pixel(x, y);
    return {double(p[0]), double(p[1]), double(p[2])};
  }

  // Bottom-up rows of blue, green, red bytes, each row padded to four bytes.
  bool WriteBmp(const std::string& path) const {
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width_) * 3 + 3) & ~3u;
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(height_);
    const auto ppm = static_cast<std::uint32_t>(std::lround(kPixelsPerMetre));
    std::vector<std::uint8_t> file;
    file.reserve(54 + imageBytes);
    auto put16 = [&](std::uint32_t v) {
      file.push_back(static_cast<std::uint8_t>(v));
      file.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto put32 = [&](std::uint32_t v) {
      put16(v & 0xFFFF);
      put16(v >> 16);
    };
    file.push_back('B');
    file.push_back('M');
    put32(54 + imageBytes);
    put32(0);
    put32(54);
    put32(40);
    put32(static_cast<std::uint32_t>(width_));
    put32(static_cast<std::uint32_t>(height_));
    put16(1);
    put16(24);
    put32(0);
    put32(imageBytes);
    put32(ppm);
    put32(ppm);
    put32(0);
    put32(0);
    for (int y = height_ - 1; y >= 0; --y) {
      for (int x = 0; x < width_; ++x) {
        const std::uint8_t* p = Pixel(x, y);
        file.push_back(p[2]);
        file.push_back(p[1]);
        file.push_back(p[0]);
      }
      for (std::uint32_t pad = static_cast<std::uint32_t>(width_) * 3; pad < rowBytes; ++pad) file.push_back(0);
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
  }

 private:
  static std::uint8_t Byte(double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }
  std::size_t Offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 3;
  }
  std::uint8_t* Pixel(int x, int y) { return pixels_.data() + Offset(x, y); }
  const std::uint8_t* Pixel(int x, int y) const { return pixels_.data() + Offset(x, y); }

  int width_, height_;
  std::vector<std::uint8_t> pixels_;  // red, green, blue, rows top down
};

// A landscape on a 4000-pixel-wide design, scaled to the picture so that every size shows the same scene.
void PaintLandscape(Picture& picture, int left, int top, int width, int height, std::uint32_t seed) {
  const double unit = width / 4000.0;
  const Rgb skyTop{40, 90, 170}, skyHorizon{200, 215, 230}, sun{255, 244, 200};
  const Rgb farHill{90, 110, 130}, nearHill{60, 100, 50}, grass{110, 150, 60}, soil{120, 90, 60};
  const double sunX = 0.72 * width, sunY = 0.22 * height, sunRadius = 0.05 * width;
  for (int y = 0; y < height; ++y) {
    const double v = static_cast<double>(y) / height;
    for (int x = 0; x < width; ++x) {
      const double u = static_cast<double>(x) / width;
      const double px = x / unit, py = y / unit;  // design coordinates, so texture scales with the picture
      Rgb c = Mix(skyTop, skyHorizon, std::min(1.0, v / 0.55));
      const double cloud = Fractal(px, py * 2.5, 600, seed);
      if (cloud > 0.55) c = Mix(c, Rgb{245, 245, 250}, std::min(1.0, (cloud - 0.55) * 4));
      const double distance = std::hypot(x - sunX, y - sunY);
      if (distance < sunRadius * 3) c = Mix(c, sun, std::pow(1 - distance / (sunRadius * 3), 3));
      if (distance < sunRadius) c = sun;
      const double farLine = 0.5 + 0.06 * std::sin(u * 7.0 + 1) + 0.05 * (Fractal(px, 0, 500, seed + 10) - 0.5);
      if (v > farLine) c = Mix(farHill, skyHorizon, 0.3 * (1 - (v - farLine) * 8));
      const double nearLine = 0.62 + 0.08 * std::sin(u * 4.0 + 2.5) + 0.08 * (Fractal(px, 0, 300, seed + 20) - 0.5);
      if (v > nearLine) {
        const double leaves = Fractal(px, py, 40, seed + 30);
        c = Mix(nearHill, Rgb{30, 60, 30}, leaves);
      }
      const double fieldLine = 0.78 + 0.02 * std::sin(u * 11.0);
      if (v > fieldLine) {
        const double blades = Noise(px * 6, py * 0.7, 4, seed + 40);
        c = Mix(grass, soil, Fractal(px, py, 250, seed + 50) * 0.8);
        c = Mix(c, Rgb{200, 220, 120}, blades * 0.35);
      }
      const double grain = (Hash(x, y, seed + 60) - 0.5) * 10;  // sensor noise
      picture.Set(left + x, top + y, {c.r + grain, c.g + grain, c.b + grain});
    }
  }
}

// A print of `width` x `height` pixels turned by `degrees` about its centre, drawn over the bed with a white border.
void PlacePrint(Picture& page, double centreX, double centreY, int width, int height, double degrees,
                std::uint32_t seed) {
  Picture print(width, height);
  PaintLandscape(print, 0, 0, width, height, seed);
  const double radians = degrees * kPi / 180, c = std::cos(radians), s = std::sin(radians);
  const double border = 0.04 * std::min(width, height);
  const double halfW = width / 2.0 + border, halfH = height / 2.0 + border;
  const double reach = std::hypot(halfW, halfH) + 2;
  const int x0 = std::max(0, static_cast<int>(centreX - reach)), x1 = std::min(page.Width(), int(centreX + reach));
  const int y0 = std::max(0, static_cast<int>(centreY - reach)), y1 = std::min(page.Height(), int(centreY + reach));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const double dx = x + 0.5 - centreX, dy = y + 0.5 - centreY;
      const double u = dx * c + dy * s, v = -dx * s + dy * c;  // the print's own axes
      if (std::abs(u) > halfW || std::abs(v) > halfH) continue;
      const int sx = static_cast<int>(std::floor(u + width / 2.0)), sy = static_cast<int>(std::floor(v + height / 2.0));
      if (sx >= 0 && sx < width && sy >= 0 && sy < height)
        page.Set(x, y, print.Get(sx, sy));
      else
        page.Set(x, y, Rgb{248, 247, 244});
    }
  }
}

int MakePhoto(int width, int height, const std::string& path) {
  Picture picture(width, height);
  PaintLandscape(picture, 0, 0, width, height, 7);
  return picture.WriteBmp(path) ? 0 : 1;
}

int MakePage(const std::string& path) {
  Picture page(kPageWidth, kPageHeight);
  for (int y = 0; y < kPageHeight; ++y)
    for (int x = 0; x < kPageWidth; ++x) {
      const double speck = (Hash(x, y, 99) - 0.5) * 6;
      page.Set(x, y, Rgb{226 + speck, 224 + speck, 220 + speck});
    }
  PlacePrint(page, 700, 700, 1200, 800, 7, 11);
  PlacePrint(page, 1950, 1300, 900, 650, -11, 12);
  PlacePrint(page, 1100, 2500, 1500, 1000, 3, 13);
  return page.WriteBmp(path) ? 0 : 1;
}

int Usage() {
  std::fprintf(stderr, "usage: make_bench_images photo WIDTH HEIGHT OUT.bmp | page OUT.bmp\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "photo") == 0) {
    const int width = std::atoi(argv[2]), height = std::atoi(argv[3]);
    if (width < 1 || height < 1 || width > 30000 || height > 30000) return Usage();
    return MakePhoto(width, height, argv[4]);
  }
  if (argc == 3 && std::strcmp(argv[1], "page") == 0) return MakePage(argv[2]);
  return Usage();
}
