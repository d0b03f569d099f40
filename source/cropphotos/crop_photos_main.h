// The classic selector routine of the crop-photos filter: prepare acquires the host suites and wraps the source,
// start runs the analysis and writes the corners, finish releases everything.
#pragma once

#include <cstdint>

#include "abi/filter_record.h"

namespace Project::CropPhotos {

void CropPhotosMain(std::int16_t selector, lumenvale_abi::FilterRecord* record, std::intptr_t* data,
                    std::int16_t* result);

// Colour channels analysed for a document mode: grey 1, RGB and Lab 3, CMYK 4; bitmap, indexed, duotone, the
// HSB/HSL codes and 32-bit none.
std::int32_t ChannelCountForMode(std::int32_t mode);

}  // namespace Project::CropPhotos
