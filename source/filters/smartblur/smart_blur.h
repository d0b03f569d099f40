// Smart Blur: smooths each plane by an edge-stopping diffusion, repeated at a falling sequence of scales, while a
// fidelity term pulls every pixel back towards where it started. Two further modes draw the edges found in the
// smoothed image in white, on black or over the image.
//
// This is what the Smart Blur dialog sees of the engine: the parameter record, its ranges, the current engine and
// the operations its preview calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "abi/filter_record.h"

namespace Project {

enum class SmartBlurQuality : std::int16_t {
  Low = 5,  // sweeps per scale
  Medium = 15,
  High = 40,
};

enum class SmartBlurMode : std::int16_t {
  Normal = 0,
  EdgeOnly = 1,
  OverlayEdge = 2,
};

// The parameter record that the host keeps between runs.
struct SmartBlurParams {
  float radius;
  float threshold;
  std::int16_t quality;  // SmartBlurQuality
  std::int16_t mode;     // SmartBlurMode
};
static_assert(sizeof(SmartBlurParams) == 12);
static_assert(offsetof(SmartBlurParams, radius) == 0 && offsetof(SmartBlurParams, threshold) == 4);
static_assert(offsetof(SmartBlurParams, quality) == 8 && offsetof(SmartBlurParams, mode) == 10);

inline constexpr float kSmartBlurMinRadius = 0.1f;
inline constexpr float kSmartBlurMaxRadius = 100.0f;
inline constexpr float kSmartBlurMinThreshold = 0.1f;
inline constexpr float kSmartBlurMaxThreshold = 100.0f;
inline constexpr SmartBlurParams kSmartBlurDefaults{3.0f, 25.0f, static_cast<std::int16_t>(SmartBlurQuality::Low),
                                                    static_cast<std::int16_t>(SmartBlurMode::Normal)};

// The preview's worker threads, kept from one preview run to the next while the dialog shows.
struct SmartBlurPreviewMemory;
struct SmartBlurPreviewMemoryFree {
  void operator()(SmartBlurPreviewMemory* memory) const;
};

struct SmartBlurEngine {
  abi::FilterRecord* record = nullptr;
  std::int16_t result = 0;
  SmartBlurParams working = kSmartBlurDefaults;  // the run's values, edited by the dialog
  bool showDialog = false;
  bool scaledPreview = false;  // never set: the preview runs 1:1
  bool previewRun = false;
  std::unique_ptr<SmartBlurPreviewMemory, SmartBlurPreviewMemoryFree> previewMemory;
};

void SmartBlurMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result);

// The engine of the last call, or null before the first.
SmartBlurEngine* CurrentSmartBlurEngine();

// Blurs a rectangle of rows x columns with the engine's values. While the dialog shows, it works on the record's
// delivered input and output as they are; otherwise it asks the host for the strips itself. Fewer than two rows or
// columns come back unchanged.
void SmartBlurProcessRect(SmartBlurEngine& engine, std::int32_t rows, std::int32_t columns);

// Stores the defaults (true) or the engine's values (false) in the host's parameter record.
void SmartBlurResetParams(bool defaults);

// The dialog runner (0 confirmed, -128 cancelled) and the preview's memory reservation at prepare.
std::int16_t RunSmartBlurDialog();
void ReserveSmartBlurPreview();

}  // namespace Project
