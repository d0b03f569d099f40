// The 105 mm prime: glints in mirrored pairs, two five-ray fans, a counter fan, a vertical cross, a layered centre
// with a grainy (jittered) halo and a long chain of discs and glows along the axis.
#include <cmath>
#include <cstdlib>

#include "filters/lensflare/flare_recipe.h"

namespace Project {

namespace {

constexpr std::int32_t kGlints = 30;
// The progress totals differ by stage but form one rising scale: glints end near 29/780, fans
// report 2/52 and 3/52, the counter fan 62/520 and the shapes 5/27 up to 27/27. Changing one total
// can make the bar jump back.
constexpr std::int32_t kGlintProgress = 780;
constexpr float kGlintDivisor = 25;
// About 7 degrees. Thirty steps reach past half a circle, and the mirrored partners cover the
// other half.
constexpr Tarvo::os::Fixed kGlintAngleStep = 8192;

constexpr Tarvo::os::Fixed kFanBase = 8699;
// Just under 180 degrees, so the second fan points almost opposite to the first.
constexpr Tarvo::os::Fixed kSecondFan = 205322;
constexpr Tarvo::os::Fixed kFanSpacing = 511;
constexpr std::int32_t kFanRays = 5;
constexpr std::int32_t kFanProgress = 52;

constexpr std::int32_t kCounterRays = 20;
constexpr Tarvo::os::Fixed kCounterBase = 93193;
constexpr std::int32_t kCounterProgress = 520;
constexpr std::int32_t kCounterMiddle = 10;
constexpr float kCounterShare = 355;

constexpr std::int32_t kShapeSteps = 27;

// The glints in mirrored pairs; false when the user cancelled.
bool MirroredGlints(FlareRecipe& f) {
  for (std::int32_t i = 0; i < kGlints; ++i) {
    f.Progress(i, kGlintProgress);
    const std::int64_t length = -FixedLength(f.GlintLength(i));
    const Tarvo::os::Fixed angle = i * kGlintAngleStep;
    const auto s = static_cast<float>(FlareRecipe::FloorTimes(length, Tarvo::os::FracSin(angle)));
    const auto t = static_cast<float>(FlareRecipe::FloorTimes(length, Tarvo::os::FracCos(angle)));
    const float k = f.GlintIntensity(i, kGlintDivisor);
    // Asked before each ray, so a cancel takes effect within one ray. What has been drawn by then
    // stays in the buffer.
    if (f.Cancelled()) return false;
    f.Ray(f.Fx, f.Fy, f.Fx - s, f.Fy + t, k, k, k);
    if (f.Cancelled()) return false;
    f.Ray(f.Fx, f.Fy, f.Fx + s, f.Fy - t, k, k, k);
  }
  return true;
}

// The two fans, the counter fan and the vertical cross; false when the user cancelled.
bool FansAndCross(FlareRecipe& f) {
  const std::int32_t w = f.w;
  const float B = f.B;
  f.Fade(FlareFade::FromMiddle);
  const std::int32_t r = 7 * w / 100;
  // The length is cut to a whole number before doubling: a width of 1000 and B = 1 give 140, then
  // 280.
  const std::int64_t fanLength =
      FixedLength(2 * static_cast<std::int32_t>(B * static_cast<float>(r) + static_cast<float>(r)));
  const float fan = std::fmin(1.0f, std::fabs(B / 25));
  std::int32_t progress = 2;
  for (const Tarvo::os::Fixed base : {kFanBase, kFanBase + kSecondFan}) {
    f.Progress(progress++, kFanProgress);
    for (std::int32_t ray = kFanRays - 1; ray >= 0; --ray) {
      if (f.Cancelled()) return false;
      f.RayAt(fanLength, base - ray * kFanSpacing, fan, fan, fan);
    }
  }

  // With r = 70 and B = 1 this is 175. The cross below uses half of it, rounded down to 87.
  const auto counter = static_cast<std::int32_t>(1.5f * static_cast<float>(r) + B * static_cast<float>(r));
  const std::int64_t counterLength = FixedLength(counter);
  for (std::int32_t a = 0; a < kCounterRays; ++a) {
    // The same value is passed on every turn, so the bar rests at about 12 percent during the
    // whole counter fan.
    f.Progress(62, kCounterProgress);
    if (f.Cancelled()) return false;
    const Tarvo::os::Fixed angle = kCounterBase + 511 * a;
    const auto dx = static_cast<float>(FlareRecipe::CeilTimes(counterLength, Tarvo::os::FracSin(angle)));
    const auto dy = static_cast<float>(FlareRecipe::FloorTimes(counterLength, Tarvo::os::FracCos(angle)));
    // The rays are weakest in the middle and stronger towards both ends. At B = 1, ray 0 gets
    // 11/355, ray 10 gets 1/355 and ray 19 gets 10/355. Red receives a further B/355 when the ray
    // is drawn.
    const float k =
        std::fmin(1.0f, std::fabs(static_cast<float>(std::abs(kCounterMiddle - a) + 1) * B / kCounterShare));
    f.Ray(f.Fx, f.Fy, f.Fx + dx, f.Fy + dy, k + B / kCounterShare, k, k);
  }

  const std::int32_t halfCounter = counter / 2;
  const auto o = static_cast<float>(halfCounter);
  f.Ray(f.Fx, f.Fy, f.Fx, f.Fy + o, B / 9, 0.125f * B, std::fmin(1.0f, std::fabs(B / 15)));
  f.Ray(f.Fx, f.Fy, f.Fx, f.Fy - o, B / 9, 0.125f * B, std::fmin(1.0f, std::fabs(B / 15)));
  // Two extra strokes lengthen the upper arm in different tints: red and green from 2 to 1 arm
  // lengths above the centre, green and blue from 1.5 to 0.75. They overlap between 1.5 and 1.
  f.Ray(f.Fx, f.Fy - 2 * o, f.Fx, f.Fy - o, 0.125f * B, 0.125f * B, 0);
  f.Ray(f.Fx, f.Fy - 1.5f * o, f.Fx, f.Fy - 0.75f * o, 0, 0.125f * B, 0.125f * B);
  f.Progress(5, kShapeSteps);
  return true;
}

// Shapes 6 and 7, at the flare centre.
void CentreAndGrainyHalo(FlareRecipe& f) {
  const std::int32_t w = f.w;
  const float B = f.B;
  const float width = static_cast<float>(f.w);
  // The added 0.35 keeps these layers from shrinking to nothing when B is near 0. At a width of
  // 1000 and B = 1, a share of 0.1 gives a radius of 135.
  const float s = B + 0.35f;
  // 6, at the flare centre.
  f.Glow(f.Of(290), f.Of(320), f.Of(250), f.Wf(0.04f));
  f.GlowAdd(f.Of(290), f.Of(320), f.Of(250), f.Wf(0.08f));
  const auto haloRed = static_cast<std::int32_t>(60 * B + 20);
  const auto haloGreen = static_cast<std::int32_t>(80 * B + 10);
  const auto haloBlue = static_cast<std::int32_t>(60 * B + 10);
  for (const float share : {0.1f, 0.07f, 0.05f}) f.GlowAdd(haloRed, haloGreen, haloBlue, share * width * s);
  f.GlowAdd(280, 280, 280, f.Wf(0.0075f));
  f.GlowAdd(static_cast<std::int32_t>(25 + 25 * B), f.Of(1), f.Of(1), f.WidthPart(1, 40));
  f.RingAdd(f.Of(25), f.Of(3), f.Of(1), w / 100, f.WidthPart(1, 10));
  f.Composite(f.Fx, f.Fy, f.WidthPart(1, 6));
  f.Progress(6, kShapeSteps);

  // 7, the grainy halo at the flare centre.
  const auto grainRed = static_cast<std::int32_t>(2 + 2 * B);
  const auto grainGreen = static_cast<std::int32_t>(6 + 6 * B);
  const auto grainBlue = static_cast<std::int32_t>(10 + 10 * B);
  // The B * B factor makes the grain spread quickly with brightness: at a width of 1000 the radius
  // is 42.5 for B = 0.5 and 270 for B = 1.
  f.Glow(grainRed, grainGreen, grainBlue, 0.2f * width * s * B * B);
  f.GlowAdd(grainRed, grainGreen, grainBlue, 0.25f * width * s * B * B);
  f.GlowAdd(grainRed, grainGreen, grainBlue, 0.3f * width * s * B * B);
  for (const float share : {0.09f, 0.11f}) {
    const float radius = share * width * s;
    f.SoftAdd(f.Of(10), f.Of(15), f.Of(35), static_cast<std::int32_t>(1.8f * radius), radius);
  }
  f.GlowAdd(f.Of(50), f.Of(35), f.Of(25), 0.45f * width * B);
  // The fourth power barely shows at low brightness but tints strong flares blue: it adds 5 at B =
  // 1 and 80 at B = 2.
  f.GlowAdd(f.Of3(80), f.Of3(82), f.Of3(85) + static_cast<std::int32_t>(5 * B * B * B * B), 0.65f * width * B);
  // The radius matches the widest layer, the one added just above; the two must change together or
  // the halo is cut off.
  f.CompositeJittered(f.Fx, f.Fy, 0.65f * width * B);
  f.Progress(7, kShapeSteps);
}

// Shapes 8 to 18 along the axis.
void NearShapes(FlareRecipe& f) {
  const std::int32_t w = f.w;
  // 8, 9.
  f.Disc(f.Of(2), f.Of(10), f.Of(6), f.Wf(0.027f));
  f.RingAdd(f.Of(1), f.Of(6), f.Of(4), w / 42, f.Wf(0.029f));
  f.Composite(f.AtX(-0.718), f.AtY(-0.718), f.Wf(0.029f));
  f.Progress(8, kShapeSteps);
  f.Disc(f.Of(2), f.Of(8), f.Of(4), f.Wf(0.032f));
  f.RingAdd(f.Of(1), f.Of(6), f.Of(4), w / 42, f.Wf(0.039f));
  f.Composite(f.AtX(-0.218), f.AtY(-0.218), f.Wf(0.039f));
  f.Progress(9, kShapeSteps);

  // 10, 11.
  f.Soft(f.Of(1), f.Of(8), f.Of(2), w / 4, f.Wf(0.015f));
  f.DiscAdd(f.Of(1), f.Of(8), f.Of(2), f.Wf(0.022f));
  f.RingAdd(f.Of(1), f.Of(2), f.Of(5), w / 50, f.Wf(0.022f));
  f.Composite(f.AtX(0.48), f.AtY(0.48), f.Wf(0.022f));
  f.Progress(10, kShapeSteps);
  // This adds to the profile instead of starting a new one, so shape 11 still carries the layers
  // of shape 10 underneath.
  f.DiscAdd(f.Of(2), f.Of(2), 0, f.Wf(0.022f));
  f.Composite(f.AtX(0.58), f.AtY(0.58), f.Wf(0.022f));
  f.Progress(11, kShapeSteps);

  // 12 to 18, single shapes.
  f.Glow(f.Of(30), f.Of(25), f.Of(6), f.Wf(0.03f));
  f.Composite(f.AtX(0.51), f.AtY(0.51), f.Wf(0.03f));
  f.Progress(12, kShapeSteps);
  f.Disc(f.Of(8), f.Of(8), f.Of(5), f.Wf(0.04f));
  f.Composite(f.AtX(1.18), f.AtY(1.18), f.Wf(0.04f));
  f.Progress(13, kShapeSteps);
  f.Disc(f.Of(8), f.Of(13), f.Of(5), f.Wf(0.083f));
  f.Composite(f.AtX(1.88), f.AtY(1.88), f.Wf(0.083f));
  f.Progress(14, kShapeSteps);
  f.Rim(f.Of(5), f.Of(13), f.Of(13), f.Wf(0.04f));
  f.Composite(f.AtX(2), f.AtY(2), f.Wf(0.04f));
  f.Progress(15, kShapeSteps);
  f.Disc(f.Of(20), f.Of(13), f.Of(13), f.Wf(0.06f));
  f.Composite(f.AtX(1.9), f.AtY(1.9), f.Wf(0.06f));
  f.Progress(16, kShapeSteps);
  f.Disc(0, f.Of(10), f.Of(10), f.Wf(0.08f));
  f.Composite(f.AtX(-1.5), f.AtY(-1.5), f.Wf(0.08f));
  f.Progress(17, kShapeSteps);
  f.Disc(f.Of(120), f.Of(100), f.Of(50), f.Wf(0.013f));
  f.Composite(f.AtX(1.15), f.AtY(1.15), f.Wf(0.013f));
  f.Progress(18, kShapeSteps);
}

// Shapes 19 to 27 along the axis.
void FarShapes(FlareRecipe& f) {
  const std::int32_t w = f.w;
  // 19.
  f.Disc(f.Of(20), f.Of(45), f.Of(30), f.Wf(0.01f));
  for (const double m : {1.35, 1.41, 1.38}) f.Composite(f.AtX(m), f.AtY(m), f.Wf(0.01f));
  f.Progress(19, kShapeSteps);

  // 20, 21.
  f.Soft(0, 0, f.Of(90), 32, f.Wf(0.018f));
  f.Composite(f.AtX(1.38), f.AtY(1.38), f.Wf(0.018f));
  f.Glow(f.Of(140), f.Of(140), f.Of(140), f.Wf(0.005f));
  f.Composite(f.AtX(1.38), f.AtY(1.38), f.Wf(0.005f));
  f.Progress(20, kShapeSteps);
  // Sits at the same place as shape 12, with a third of its radius, and so forms a bright core
  // inside that glow.
  f.Glow(f.Of(240), f.Of(240), f.Of(240), f.Wf(0.01f));
  f.Composite(f.AtX(0.51), f.AtY(0.51), f.Wf(0.01f));
  f.Progress(21, kShapeSteps);

  // 22, 23: one layered glow, composited at three places.
  f.Glow(f.Of(30), f.Of(25), f.Of(5), f.Wf(0.007f));
  for (const float share : {0.006f, 0.003f, 0.01f, 0.015f}) f.GlowAdd(f.Of(30), f.Of(25), f.Of(5), f.Wf(share));
  f.Composite(f.AtX(-0.35), f.AtY(-0.35), f.Wf(0.015f));
  // Added between two paintings of the same profile: the copy at -0.35 lacks this small bright
  // core, while those at 0.55 and -2.5 have it.
  f.GlowAdd(f.Of(150), f.Of(120), f.Of(40), f.Wf(0.0025f));
  f.Composite(f.AtX(0.55), f.AtY(0.55), f.Wf(0.015f));
  f.Progress(22, kShapeSteps);
  // Has to come before the next Disc, which starts a new profile.
  f.Composite(f.AtX(-2.5), f.AtY(-2.5), f.Wf(0.015f));
  f.Disc(f.Of(4), f.Of(45), f.Of(25), f.Wf(0.008f));
  for (const double m : {-2.46, -2.475}) f.Composite(f.AtX(m), f.AtY(m), f.Wf(0.008f));
  f.Progress(23, kShapeSteps);

  // 24, 25.
  f.Glow(f.Of(10), f.Of(90), f.Of(100), f.Wf(0.004f));
  for (const double m : {-0.06, -2.525}) f.Composite(f.AtX(m), f.AtY(m), f.Wf(0.004f));
  f.Progress(24, kShapeSteps);
  f.Disc(f.Of(4), f.Of(24), f.Of(30), f.Wf(0.007f));
  f.Composite(f.AtX(-0.075), f.AtY(-0.075), f.Wf(0.007f));
  f.Progress(25, kShapeSteps);

  // 26, 27: the wide soft veils.
  const std::int32_t veil = 39 * w / 100;
  f.Soft(f.Of(7), f.Of(5), 0, veil / 64, static_cast<float>(veil));
  f.Composite(f.AtX(-1.8), f.AtY(-1.8), static_cast<float>(veil));
  f.Progress(26, kShapeSteps);
  const std::int32_t r1 = w / 10;
  const std::int32_t r2 = w / 5;
  f.Soft(f.Of(7), f.Of(5), 0, r1 / 64, static_cast<float>(r1));
  f.SoftAdd(f.Of(7), f.Of(5), 0, r2 / 64, static_cast<float>(r2));
  // Painted to r2, the larger of the two radii, so that the second layer is covered in full.
  f.Composite(f.AtX(0.5), f.AtY(0.5), static_cast<float>(r2));
  f.Progress(27, kShapeSteps);
}

}  // namespace

// Rays come first and the shapes are painted over them. The ray stages can end the flare early by
// returning false; the shape stages return nothing and run through in order.
void RenderPrime105Flare(const FlareRenderTarget& target, LensFlareEngine& engine) {
  FlareRecipe f(target, engine, FlareRecipe::Centre::WholePixels);
  if (f.Cancelled()) return;
  if (!MirroredGlints(f)) return;
  if (!FansAndCross(f)) return;
  CentreAndGrainyHalo(f);
  NearShapes(f);
  FarShapes(f);
}

}  // namespace Project
