// Radial Blur: averages each pixel with bilinear samples of the image along its circle round a centre (spin) or
// along its ray from the centre (zoom); the farther from the centre, the more samples, up to the quality's cap.
//
// This is what the Radial Blur dialog sees of the engine: the parameter record with its defaults and ranges, the
// current engine and the fields of its centre view.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "abi/filter_record.h"
#include "filters/common/script_keys.h"
#include "filters/common/worker_set.h"
#include "os/fixed_point.h"

namespace Project {

// The parameter record that the host keeps between runs.
struct RadialBlurParams {
  std::int32_t amount;
  std::int16_t method;   // RadialBlurMethod
  std::int16_t quality;  // RadialBlurQuality
  std::int16_t centreX;  // 0..128: 128ths of the width
  std::int16_t centreY;  // 0..128: 128ths of the height
};
static_assert(sizeof(RadialBlurParams) == 12);
static_assert(offsetof(RadialBlurParams, amount) == 0);
static_assert(offsetof(RadialBlurParams, method) == 4);
static_assert(offsetof(RadialBlurParams, quality) == 6);
static_assert(offsetof(RadialBlurParams, centreX) == 8);
static_assert(offsetof(RadialBlurParams, centreY) == 10);

enum class RadialBlurMethod : std::int16_t { Spin = 0, Zoom = 1 };
enum class RadialBlurQuality : std::int16_t { Draft = 0, Good = 1, Best = 2 };

inline constexpr std::int32_t kRadialBlurDefaultAmount = 10;
inline constexpr std::int32_t kRadialBlurMinAmount = 1;
inline constexpr std::int32_t kRadialBlurMaxAmount = 100;
inline constexpr std::int16_t kRadialBlurCentreSteps = 128;
inline constexpr std::int16_t kRadialBlurDefaultCentre = 64;
inline constexpr RadialBlurParams kRadialBlurDefaults{
    kRadialBlurDefaultAmount, static_cast<std::int16_t>(RadialBlurMethod::Spin),
    static_cast<std::int16_t>(RadialBlurQuality::Good), kRadialBlurDefaultCentre, kRadialBlurDefaultCentre};
// The amount's scripting key, which the dialog's slider takes its range from.
inline constexpr PinnedInteger<RadialBlurParams, std::int32_t> kRadialBlurAmountKey{
    "Amnt", &RadialBlurParams::amount, kRadialBlurMinAmount, kRadialBlurMaxAmount};

// Rows of output handed over per advance.
inline constexpr std::int32_t kRadialBlurBandRows = 64;
// Entries of the phase-indexed tables: one per 1024th of the sweep, both ends included.
inline constexpr std::size_t kRadialBlurPhaseEntries = 1025;
inline constexpr std::size_t kRadialBlurJitterCount = 32;

struct RadialBlurEngine {
  abi::FilterRecord* record = nullptr;
  std::int16_t result = 0;
  WorkerSet* workers = nullptr;
  bool showDialog = false;

  RadialBlurMethod method = RadialBlurMethod::Spin;
  std::int16_t quality = 0;
  std::int32_t planes = 0;
  std::int32_t height = 0;  // of the filter rectangle
  std::int32_t width = 0;
  std::int32_t diagonal = 0;    // D4: the diagonal in quarter pixels
  Tarvo::os::Fixed limitY = 0;  // (height - 2) and (width - 2) as 16.16 numbers
  Tarvo::os::Fixed limitX = 0;
  float spinStep = 0;  // radians per phase entry

  std::vector<float> zoom;            // factor along the ray by phase
  std::vector<std::uint16_t> counts;  // samples by distance in quarter pixels
  std::vector<std::int32_t> steps;    // phase advance per sample by distance
  std::array<std::int16_t, kRadialBlurJitterCount> jitter{};
  std::int32_t jitterCounter = 0;  // kept across bands and runs

  std::int32_t centreX4 = 0;  // the centre in quarter pixels
  std::int32_t centreY4 = 0;
  Tarvo::os::Fixed centreX16 = 0;  // and in 16.16 pixels
  Tarvo::os::Fixed centreY16 = 0;

  // The dialog's centre view; the engine never reads them.
  void* centreView = nullptr;
  std::int32_t viewCentreX = 0;
  std::int32_t viewCentreY = 0;

  std::vector<float> sines;  // of the spin angle by phase
  std::vector<float> cosines;
};

void RadialBlurMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result);

// The engine of the last call, or null before the first.
RadialBlurEngine* CurrentRadialBlurEngine();

// The finish steps, also taken when the dialog is cancelled.
void RadialBlurFinish(RadialBlurEngine& engine);

// The integer square root, rounded down.
std::uint32_t RadialBlurIntSqrt(std::uint64_t value);

// The dialog runner: stores 0 (confirmed) or -128 (cancelled) in the engine's result and answers it.
std::int16_t RunRadialBlurDialog();

}  // namespace Project
