// What the four lens recipes share: the flare's geometry along the axis from the flare centre F through the image
// centre K, and short names for the primitives in the order a recipe calls them.
#pragma once

#include <cstdint>

#include "filters/lensflare/flare_primitives.h"
#include "os/fixed_point.h"

namespace Project {

class FlareRecipe {
 public:
  // K is (w/2, h/2) in whole pixels for the prime and zoom lenses and in floats for the movie prime.
  enum class Centre : bool { WholePixels = false, Exact = true };

  FlareRecipe(const FlareRenderTarget& target, LensFlareEngine& engine, Centre centre);

  std::int32_t w;
  std::int32_t h;
  float B;
  float Fx, Fy;  // the flare centre
  float Kx, Ky;  // the image centre
  float Vx, Vy;  // K - F

  // A cancel from the host stores 1 in the engine's result.
  bool Cancelled();
  // After a shape marked stop: a worker saw a cancel.
  bool Stopped() const { return engine_.result != 0; }
  void Progress(std::int32_t done, std::int32_t total) const { LensFlareProgress(engine_, done, total); }
  void Fade(FlareFade mode) { engine_.fadeMode = mode; }

  // The shape positions K + V k / 100 and K + m V (m in double precision).
  float AtPercentX(std::int32_t k) const { return Kx + Vx * static_cast<float>(k) / 100; }
  float AtPercentY(std::int32_t k) const { return Ky + Vy * static_cast<float>(k) / 100; }
  float AtX(double m) const { return static_cast<float>(Kx + m * Vx); }
  float AtY(double m) const { return static_cast<float>(Ky + m * Vy); }

  void Ray(float x0, float y0, float x1, float y1, float red, float green, float blue);
  // A ray from F at the 16.16 angle with the 16.16 length (wide, as lengths of large images leave 16 bits).
  void RayAt(std::int64_t length, Tarvo::os::Fixed angle, float red, float green, float blue);
  // The glint ray i, with its noise length and intensity; answers the length in pixels.
  std::int32_t GlintLength(std::int32_t i) const;
  float GlintIntensity(std::int32_t i, float divisor) const;
  // The white glints 0 .. count - 1, glint i at angle i x step, each after a progress report and a cancel test;
  // answers false when the user cancelled.
  bool WhiteGlints(std::int32_t count, std::int32_t progressTotal, float divisor, Tarvo::os::Fixed step);

  // The first shape of the 35 mm and zoom lenses, at the flare centre: glows and a ring, composited. The lenses
  // differ only in the green of the second glow.
  void CentreShape(std::int32_t innerGreen);

  void Glow(std::int32_t r, std::int32_t g, std::int32_t b, float radius);
  void GlowAdd(std::int32_t r, std::int32_t g, std::int32_t b, float radius);
  void Disc(std::int32_t r, std::int32_t g, std::int32_t b, float radius);
  void DiscAdd(std::int32_t r, std::int32_t g, std::int32_t b, float radius);
  void Soft(std::int32_t r, std::int32_t g, std::int32_t b, std::int32_t edge, float radius);
  void SoftAdd(std::int32_t r, std::int32_t g, std::int32_t b, std::int32_t edge, float radius);
  void Ring(std::int32_t r, std::int32_t g, std::int32_t b, std::int32_t edge, float radius);
  void RingAdd(std::int32_t r, std::int32_t g, std::int32_t b, std::int32_t edge, float radius);
  void Rim(std::int32_t r, std::int32_t g, std::int32_t b, float radius);
  void Composite(float x, float y, float radius);
  void CompositeJittered(float x, float y, float radius);

  // parts / whole of the width, in whole pixels.
  float WidthPart(std::int32_t parts, std::int32_t whole) const {
    const std::int32_t pixels = parts * w / whole;
    return static_cast<float>(pixels);
  }
  // ⌊c·B⌋ and its powers: the float product truncated.
  std::int32_t Of(float c) const { return static_cast<std::int32_t>(c * B); }
  std::int32_t Of2(float c) const { return static_cast<std::int32_t>(c * B * B); }
  std::int32_t Of3(float c) const { return static_cast<std::int32_t>(c * B * B * B); }
  float Wf(float factor) const { return factor * static_cast<float>(w); }

  // ⌊x·sin θ⌋ and kin for a 16.16 length and angle: the 2.30 product, shifted with rounding towards -infinity.
  static std::int64_t FloorTimes(std::int64_t length, Tarvo::os::Fract value);
  static std::int64_t CeilTimes(std::int64_t length, Tarvo::os::Fract value);

 private:
  const FlareRenderTarget& target_;
  LensFlareEngine& engine_;
};

inline std::int64_t FixedLength(std::int64_t pixels) { return pixels * Tarvo::os::kFixedOne; }

}  // namespace Project
