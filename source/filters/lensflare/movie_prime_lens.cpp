// The movie prime: a star of 24 eight-ray fans, a horizontal streak through the flare centre and its mirror image,
// two diagonal streaks and a soft centre. It reports no progress and asks nothing of the host.
#include <cmath>

#include "filters/lensflare/flare_recipe.h"

namespace Project {

namespace {

constexpr Tarvo::os::Fixed kStarBase = 17400;
// At about 30 degrees a turn, 24 fans go round the circle twice, the second round falling almost
// on the first. Eight rays spaced by kStarSpacing span nearly 8 degrees.
constexpr Tarvo::os::Fixed kStarTurn = 34314;
constexpr Tarvo::os::Fixed kStarSpacing = 1279;
constexpr std::int32_t kStarBases = 24;
constexpr std::int32_t kStarRays = 8;

// One line of a streak three pixels thick: its vertical offset in pixels and its share of the
// brightness.
struct StreakRow {
  float dy;
  float share;
};

}  // namespace

void RenderMoviePrimeFlare(const FlareRenderTarget& target, LensFlareEngine& engine) {
  FlareRecipe f(target, engine, FlareRecipe::Centre::Exact);
  const std::int32_t w = f.w;
  const float B = f.B;
  const float width = static_cast<float>(w);

  // Integer division: a width of 1000 gives 70, and at B = 1 the rays are 140 long. Below a width
  // of 15 this is 0 and the star has no length.
  const std::int32_t r = 7 * w / 100;
  const std::int64_t starLength =
      FixedLength(static_cast<std::int32_t>(B * static_cast<float>(r) + static_cast<float>(r)));
  const float star = std::fmin(1.0f, std::fabs(B / 52));
  for (std::int32_t k = 0; k < kStarBases; ++k) {
    const Tarvo::os::Fixed base = kStarBase + kStarTurn * k;
    for (std::int32_t ray = kStarRays - 1; ray >= 0; --ray)
      f.RayAt(starLength, base - ray * kStarSpacing, star, star, star);
  }

  // Set after the star and before the streaks, so that the star is not drawn with this fade.
  f.Fade(FlareFade::FromMiddle);
  auto streak = [&](float x0, float y0, float x1, float y1, float share) {
    // Capped at 1, then tinted towards blue: a share of 0.25 at B = 2 gives 0.15, 0.3 and 0.5.
    const float k = std::fmin(1.0f, share * B);
    f.Ray(x0, y0, x1, y1, 0.3f * k, 0.6f * k, k);
  };
  const float mirrorX = f.Kx + f.Vx;
  const float mirrorY = f.Ky + f.Vy;
  const auto fifth = f.WidthPart(1, 5);
  for (const StreakRow row : {StreakRow{-1, 0.125f}, StreakRow{0, 0.25f}, StreakRow{1, 0.375f}}) {
    // The ends lie half a width beyond the image on either side, so the streak runs off both
    // edges.
    streak(f.Fx, f.Fy + row.dy, 1.5f * width, f.Fy + row.dy, row.share);
    streak(f.Fx, f.Fy + row.dy, -0.5f * width, f.Fy + row.dy, row.share);
    streak(mirrorX - fifth, mirrorY + row.dy, mirrorX + fifth, mirrorY + row.dy, row.share);
  }
  const auto c = f.WidthPart(1, 4);
  auto diagonal = [&](float px, float py, float share) {
    // Both halves end at the given point. The small x offsets keep them slightly off 45 degrees:
    // with c = 250 they start 248 left and 250 up, and 249 right and 250 down.
    streak(px - c + 2, py - c, px, py, share);
    streak(px + c - 1, py + c, px, py, share);
  };
  for (const StreakRow row : {StreakRow{-1, 0.25f}, StreakRow{0, 0.5f}, StreakRow{1, 0.75f}}) {
    diagonal(f.Kx - 0.875f * f.Vx, f.Ky - 0.875f * f.Vy + row.dy, row.share);
  }
  for (const StreakRow row : {StreakRow{-1, 0.125f}, StreakRow{0, 0.25f}, StreakRow{1, 0.375f}}) {
    diagonal(f.Kx + 0.8f * f.Vx, f.Ky + 0.8f * f.Vy + row.dy, row.share);
  }

  f.Glow(280, 280, 280, (0.05f + B) * f.Wf(0.05f));
  f.GlowAdd(f.Of(250), f.Of(200), f.Of(150), f.Wf(0.08f));
  f.GlowAdd(static_cast<std::int32_t>(100 * B + 100), static_cast<std::int32_t>(15 * B + 15),
            static_cast<std::int32_t>(17 * B + 17), (0.35f + B) * f.Wf(0.12f));
  f.GlowAdd(f.Of2(70), f.Of2(60), f.Of2(65), 0.3f * width * B);
  // The layers above are gathered into one profile and painted here in one go, out to the radius
  // of the last layer.
  f.Composite(f.Fx, f.Fy, 0.3f * width * B);

  f.Soft(0, f.Of(10), f.Of(12), w / 20, f.WidthPart(3, 100));
  // One soft disc is built and then painted at four places, so a change to it alters all four.
  for (const double m : {-0.25, -0.30, -0.35, -0.20}) f.Composite(f.AtX(m), f.AtY(m), f.WidthPart(3, 100));
}

}  // namespace Project
