// The pieces every flare is drawn from: an integer noise, five radial colour profiles, the compositing of the
// current profile around a point (plain and jittered) and an anti-aliased ray that fades along its length.
//
// Profiles hold one sample a quarter pixel along the radius. All drawing lightens: 8- and 16-bit pixels are
// screened, 32-bit pixels are added to.
#pragma once

#include <cstdint>

#include "filters/lensflare/lens_flare.h"

namespace Project {

struct FlareRay {
  float startX;  // pixels relative to the filter rectangle
  float startY;
  float endX;
  float endY;
  float red;  // intensities, 1.0 full
  float width;
  float green;
  float blue;
};

inline constexpr float kFlareRayWidth = 1.8f;

// Whether a profile replaces what the buffers hold or screens onto it.
enum class ProfileMode : bool { Replace = false, Add = true };

// A float in (-1, 1], the same for the same n on every machine.
float FlareNoise(std::int32_t n);

// True when the host reports a cancel; never while the dialog is up.
bool LensFlareAborted(const LensFlareEngine& engine);
void LensFlareProgress(const LensFlareEngine& engine, std::int32_t done, std::int32_t total);

// t / 255 rounded, for t in 0..255 x 255.
constexpr std::int32_t ScreenScale(std::int32_t t) { return (t + ((t + 128) >> 8) + 128) >> 8; }

void FlareDiscProfile(std::int32_t red, std::int32_t green, std::int32_t blue, ProfileMode mode,
                      LensFlareEngine& engine, float radius);
void FlareSoftDiscProfile(std::int32_t red, std::int32_t green, std::int32_t blue, ProfileMode mode, std::int16_t edge,
                          LensFlareEngine& engine, float radius);
void FlareRingProfile(std::int32_t red, std::int32_t green, std::int32_t blue, ProfileMode mode, std::int16_t edge,
                      LensFlareEngine& engine, float radius);
void FlareRimProfile(std::int32_t red, std::int32_t green, std::int32_t blue, LensFlareEngine& engine, float radius);
void FlareGlowProfile(std::int32_t red, std::int32_t green, std::int32_t blue, ProfileMode mode,
                      LensFlareEngine& engine, float radius);

// Lightens the box of the current profile around (x, y), its rows split over the engine's workers.
void CompositeFlareElement(const FlareRenderTarget& target, LensFlareEngine& engine, float x, float y, float radius);
// The same with every lookup pushed outwards by a random amount; the draws come from the shared generator, seeded
// with 1, in the order of one worker going row by row, whatever the number of workers.
void CompositeJitteredFlareElement(const FlareRenderTarget& target, LensFlareEngine& engine, float x, float y,
                                   float radius);

// Draws the ray with the engine's fade mode.
void DrawFlareRay(const FlareRay& ray, const FlareRenderTarget& target, const LensFlareEngine& engine);

// What a worker needs for its band of a box.
struct CompositeJob {
  LensFlareEngine* engine;
  const FlareRenderTarget* target;
  std::int32_t firstRow;  // relative to the box, end exclusive
  std::int32_t endRow;
  std::int32_t centreX4;  // the element centre relative to the box's first pixel, in quarter pixels
  std::int32_t centreY4;
  std::int32_t columns;
  std::int64_t origin;  // the box's first pixel, in channel values from the target's pixel pointer
  std::int32_t jitterMask;
  float widenedRadius;
  std::int32_t drawState;  // the generator's state before the band's first draw
  std::int64_t rowStep;    // in channel values
  std::int64_t columnStep;
};

}  // namespace Project
