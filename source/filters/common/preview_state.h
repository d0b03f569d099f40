// The dialogs' preview state that needs no window: the record the preview works on, the memory it reserves at
// prepare, and the module-wide reduction of the whole-image previews.
//
// One preview exists at a time. The state lasts from prepare to the end of the dialog and is reset when the filter
// object goes.
#pragma once

#include <cstdint>

#include "abi/filter_record.h"
#include "os/fixed_point.h"

namespace Project {

// Keeps the record and adds the preview's buffers to its buffer space; -108 in result when the buffer space already
// exceeds the maximum space.
void ReservePreviewSpace(abi::FilterRecord* record, std::int16_t* result);
// Keeps the record without reserving anything.
void SetPreviewRecord(abi::FilterRecord* record);

// The smallest whole reduction g at which the filter rectangle fits width x height points at the given backing
// scale; stores the reduced rectangle and g as a 16.16 rate, turns whole-image mode on and answers the scale.
double FitSamplingFactor(const abi::Rect16& filterRect, abi::Rect16* reduced, Tarvo::os::Fixed* rate,
                         std::int32_t width, std::int32_t height, double scale);

// The planes that the preview shows for the record's image mode.
std::int16_t PreviewDisplayPlanes(const abi::FilterRecord& record);

abi::FilterRecord* PreviewRecord();
bool PreviewUnavailable();
void SetPreviewUnavailable();
// A new preview starts available when the record has what it needs; a failure of an earlier one is forgotten.
void ClearPreviewUnavailable();
std::int16_t PreviewSamplingFactor();
bool PreviewWholeImageMode();

// Whole-image mode and its reduction end with the preview that fixed them.
void ResetWholeImageSampling();

void ResetPreviewState();

// The base of a filter's description whose preview state goes with the filter object.
struct PreviewStateOwner {
  static void EndPreview() { ResetPreviewState(); }
};

}  // namespace Project
