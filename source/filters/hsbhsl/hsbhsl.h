// HSB/HSL: reads the three colour planes of every pixel as the components of one colour model (RGB, HSB or HSL)
// and rewrites them as the same colour in another. The conversion is the host's colour-space suite, row by row.
//
// The two models live in the engine block, not in a parameter record: the last run's models are where the next run
// starts. This is what the HSB/HSL dialog sees of the engine.
#pragma once

#include <cstdint>

#include "abi/filter_record.h"
#include "abi/suites.h"
#include "filters/common/worker_set.h"

namespace Project {

enum class HsbHslModel : std::int16_t {
  RGB = 0,
  HSB = 1,
  HSL = 5,
};

struct HsbHslModels {
  std::int16_t input = static_cast<std::int16_t>(HsbHslModel::RGB);
  std::int16_t output = static_cast<std::int16_t>(HsbHslModel::HSB);
};

struct HsbHslEngine {
  abi::FilterRecord* record = nullptr;
  std::int16_t result = 0;
  WorkerSet* workers = nullptr;  // made and destroyed with the run; the rows run on the calling thread
  std::int32_t tileWidth = 0;
  std::int32_t tileHeight = 0;
  std::int32_t progressTotal = 0;
  std::int32_t progressDone = 0;
  bool showDialog = false;
  HsbHslModels models;
  const abi::ColorSpaceSuite* colourSpace = nullptr;  // held from start to finish
};

// The rows of one tile to convert, relative to the filter top.
struct HsbHslJob {
  HsbHslEngine* engine;
  std::int32_t firstRow;
  std::int32_t endRow;
  std::int32_t tileFirstRow;
};

void HsbHslMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result);

// The engine of the last call, or null before the first.
HsbHslEngine* CurrentHsbHslEngine();

// The dialog runner: stores 0 (confirmed) or -128 (cancelled) in the engine's result and answers it. The dialog
// edits the two models in the engine block.
std::int16_t RunHSBHSLDialog(HsbHslEngine& engine);

}  // namespace Project
