// The 35 mm prime: 30 glints, a star of 24 five-ray fans, a bright centre and discs and rings along the axis.
#include <cmath>

#include "filters/lensflare/flare_recipe.h"

namespace Project {

namespace {

constexpr std::int32_t kGlints = 30;
// The bar is divided into 17 parts. Thirty glints out of 510 fill the first, the star counts from
// 24/408 to 47/408 in the second, and the shapes go on from 3/17.
constexpr std::int32_t kGlintProgress = 510;
constexpr float kGlintDivisor = 15;
constexpr Tarvo::os::Fixed kGlintAngleStep = 8192;
// The count starts at 24 for the sake of the progress value, since 24/408 is 1/17, where the
// glints stop. The angle subtracts it again, so the first fan is at kStarBase.
constexpr std::int32_t kStarFirst = 24;
constexpr std::int32_t kStarEnd = 48;
constexpr std::int32_t kStarProgress = 408;
constexpr Tarvo::os::Fixed kStarBase = 13563;
constexpr Tarvo::os::Fixed kStarTurn = 34314;  // about 30 degrees
constexpr Tarvo::os::Fixed kStarSpacing = 1279;
// Five rays have four gaps between them, so a fan spans about 4.5 degrees.
constexpr std::int32_t kStarRays = 5;
constexpr std::int32_t kShapeSteps = 17;

// The star of five-ray fans; false when the user cancelled.
bool Star(FlareRecipe& f) {
  const std::int32_t w = f.w;
  const float B = f.B;
  const std::int32_t r = 7 * w / 100;
  const std::int64_t starLength =
      FixedLength(static_cast<std::int32_t>(B * static_cast<float>(r) + static_cast<float>(r)));
  // Grows with B and reaches full strength at 32; at B = 1 each ray has 1/32.
  const float star = std::fmin(1.0f, std::fabs(B / 32));
  for (std::int32_t k = kStarFirst; k < kStarEnd; ++k) {
    const Tarvo::os::Fixed base = kStarBase + (k - kStarFirst) * kStarTurn;
    f.Progress(k, kStarProgress);
    for (std::int32_t ray = kStarRays - 1; ray >= 0; --ray)
      f.RayAt(starLength, base - ray * kStarSpacing, star, star, star);
  }
  return !f.Cancelled();
}

// Shapes 3 to 17, at the centre and along the axis.
void Shapes(FlareRecipe& f) {
  const std::int32_t w = f.w;
  // 3, at the flare centre.
  f.CentreShape(550);
  f.Progress(3, kShapeSteps);

  // 4.
  f.Glow(f.Of(100), f.Of(230), f.Of(150), f.WidthPart(1, 200));
  f.GlowAdd(f.Of(50), f.Of(120), f.Of(100), f.WidthPart(1, 70));
  f.Composite(f.AtPercentX(57), f.AtPercentY(57), f.WidthPart(1, 70));
  f.Progress(4, kShapeSteps);

  // 5.
  f.Glow(f.Of(75), f.Of(45), f.Of(50), f.WidthPart(1, 50));
  f.Composite(f.AtPercentX(70), f.AtPercentY(70), f.WidthPart(1, 50));
  f.Progress(5, kShapeSteps);

  // 6.
  f.Ring(f.Of(12), f.Of(3), f.Of(2), w / 25, f.WidthPart(16, 100));
  f.GlowAdd(f.Of(20), f.Of(10), 0, f.WidthPart(14, 100));
  // This layer is the widest, at a fifth of the width against 16 and 14 hundredths, so its radius
  // is the one to paint with.
  f.SoftAdd(f.Of(9), f.Of(27), f.Of(20), 64, f.WidthPart(1, 5));
  f.Composite(f.AtPercentX(90), f.AtPercentY(90), f.WidthPart(1, 5));
  f.Progress(6, kShapeSteps);

  // 7 to 9.
  f.Glow(f.Of(10), f.Of(5), 0, f.WidthPart(1, 10));
  f.Composite(f.AtPercentX(98), f.AtPercentY(98), f.WidthPart(1, 10));
  f.Progress(7, kShapeSteps);
  f.Glow(f.Of(10), f.Of(5), 0, f.WidthPart(7, 100));
  f.Composite(f.AtPercentX(105), f.AtPercentY(105), f.WidthPart(7, 100));
  f.Progress(8, kShapeSteps);
  f.Glow(f.Of(15), f.Of(7), 0, f.WidthPart(7, 100));
  f.Composite(f.AtPercentX(110), f.AtPercentY(110), f.WidthPart(7, 100));
  f.Progress(9, kShapeSteps);

  // 10, 11.
  f.Soft(f.Of(5), f.Of(5), f.Of(20), w / 20, f.WidthPart(1, 20));
  f.Composite(f.AtPercentX(-30), f.AtPercentY(-30), f.WidthPart(1, 20));
  f.Progress(10, kShapeSteps);
  f.Disc(f.Of(5), f.Of(5), f.Of(20), f.WidthPart(3, 100));
  f.Composite(f.AtPercentX(-34), f.AtPercentY(-34), f.WidthPart(3, 100));
  f.Progress(11, kShapeSteps);

  // 12, 13.
  f.Soft(0, f.Of(35), f.Of(40), w / 20, f.WidthPart(1, 50));
  f.Composite(f.AtPercentX(-174), f.AtPercentY(-174), f.WidthPart(1, 50));
  f.Progress(12, kShapeSteps);
  // Paints the profile of shape 12 a second time, so no new shape may be built in between.
  f.Composite(f.AtPercentX(-180), f.AtPercentY(-180), f.WidthPart(1, 50));
  f.Progress(13, kShapeSteps);

  // 14 to 17.
  f.Soft(0, f.Of(10), f.Of(12), w / 20, f.WidthPart(1, 25));
  std::int32_t step = 14;
  // One soft disc serves all four places. The step rises with each painting, from 14 to 17, which
  // brings the bar to its end.
  for (const std::int32_t at : {-205, -210, -215, -200}) {
    f.Composite(f.AtPercentX(at), f.AtPercentY(at), f.WidthPart(1, 25));
    f.Progress(step++, kShapeSteps);
  }
}
}  // namespace

// The glints, the star and the shapes are drawn in that order, and a cancel seen after either ray
// stage skips the rest. RenderLensFlare then turns a nonzero engine result into the cancel code.
void RenderPrime35Flare(const FlareRenderTarget& target, LensFlareEngine& engine) {
  FlareRecipe f(target, engine, FlareRecipe::Centre::WholePixels);
  if (f.Cancelled()) return;
  if (!f.WhiteGlints(kGlints, kGlintProgress, kGlintDivisor, kGlintAngleStep)) return;
  if (!Star(f)) return;
  Shapes(f);
}

}  // namespace Project
