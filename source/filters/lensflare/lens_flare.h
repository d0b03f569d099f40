// Lens Flare: paints the flare that a bright light makes in a camera lens, with rays, glows, discs and rings laid
// along the line from the flare centre through the image centre, in one of four lens styles.
//
// This is what the Lens Flare dialog sees of the engine: the parameter record with its defaults and ranges, the
// render target, the engine block, the current engine, the one rendering call and the four lens recipes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "abi/filter_record.h"
#include "abi/suites.h"
#include "filters/common/script_keys.h"
#include "filters/common/worker_set.h"
#include "host/engine_services/hypot_table.h"

namespace Project {

// The parameter record that the host keeps between runs.
struct LensFlareParams {
  float centreX;  // fractions of the filter rectangle's width and height
  float centreY;
  std::int16_t brightness;  // percent
  std::int16_t lensType;    // LensType
};
static_assert(sizeof(LensFlareParams) == 12);
static_assert(offsetof(LensFlareParams, centreX) == 0);
static_assert(offsetof(LensFlareParams, centreY) == 4);
static_assert(offsetof(LensFlareParams, brightness) == 8);
static_assert(offsetof(LensFlareParams, lensType) == 10);

enum class LensType : std::int16_t { Zoom = 0, MoviePrime = 1, Prime35 = 2, Prime105 = 3 };

inline constexpr std::int16_t kLensFlareDefaultBrightness = 100;
inline constexpr std::int16_t kLensFlareMinBrightness = 10;
inline constexpr std::int16_t kLensFlareMaxBrightness = 300;
inline constexpr float kLensFlareDefaultCentre = 0.4f;
inline constexpr LensFlareParams kLensFlareDefaults{kLensFlareDefaultCentre, kLensFlareDefaultCentre,
                                                    kLensFlareDefaultBrightness,
                                                    static_cast<std::int16_t>(LensType::Zoom)};
// The brightness's scripting key, which the dialog's slider takes its range from.
inline constexpr PinnedInteger<LensFlareParams> kLensFlareBrightnessKey{
    "Brgh", &LensFlareParams::brightness, kLensFlareMinBrightness, kLensFlareMaxBrightness};
inline constexpr std::int32_t kLensTypeCount = 4;
// The dialog's preview shows the whole image reduced to fit this square.
inline constexpr std::int32_t kLensFlarePreviewSide = 256;

// Where and how a recipe draws. Steps are in bytes; pixels are interleaved with red, green and blue first.
struct FlareRenderTarget {
  std::int16_t lensType = 0;
  std::int32_t height = 0;  // of the filter rectangle, in pixels
  std::int32_t width = 0;
  std::int32_t rowStep = 0;
  std::int32_t columnStep = 0;
  std::int32_t depth = 8;   // bits per channel: 8, 16 (0..32768) or 32 (float)
  void* pixels = nullptr;   // the pixel at the filter rectangle's top-left corner
  float brightness = 1.0f;  // B: the brightness percent / 100
  float centreX = 0.4f;     // fractions of width and height
  float centreY = 0.4f;
};

// How a ray fades along its length.
enum class FlareFade : std::int16_t { FromStart = 1, FromMiddle = 2 };

struct LensFlareEngine {
  abi::FilterRecord* record = nullptr;
  std::int16_t result = 0;
  WorkerSet* workers = nullptr;
  FlareFade fadeMode = FlareFade::FromStart;
  std::int16_t workingBrightness = kLensFlareDefaultBrightness;  // the dialog's

  std::int32_t height = 0;  // of the filter rectangle at the last render
  std::int32_t width = 0;
  std::int32_t profileLength = 0;  // L: samples of each profile, a quarter pixel apart
  std::vector<std::uint8_t> red;
  std::vector<std::uint8_t> green;
  std::vector<std::uint8_t> blue;
  std::vector<std::uint8_t> spare;  // made and freed with the profiles; no recipe reads it
  std::int32_t profileUsed = 0;     // samples from here on are 0 in all three profiles

  void* savedPreview = nullptr;  // the preview's unfiltered image, the dialog's
  bool showDialog = false;       // set while the dialog is up: no abort questions, no progress
  FlareRenderTarget target{};
  const abi::ColorSpaceSuite* colorSpace = nullptr;
  bool previewRun = false;

  std::array<abi::FourCC, kLensTypeCount> lensCodes{};
  HypotTable hypot{};
};

void LensFlareMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result);

// The engine of the last call, or null before the first.
LensFlareEngine* CurrentLensFlareEngine();

// Sizes the profile length from the target's width and brightness, makes the profile buffers, draws the target's
// lens type and frees the buffers again: the final run and the preview alike. Answers 0, 1 when a cancel was seen,
// or -108 when the buffers cannot be had; the engine's result holds the same.
std::int16_t RenderLensFlare(LensFlareEngine& engine, const FlareRenderTarget& target);
// The profile length for a filter rectangle of this width at brightness factor B.
std::int32_t LensFlareProfileLength(std::int32_t width, float brightness);

// The four recipes; they draw with the engine's profile buffers, which must hold `profileLength` samples.
void RenderZoomLensFlare(const FlareRenderTarget& target, LensFlareEngine& engine);
void RenderMoviePrimeFlare(const FlareRenderTarget& target, LensFlareEngine& engine);
void RenderPrime35Flare(const FlareRenderTarget& target, LensFlareEngine& engine);
void RenderPrime105Flare(const FlareRenderTarget& target, LensFlareEngine& engine);

// The dialog's working values (brightness, lens type and centre, kept in the engine and its target): loaded from
// the parameter record or set to the defaults, and stored back into the record when the user confirms.
void LensFlareResetParams(bool defaults);
void LensFlareCommitParams();

// The dialog runner (0 confirmed, -128 cancelled) and the preview's memory reservation at prepare.
std::int16_t RunLensFlareDialog();
void ReserveLensFlarePreview();

}  // namespace Project
