// Crop and Straighten Photos as the editor runs it: scans drawn in the test, corners read from the descriptor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "support/harness.h"

namespace cropphotos_test {
namespace {

using standin::Document;
using standin::ImageMode;

struct Corner {
  double x, y;
};
using Quad = std::array<Corner, 4>;

// A photo lying on the scan: centre and size in pixels, turned clockwise (y down) by `degrees`.
struct Photo {
  double cx, cy, width, height, degrees;
  std::function<double(int channel, double u, double v)> content;
  // The true corners, top-left first.
  Quad Expected() const {
    const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
    const double hw = width / 2, hh = height / 2;
    Quad q;
    const Corner local[] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    for (int i = 0; i < 4; ++i) q[i] = {cx + local[i].x * c - local[i].y * s, cy + local[i].x * s + local[i].y * c};
    return q;
  }
};

// A reproducible generator of our own, so that the scans are the same everywhere.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  double Unit() {
    state_ ^= state_ << 13, state_ ^= state_ >> 7, state_ ^= state_ << 17;
    return double(state_ >> 11) / double(1ull << 53);
  }
  double Between(double low, double high) { return low + (high - low) * Unit(); }

 private:
  std::uint64_t state_;
};

Document Scan(ImageMode mode, int width, int height, double ppi, double background, double noise,
              const std::vector<Photo>& photos, bool antiAliased, std::uint64_t seed = 7) {
  Document doc = standin::MakeDocument(mode, 8, width, height);
  doc.resolution = ppi;
  Random random(seed);
  const int planes = doc.ColourPlanes();
  std::vector<std::pair<double, double>> turns;
  turns.reserve(photos.size());
  for (const Photo& photo : photos)
    turns.push_back({std::cos(photo.degrees * M_PI / 180), std::sin(photo.degrees * M_PI / 180)});
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const double grain = noise > 0 ? std::round(random.Between(-noise, noise)) : 0.0;
      for (int p = 0; p < planes; ++p) {
        double value = background + grain;
        for (std::size_t i = 0; i < photos.size(); ++i) {
          const Photo& photo = photos[i];
          const auto [c, s] = turns[i];
          const double u = (x - photo.cx) * c + (y - photo.cy) * s, v = -(x - photo.cx) * s + (y - photo.cy) * c;
          const double inside = std::min(photo.width / 2 - std::fabs(u), photo.height / 2 - std::fabs(v));
          const double cover = antiAliased ? std::clamp(inside + 0.5, 0.0, 1.0) : (inside >= 0 ? 1.0 : 0.0);
          if (cover > 0) value = value * (1 - cover) + photo.content(p, u, v) * cover;
        }
        doc.Set(p, x, y, std::clamp(std::round(value), 0.0, 255.0));
      }
    }
  return doc;
}

std::vector<double> Corners(const standin::RunResult& run) {
  std::vector<double> values;
  if (!run.recorded) return values;
  const standin::Value* list = run.recorded->Find(standin::MakeFourCC("Vl  "));
  if (!list) return values;
  for (const standin::Value& item : std::get<standin::ListValue>(list->v).items)
    values.push_back(standin::AsFloat(item).value_or(NAN));
  return values;
}

std::vector<Quad> Quads(const std::vector<double>& values) {
  std::vector<Quad> quads;
  for (std::size_t i = 0; i + 8 <= values.size(); i += 8)
    quads.push_back({{{values[i], values[i + 1]},
                      {values[i + 2], values[i + 3]},
                      {values[i + 4], values[i + 5]},
                      {values[i + 6], values[i + 7]}}});
  return quads;
}

std::vector<double> Find(Document& doc, const std::vector<std::string>& keys = {}, standin::RunOptions options = {}) {
  standin::test::Harness& h = standin::test::Module();
  options.descriptor = h.Keys("CropPhotos", keys);
  const standin::RunResult run = h.Editor().RunFilter("CropPhotos", doc, options);
  EXPECT_EQ(run.result, 0);
  return Corners(run);
}

double WorstCorner(const Quad& found, const Quad& expected) {
  double worst = 0;
  for (int i = 0; i < 4; ++i)
    worst = std::max(worst, std::hypot(found[i].x - expected[i].x, found[i].y - expected[i].y));
  return worst;
}

// Degrees of the bottom side, folded into -45..45.
double Tilt(const Quad& q) {
  double t = std::atan2(q[2].y - q[3].y, q[2].x - q[3].x) * 180 / M_PI;
  while (t > 45) t -= 90;
  while (t < -45) t += 90;
  return t;
}

bool IsRectangle(const Quad& q) {
  for (int i = 0; i < 4; ++i) {
    const Corner a{q[(i + 1) % 4].x - q[i].x, q[(i + 1) % 4].y - q[i].y};
    const Corner b{q[(i + 2) % 4].x - q[(i + 1) % 4].x, q[(i + 2) % 4].y - q[(i + 1) % 4].y};
    if (std::fabs(a.x * b.x + a.y * b.y) > 1e-6 * std::hypot(a.x, a.y) * std::hypot(b.x, b.y)) return false;
  }
  return true;
}

auto Flat(double level) {
  return [level](int, double, double) { return level; };
}

TEST(CropPhotosPlugin, OneDarkRectangleAtEveryResolution) {
  LUMENVALE_REQUIRE_PLUGIN("CropPhotos");
  for (const double ppi : {72.0, 100.0, 150.0, 200.0, 300.0, 600.0}) {
    Document doc = Scan(ImageMode::RGB, 800, 600, ppi, 255, 0, {{399.5, 299.5, 600, 400, 0, Flat(60)}}, false);
    const std::vector<double> corners = Find(doc);
    const std::vector<double> expected{100, 100, 699, 100, 699, 499, 100, 499};
    ASSERT_EQ(corners.size(), 8u) << ppi;
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(corners[std::size_t(i)], expected[std::size_t(i)], 0.25) << ppi;
  }
  // Under 24 pixels per inch the result is not defined, but the run still ends with one quad.
  Document coarse = Scan(ImageMode::RGB, 800, 600, 20, 255, 0, {{399.5, 299.5, 600, 400, 0, Flat(60)}}, false);
  EXPECT_EQ(Find(coarse).size() % 8, 0u);
}

TEST(CropPhotosPlugin, BlankPageGivesTheWholeRectangle) {
  LUMENVALE_REQUIRE_PLUGIN("CropPhotos");
  for (const ImageMode mode : {ImageMode::Grey, ImageMode::RGB, ImageMode::CMYK}) {
    Document doc = Scan(mode, 333, 222, 100, 200, 0, {}, false);
    EXPECT_EQ(Find(doc), (std::vector<double>{0, 0, 332, 0, 332, 221, 0, 221}));
  }
  // A 32-bit document has no channel the analysis reads: no port is touched and the whole rectangle comes back.
  Document deep = standin::MakeDocument(ImageMode::RGB, 32, 333, 222);
  for (int p = 0; p < 3; ++p)
    for (int y = 0; y < 222; ++y)
      for (int x = 0; x < 333; ++x) deep.Set(p, x, y, x > 50 && x < 250 && y > 40 && y < 180 ? 0.1 : 0.9);
  EXPECT_EQ(Find(deep), (std::vector<double>{0, 0, 332, 0, 332, 221, 0, 221}));
  // Also where the work image is a reduced copy: with no plane the reduction has no blocks to work in.
  deep.resolution = 300;
  EXPECT_EQ(Find(deep), (std::vector<double>{0, 0, 332, 0, 332, 221, 0, 221}));
}

// Positions and sizes in inches on the page, whose edge lies half a pixel outside the first pixel centre. Each
// photo's channels spread evenly about its stated mean.
std::vector<Photo> ThreePrints(double ppi) {
  auto smooth = [](double mean) {
    return [mean](int channel, double u, double v) {
      return mean + 4 * (channel - 1) + 12 * std::sin(u * 0.02) * std::cos(v * 0.017);
    };
  };
  auto at = [ppi](double inches) { return inches * ppi - 0.5; };
  return {{at(2.3), at(2), 3 * ppi, 2 * ppi, 8, smooth(70)},
          {at(6.2), at(2.8), 2 * ppi, 3 * ppi, -12, smooth(90)},
          {at(4), at(7.5), 5 * ppi, 3.5 * ppi, 20, smooth(110)}};
}

TEST(CropPhotosPlugin, ThreePrintsOnALetterPage) {
  LUMENVALE_REQUIRE_PLUGIN("CropPhotos");
  // The refinement turns a side in quarter degrees and shifts it in whole pixels. The coarse fit misses these turns
  // by about 0.15 degree, so a tenth of a degree stays after the nearer step is taken: about a pixel at the corners
  // of a 3 x 2-inch photo at 300 ppi, before the half-pixel shifts. The coarsest scan meets 1.3 pixels; at 150 and
  // 300 ppi the worst corner comes out up to 1.35 and 1.75 pixels as the noise and the sub-pixel placement vary.
  struct Limit {
    double ppi, corner;
  };
  for (const Limit limit : {Limit{100, 1.3}, Limit{150, 1.5}, Limit{300, 2.0}}) {
    const double ppi = limit.ppi;
    const std::vector<Photo> prints = ThreePrints(ppi);
    Document doc = Scan(ImageMode::RGB, int(8.5 * ppi), int(11 * ppi), ppi, 245, 2, prints, true);
    const std::vector<Quad> quads = Quads(Find(doc));
    ASSERT_EQ(quads.size(), 3u) << ppi;
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_LT(WorstCorner(quads[i], prints[i].Expected()), limit.corner) << ppi << " ppi, photo " << i;
      EXPECT_LT(std::fabs(Tilt(quads[i]) - prints[i].degrees), 0.3) << ppi << " ppi, photo " << i;
      EXPECT_TRUE(IsRectangle(quads[i]));
    }
  }
  // Told that the page holds one photo, it outlines the largest, not the union of all three.
  const std::vector<Photo> prints = ThreePrints(100);
  Document doc = Scan(ImageMode::RGB, 850, 1100, 100, 245, 2, prints, true);
  const std::vector<Quad> one = Quads(Find(doc, {"One =true"}));
  ASSERT_EQ(one.size(), 1u);
  EXPECT_LT(WorstCorner(one[0], prints[2].Expected()), 3.0);
}

TEST(CropPhotosPlugin, TiltsStayWithinFortyFiveDegreesAndFlushPhotosKeepTheirEdge) {
  LUMENVALE_REQUIRE_PLUGIN("CropPhotos");
  // A photo turned by 50 degrees comes back turned by -40, its corners relabelled.
  Document turned = Scan(ImageMode::Grey, 700, 700, 100, 240, 0, {{350, 350, 360, 220, 50, Flat(60)}}, true);
  const std::vector<Quad> quads = Quads(Find(turned));
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_NEAR(Tilt(quads[0]), -40, 0.5);
  EXPECT_LT(WorstCorner(quads[0], Photo{350, 350, 220, 360, -40, nullptr}.Expected()), 3.0);

  // Upright photos flush with an edge or a corner of the scan.
  for (const auto& [cx, cy] : {std::pair{150.0, 300.0}, {150.0, 100.0}, {550.0, 499.0}}) {
    Document flush = Scan(ImageMode::Grey, 700, 600, 100, 240, 0, {{cx, cy, 300, 200, 0, Flat(60)}}, false);
    const std::vector<Quad> found = Quads(Find(flush));
    ASSERT_EQ(found.size(), 1u) << cx << "," << cy;
    EXPECT_LT(WorstCorner(found[0], Photo{cx, cy, 300, 200, 0, nullptr}.Expected()), 3.0) << cx << "," << cy;
  }
}

TEST(CropPhotosPlugin, NoPhotoIsFoundInsideAPhoto) {
  LUMENVALE_REQUIRE_PLUGIN("CropPhotos");
  // A print whose picture has a strong frame of its own, and a dust speck too small to be a photo beside it.
  const Photo print{
      300, 250, 400,
      300, 15,  [](int, double u, double v) {
                      return std::fabs(u) < 110 && std::fabs(v) < 80 ? 20.0 : 150.0; }};
  const Photo speck{560, 80, 12, 12, 0, Flat(0)};
  Document doc = Scan(ImageMode::Grey, 640, 500, 100, 250, 0, {print, speck}, true);
  const std::vector<Quad> quads = Quads(Find(doc));
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_LT(WorstCorner(quads[0], print.Expected()), 3.0);
}

TEST(CropPhotosPlugin, SixteenBitsAndOpaqueTransparencyChangeNothing) {
  LUMENVALE_REQUIRE_PLUGIN("CropPhotos");
  const std::vector<Photo> prints = ThreePrints(60);
  Document doc = Scan(ImageMode::RGB, 510, 660, 100, 235, 2, prints, true);
  const std::vector<double> eight = Find(doc);
  ASSERT_EQ(eight.size(), 24u);

  Document wide = standin::MakeDocument(ImageMode::RGB, 16, doc.width, doc.height);
  wide.resolution = doc.resolution;
  for (int p = 0; p < 3; ++p)
    for (int y = 0; y < doc.height; ++y)
      for (int x = 0; x < doc.width; ++x) wide.Set(p, x, y, std::round(doc.Get(p, x, y) * 32768 / 255));
  EXPECT_EQ(Find(wide), eight);

  Document layered = standin::MakeDocument(ImageMode::RGB, 8, doc.width, doc.height, 1);
  layered.resolution = doc.resolution;
  layered.transparency = true;
  for (int p = 0; p < 3; ++p) layered.planes[std::size_t(p)] = doc.planes[std::size_t(p)];
  std::fill(layered.planes[3].begin(), layered.planes[3].end(), 255);
  EXPECT_EQ(Find(layered), eight);
}

TEST(CropPhotosPlugin, TransparencySeparatesAPhotoFromItsSurroundings) {
  LUMENVALE_REQUIRE_PLUGIN("CropPhotos");
  // The colour is the same everywhere; only the layer's transparency shows the photo.
  Document doc = standin::MakeDocument(ImageMode::RGB, 8, 400, 300, 1);
  doc.resolution = 100;
  doc.transparency = true;
  for (int p = 0; p < 3; ++p) std::fill(doc.planes[std::size_t(p)].begin(), doc.planes[std::size_t(p)].end(), 128);
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x) doc.Set(3, x, y, x >= 50 && x < 330 && y >= 40 && y < 250 ? 255 : 0);
  const std::vector<Quad> quads = Quads(Find(doc));
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_LT(WorstCorner(quads[0], Quad{{{50, 40}, {329, 40}, {329, 249}, {50, 249}}}), 1.0);
}

TEST(CropPhotosPlugin, ProgressAndServicesBalanceAlsoAfterACancel) {
  LUMENVALE_REQUIRE_PLUGIN("CropPhotos");
  standin::test::Harness& h = standin::test::Module();
  const std::vector<Photo> prints = ThreePrints(60);
  for (const int depth : {8, 16}) {
    Document doc = Scan(ImageMode::RGB, 510, 660, 100, 235, 2, prints, true);
    if (depth == 16) {
      Document wide = standin::MakeDocument(ImageMode::RGB, 16, doc.width, doc.height);
      wide.resolution = doc.resolution;
      doc = wide;
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> reports;
    standin::RunOptions options;
    options.progress = [&](std::int32_t done, std::int32_t total) { reports.push_back({done, total}); };
    const auto before = h.Snapshot();
    Find(doc, {}, options);
    EXPECT_EQ(h.Snapshot(), before) << depth;
    ASSERT_GE(reports.size(), 3u);
    EXPECT_EQ(reports.front(), (std::pair<std::int32_t, std::int32_t>{0, 0}));
    EXPECT_EQ(reports.back(), (std::pair<std::int32_t, std::int32_t>{0, 0}));
    for (const auto& [done, total] : reports) EXPECT_LE(done, total);

    for (const std::int64_t query : {1, 3, 40}) {
      h.Editor().switches.abortAtQuery = query;
      options.descriptor = h.Keys("CropPhotos", {});
      const standin::RunResult run = h.Editor().RunFilter("CropPhotos", doc, options);
      h.Editor().switches.abortAtQuery = 0;
      EXPECT_EQ(run.result, -128) << depth << " bits, stopped at query " << query;
      EXPECT_EQ(h.Snapshot(), before) << depth << " bits, stopped at query " << query;
    }
  }
}

// Every service call of a run fails once in turn: the run then fails with a result, or succeeds with its photo,
// and nothing it acquired stays behind.
TEST(CropPhotosPlugin, AnyFailingServiceCallFailsCleanly) {
  LUMENVALE_REQUIRE_PLUGIN("CropPhotos");
  standin::test::Harness& h = standin::test::Module();
  Document doc = Scan(ImageMode::RGB, 190, 160, 72, 240, 0, {{95, 80, 110, 80, 12, Flat(40)}}, true);
  for (const int depth : {8, 16}) {
    Document run = doc;
    if (depth == 16) {
      run = standin::MakeDocument(ImageMode::RGB, 16, doc.width, doc.height);
      run.resolution = doc.resolution;
      for (int p = 0; p < 3; ++p)
        for (int y = 0; y < doc.height; ++y)
          for (int x = 0; x < doc.width; ++x) run.Set(p, x, y, std::round(doc.Get(p, x, y) * 32768 / 255));
    }
    h.Editor().ResetCounts();
    const std::vector<double> good = Find(run);
    ASSERT_EQ(good.size(), 8u);
    const std::int64_t calls = h.Editor().Count().serviceCalls;
    ASSERT_GT(calls, 10);
    const auto before = h.Snapshot();
    std::int64_t failed = 0;
    for (std::int64_t n = 1; n <= calls; ++n) {
      h.Editor().ResetCounts();
      h.Editor().switches.failServiceCall = n;
      standin::RunOptions options;
      options.descriptor = h.Keys("CropPhotos", {});
      const standin::RunResult result = h.Editor().RunFilter("CropPhotos", run, options);
      h.Editor().switches.failServiceCall = 0;
      if (result.Ok()) {
        // A side that cannot be read at refinement keeps the coarse fit.
        const std::vector<double> corners = Corners(result);
        ASSERT_EQ(corners.size(), good.size()) << depth << " bits, call " << n;
        for (std::size_t i = 0; i < good.size(); ++i)
          EXPECT_NEAR(corners[i], good[i], 3.0) << depth << " bits, call " << n;
      } else {
        ++failed;
      }
      EXPECT_EQ(h.Snapshot(), before) << depth << " bits, call " << n;
    }
    EXPECT_GT(failed, calls / 2) << depth;
  }
}

// The big random sweep, kept small enough to run in a few seconds: one-photo grey scans inside the safe range,
// each of which must give exactly one photo within the limits of its resolution.
TEST(CropPhotosAccuracy, RandomOnePhotoScansSweep) {
  LUMENVALE_REQUIRE_PLUGIN("CropPhotos");
  Random random(20261228);
  struct Group {
    std::vector<double> resolutions;
    int scans;
    double largestInches, worstCorner;
  };
  const Group groups[] = {{{72, 100, 150, 200}, 28, 4.0, 3.0}, {{300}, 4, 2.5, 5.0}, {{600}, 2, 1.6, 5.0}};
  for (const Group& group : groups) {
    std::vector<double> errors;
    for (int scan = 0; scan < group.scans; ++scan) {
      const double ppi = group.resolutions[std::size_t(scan) % group.resolutions.size()];
      const double w = random.Between(1.5, group.largestInches) * ppi,
                   h = random.Between(1.5, group.largestInches) * ppi;
      const double degrees = random.Unit() < 0.2 ? 0.0 : (random.Unit() < 0.5 ? -1 : 1) * random.Between(5, 44);
      const bool light = random.Unit() < 0.7;
      const double background = light ? random.Between(215, 250) : random.Between(5, 40);
      const double level = light ? random.Between(20, background - 60) : random.Between(background + 60, 240);
      const bool antiAliased = random.Unit() < 0.5;
      const double a = degrees * M_PI / 180;
      const double boxW = w * std::fabs(std::cos(a)) + h * std::fabs(std::sin(a));
      const double boxH = w * std::fabs(std::sin(a)) + h * std::fabs(std::cos(a));
      const double left = random.Between(0.3, 0.8) * ppi, top = random.Between(0.3, 0.8) * ppi;
      const int width = int(boxW + left + random.Between(0.3, 0.8) * ppi);
      const int height = int(boxH + top + random.Between(0.3, 0.8) * ppi);
      const bool chequered = random.Unit() < 0.3;
      const Photo photo{left + boxW / 2, top + boxH / 2, w, h, degrees, [level, chequered](int, double u, double v) {
                          if (!chequered) return level + 8 * std::sin(u * 0.03 + v * 0.02);
                          return level + ((int(std::floor(u / 25)) + int(std::floor(v / 25))) % 2 ? 10.0 : -10.0);
                        }};
      Document doc = Scan(ImageMode::Grey, width, height, ppi, background, 3, {photo}, antiAliased, scan + 1);
      const std::vector<Quad> quads = Quads(Find(doc));
      ASSERT_EQ(quads.size(), 1u) << ppi << " ppi, scan " << scan;
      // A photo near 45 degrees may come back turned the other way, its corners relabelled.
      const Quad expected = photo.Expected();
      double worst = 1e9;
      for (int shift = 0; shift < 4; ++shift) {
        Quad turned;
        for (int i = 0; i < 4; ++i) turned[i] = expected[(i + shift) % 4];
        worst = std::min(worst, WorstCorner(quads[0], turned));
      }
      double tiltError = std::fabs(Tilt(quads[0]) - Tilt(expected));
      tiltError = std::min(tiltError, 90 - tiltError);
      EXPECT_LE(worst, group.worstCorner) << ppi << " ppi, scan " << scan << ", " << degrees << " degrees";
      EXPECT_LE(tiltError, 0.5) << ppi << " ppi, scan " << scan << ", " << degrees << " degrees";
      EXPECT_TRUE(IsRectangle(quads[0]));
      errors.push_back(worst);
    }
    std::sort(errors.begin(), errors.end());
    const double median = errors[errors.size() / 2];
    EXPECT_LT(median, group.worstCorner < 4 ? 1.3 : 2.2) << group.resolutions.front() << " ppi and up";
  }
}

}  // namespace
}  // namespace cropphotos_test
