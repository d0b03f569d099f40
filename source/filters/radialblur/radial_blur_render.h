// Radial Blur's tables and the rendering of one output band.
#pragma once

#include <cstdint>

#include "filters/radialblur/radial_blur.h"

namespace Project {

// Sizes and fills the distance and phase tables from the working parameters and the filter rectangle; throws
// bad_alloc when memory is short.
void BuildRadialBlurTables(RadialBlurEngine& engine, const RadialBlurParams& params);
void FreeRadialBlurTables(RadialBlurEngine& engine);

// Renders the record's current output band on the worker set. -30100 for a depth it does not take.
std::int16_t RenderRadialBlurBand(RadialBlurEngine& engine);

}  // namespace Project
