// The 50-300 mm zoom: a fan of 190 glints, a bright centre and a chain of discs, rims and rings along the axis.
#include "filters/lensflare/flare_recipe.h"

namespace Project {

namespace {

constexpr std::int32_t kGlints = 190;
// Four times kGlints (4 x 190 = 760). The two are written out separately, so a new glint count
// needs this value worked out again.
constexpr std::int32_t kGlintProgress = 760;
constexpr float kGlintDivisor = 25;
constexpr Tarvo::os::Fixed kGlintAngleStep = 8192;  // 1/8 radian
// The progress calls use a shape's own number as the step, 5 to 20, so this total is the number of
// the last shape and has to grow with the list.
constexpr std::int32_t kShapeSteps = 20;

// Shapes 5 to 10; false when a worker saw a cancel.
bool CentreAndNearShapes(FlareRecipe& f) {
  const std::int32_t w = f.w;
  // 5, at the flare centre.
  f.CentreShape(250);
  f.Progress(5, kShapeSteps);
  if (f.Stopped()) return false;

  // 6.
  const std::int32_t r1 = 15 * w / 100;
  // Multiplying before dividing keeps the fraction in whole-number arithmetic: at w = 50, 15 * 50
  // / 100 is 7, while w / 100 first would give 0. At w = 1000 the two radii are 150 and 350.
  const std::int32_t r2 = 35 * w / 100;
  f.Soft(f.Of(5), f.Of(3), 0, r1 / 8, static_cast<float>(r1));
  f.SoftAdd(f.Of(10), f.Of(5), 0, r2 / 8, static_cast<float>(r2));
  // Composite gets the radius of the widest shape gathered for it, here r2 and not r1. Keep that
  // true when a radius changes.
  f.Composite(f.AtPercentX(-150), f.AtPercentY(-150), static_cast<float>(r2));
  f.Progress(6, kShapeSteps);
  if (f.Stopped()) return false;

  // 7.
  f.Disc(f.Of(42), f.Of(20), f.Of(2), f.WidthPart(1, 50));
  // The first call of a group has the plain name and those that join it end in Add. The group is
  // then placed by one Composite, with the same percentage for X and Y to stay on the axis.
  f.RingAdd(f.Of(7), f.Of(3), f.Of(2), w / 42, f.WidthPart(21, 1000));
  f.Composite(f.AtPercentX(-20), f.AtPercentY(-20), f.WidthPart(21, 1000));
  f.Progress(7, kShapeSteps);

  // 8.
  f.Rim(f.Of(25), f.Of(15), 0, f.WidthPart(7, 100));
  f.DiscAdd(f.Of(12), f.Of(6), 0, f.WidthPart(7, 100));
  f.Composite(f.AtPercentX(45), f.AtPercentY(45), f.WidthPart(7, 100));
  f.Progress(8, kShapeSteps);

  // 9.
  f.Disc(f.Of(25), f.Of(15), 0, f.WidthPart(1, 25));
  f.Composite(f.AtPercentX(41), f.AtPercentY(41), f.WidthPart(1, 25));
  f.Progress(9, kShapeSteps);

  // 10.
  f.Disc(f.Of(25), f.Of(15), 0, f.WidthPart(1, 50));
  f.Composite(f.AtPercentX(47), f.AtPercentY(47), f.WidthPart(1, 50));
  f.Progress(10, kShapeSteps);
  // Shapes 7 to 9 do not ask, so a cancel during them is noticed here; the false keeps the caller
  // from starting FarShapes.
  if (f.Stopped()) return false;
  return true;
}

// Shapes 11 to 20.
void FarShapes(FlareRecipe& f) {
  const std::int32_t w = f.w;
  // 11.
  f.Disc(f.Of(10), f.Of(30), f.Of(20), f.WidthPart(3, 100));
  f.Composite(f.AtPercentX(65), f.AtPercentY(65), f.WidthPart(3, 100));
  f.Progress(11, kShapeSteps);

  // 12.
  f.Glow(0, f.Of(15), f.Of(120), f.WidthPart(3, 100));
  f.Composite(f.AtPercentX(67), f.AtPercentY(67), f.WidthPart(3, 100));
  f.Progress(12, kShapeSteps);

  // 13.
  f.Rim(f.Of(10), f.Of(25), f.Of(14), f.WidthPart(1, 25));
  f.RingAdd(f.Of(22), f.Of(5), 0, w / 42, f.WidthPart(41, 1000));
  f.Composite(f.AtPercentX(-130), f.AtPercentY(-130), f.WidthPart(41, 1000));
  f.Progress(13, kShapeSteps);
  if (f.Stopped()) return;

  // 14.
  f.Glow(f.Of(100), f.Of(230), f.Of(150), f.WidthPart(1, 200));
  f.GlowAdd(f.Of(50), f.Of(120), f.Of(100), f.WidthPart(1, 70));
  f.Composite(f.AtPercentX(27), f.AtPercentY(27), f.WidthPart(1, 70));
  f.Progress(14, kShapeSteps);

  // 15.
  f.Glow(f.Of(100), f.Of(250), f.Of(190), f.WidthPart(1, 200));
  f.Composite(f.AtPercentX(-1), f.AtPercentY(-1), f.WidthPart(1, 200));
  f.Progress(15, kShapeSteps);
  if (f.Stopped()) return;

  // 16.
  f.Disc(0, f.Of(5), f.Of(11), f.WidthPart(6, 100));
  f.Composite(f.AtPercentX(-45), f.AtPercentY(-45), f.WidthPart(6, 100));
  f.Progress(16, kShapeSteps);

  // 17.
  f.Disc(0, f.Of(10), f.Of(18), f.WidthPart(3, 100));
  f.Composite(f.AtPercentX(-41), f.AtPercentY(-41), f.WidthPart(3, 100));
  f.Progress(17, kShapeSteps);

  // 18.
  f.Disc(f.Of(6), f.Of(6), f.Of(15), f.WidthPart(1, 50));
  f.Composite(f.AtPercentX(-51), f.AtPercentY(-51), f.WidthPart(1, 50));
  f.Progress(18, kShapeSteps);
  if (f.Stopped()) return;

  // 19.
  f.Ring(f.Of(11), 0, f.Of(20), w / 42, f.WidthPart(190, 1000));
  // At w = 1000 the three rings have radii 190, 195 and 200, and Composite takes the last. The
  // whole-number w / 42 is 23 there, and 0 for a width below 42.
  f.RingAdd(f.Of(10), f.Of(18), f.Of(10), w / 42, f.WidthPart(195, 1000));
  f.RingAdd(f.Of(20), f.Of(10), 0, w / 42, f.WidthPart(1, 5));
  f.Composite(f.AtPercentX(131), f.AtPercentY(131), f.WidthPart(1, 5));
  f.Progress(19, kShapeSteps);

  // 20.
  f.Rim(f.Of(10), f.Of(22), 0, f.WidthPart(1, 10));
  f.RingAdd(f.Of(22), f.Of(5), 0, w / 42, f.WidthPart(103, 1000));
  f.Composite(f.AtPercentX(100), f.AtPercentY(100), f.WidthPart(103, 1000));
  f.Progress(20, kShapeSteps);
}

}  // namespace

void RenderZoomLensFlare(const FlareRenderTarget& target, LensFlareEngine& engine) {
  FlareRecipe f(target, engine, FlareRecipe::Centre::WholePixels);
  if (f.Cancelled()) return;
  // A false or a cancel ends the run before the next group of shapes. FarShapes answers nothing
  // because no step follows it.
  if (!f.WhiteGlints(kGlints, kGlintProgress, kGlintDivisor, kGlintAngleStep)) return;
  if (f.Cancelled()) return;
  if (!CentreAndNearShapes(f)) return;
  FarShapes(f);
}

}  // namespace Project
