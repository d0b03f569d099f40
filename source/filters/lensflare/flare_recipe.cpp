/*
 * Binds one render target and engine to the geometry and drawing calls a recipe needs. The colour
 * calls build a radial profile in the engine's shared buffers: a replacing call starts an element,
 * the Add calls screen further layers onto it, and a composite call then paints the result. That
 * order matters, because the next replacing call discards the layers before it. Rays bypass the
 * profile and go straight to the target.
 */
#include "filters/lensflare/flare_recipe.h"

#include <algorithm>
#include <cmath>

#include "filters/common/wide_fixed.h"

namespace Project {

namespace {

constexpr std::int32_t kGlintNoiseOffset = 54;
constexpr float kGlintFloor = 0.01f;

// Saturates instead of wrapping: 40000 becomes 32767, where a bare cast would give -25536 and the
// profile would fall back to its minimum edge.
std::int16_t Edge(std::int32_t edge) {
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(edge, INT16_MIN, INT16_MAX));
}

}  // namespace

// Keeps references, so the target and engine must outlive the recipe. The fade mode is reset
// because it lives in the engine and would otherwise carry over from an earlier recipe.
FlareRecipe::FlareRecipe(const FlareRenderTarget& target, LensFlareEngine& engine, Centre centre)
    : w(target.width),
      h(target.height),
      B(target.brightness),
      Fx(static_cast<float>(target.width) * target.centreX),
      Fy(static_cast<float>(target.height) * target.centreY),
      target_(target),
      engine_(engine) {
  if (centre == Centre::Exact) {
    Kx = 0.5f * static_cast<float>(w);
    Ky = 0.5f * static_cast<float>(h);
  } else {
    // Integer halves drop the odd pixel: a width of 101 gives 50, against 50.5 for the exact
    // centre.
    const std::int32_t halfWidth = w / 2;
    const std::int32_t halfHeight = h / 2;
    Kx = static_cast<float>(halfWidth);
    Ky = static_cast<float>(halfHeight);
  }
  Vx = Kx - Fx;
  Vy = Ky - Fy;
  engine_.fadeMode = FlareFade::FromStart;
}

bool FlareRecipe::Cancelled() {
  if (!LensFlareAborted(engine_)) return false;
  engine_.result = 1;
  return true;
}

void FlareRecipe::Ray(float x0, float y0, float x1, float y1, float red, float green, float blue) {
  DrawFlareRay(FlareRay{x0, y0, x1, y1, red, kFlareRayWidth, green, blue}, target_, engine_);
}

std::int64_t FlareRecipe::FloorTimes(std::int64_t length, Tarvo::os::Fract value) {
  return wide::FracMul(length, value) >> Tarvo::os::kFixedShift;
}

std::int64_t FlareRecipe::CeilTimes(std::int64_t length, Tarvo::os::Fract value) {
  // Negating before and after the flooring shift rounds up: 1.25 becomes -1.25, floors to -2 and
  // returns 2.
  return -((-wide::FracMul(length, value)) >> Tarvo::os::kFixedShift);
}

// Angle 0 points down the rows, and a quarter turn points to negative x. The length is negated
// before flooring, so an x offset of -10.5 becomes -11.
void FlareRecipe::RayAt(std::int64_t length, Tarvo::os::Fixed angle, float red, float green, float blue) {
  const std::int64_t dx = FloorTimes(-length, Tarvo::os::FracSin(angle));
  const std::int64_t dy = FloorTimes(length, Tarvo::os::FracCos(angle));
  Ray(Fx, Fy, Fx + static_cast<float>(dx), Fy + static_cast<float>(dy), red, green, blue);
}

// With w = 1000 and B = 1, noise 0.5 gives 0.5 * 400 + 200 = 400 pixels. Noise below -0.5 gives a
// negative length, which sends the ray the opposite way.
std::int32_t FlareRecipe::GlintLength(std::int32_t i) const {
  const std::int32_t fifth = w / 5;
  const float spread = static_cast<float>(2 * fifth) * B;
  return static_cast<std::int32_t>(FlareNoise(i + kGlintNoiseOffset) * spread + static_cast<float>(fifth));
}

float FlareRecipe::GlintIntensity(std::int32_t i, float divisor) const {
  // The floor is added before the absolute value, so it is no minimum: with divisor 5, noise 0.5
  // gives 0.11 and -0.5 gives 0.09, each times B.
  return std::fabs(FlareNoise(i) / divisor + kGlintFloor) * B;
}

bool FlareRecipe::WhiteGlints(std::int32_t count, std::int32_t progressTotal, float divisor, Tarvo::os::Fixed step) {
  for (std::int32_t i = 0; i < count; ++i) {
    Progress(i, progressTotal);
    if (Cancelled()) return false;
    const float k = GlintIntensity(i, divisor);
    RayAt(FixedLength(GlintLength(i)), i * step, k, k, k);
  }
  return true;
}

void FlareRecipe::CentreShape(std::int32_t innerGreen) {
  // 280 exceeds the sample maximum on purpose of clamping: the core stays at 255 for roughly the
  // first twentieth of the radius.
  Glow(280, 280, 280, (0.05f + B) * Wf(0.08f));
  GlowAdd(Of(250), Of(innerGreen), Of(250), Wf(0.04f));
  RingAdd(Of2(80), Of2(15), Of2(4), w / 42, WidthPart(9, 100));
  GlowAdd(static_cast<std::int32_t>(100 * B + 100), static_cast<std::int32_t>(15 + 15 * B),
          static_cast<std::int32_t>(17 * B + 17), (0.35f + B) * Wf(0.14f));
  GlowAdd(Of3(70), Of3(60), Of3(65), 0.5f * static_cast<float>(w) * B);
  Composite(Fx, Fy, 0.5f * static_cast<float>(w) * B);
}

void FlareRecipe::Glow(std::int32_t r, std::int32_t g, std::int32_t b, float radius) {
  FlareGlowProfile(r, g, b, ProfileMode::Replace, engine_, radius);
}
void FlareRecipe::GlowAdd(std::int32_t r, std::int32_t g, std::int32_t b, float radius) {
  FlareGlowProfile(r, g, b, ProfileMode::Add, engine_, radius);
}
void FlareRecipe::Disc(std::int32_t r, std::int32_t g, std::int32_t b, float radius) {
  FlareDiscProfile(r, g, b, ProfileMode::Replace, engine_, radius);
}
void FlareRecipe::DiscAdd(std::int32_t r, std::int32_t g, std::int32_t b, float radius) {
  FlareDiscProfile(r, g, b, ProfileMode::Add, engine_, radius);
}
// The edge counts quarter-pixel samples while the radius is in pixels, so an edge of 20 spans 5
// pixels.
void FlareRecipe::Soft(std::int32_t r, std::int32_t g, std::int32_t b, std::int32_t edge, float radius) {
  FlareSoftDiscProfile(r, g, b, ProfileMode::Replace, Edge(edge), engine_, radius);
}
void FlareRecipe::SoftAdd(std::int32_t r, std::int32_t g, std::int32_t b, std::int32_t edge, float radius) {
  FlareSoftDiscProfile(r, g, b, ProfileMode::Add, Edge(edge), engine_, radius);
}
void FlareRecipe::Ring(std::int32_t r, std::int32_t g, std::int32_t b, std::int32_t edge, float radius) {
  FlareRingProfile(r, g, b, ProfileMode::Replace, Edge(edge), engine_, radius);
}
void FlareRecipe::RingAdd(std::int32_t r, std::int32_t g, std::int32_t b, std::int32_t edge, float radius) {
  FlareRingProfile(r, g, b, ProfileMode::Add, Edge(edge), engine_, radius);
}
// Has no Add form: it overwrites the profile, so layers must follow it.
void FlareRecipe::Rim(std::int32_t r, std::int32_t g, std::int32_t b, float radius) {
  FlareRimProfile(r, g, b, engine_, radius);
}
void FlareRecipe::Composite(float x, float y, float radius) { CompositeFlareElement(target_, engine_, x, y, radius); }
void FlareRecipe::CompositeJittered(float x, float y, float radius) {
  CompositeJitteredFlareElement(target_, engine_, x, y, radius);
}

}  // namespace Project
