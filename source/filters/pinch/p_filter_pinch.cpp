#include "filters/pinch/p_filter_pinch.h"

#include "filters/common/engine_result.h"
#include "filters/common/preview_state.h"
#include "filters/pinch/pinch.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

PFilterPinch::~PFilterPinch() { ResetPreviewState(); }

void PFilterPinch::FilterMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data,
                              std::int16_t* result) {
  PinchMain(selector, record, data, result);
}

Tarvo::CString PFilterPinch::GetProcessName() const { return "$$$/PinchFilter/Process/Name=Pinch"; }

void PFilterPinch::GetPrefsNames(Tarvo::CString& settingsPath, Tarvo::CString& fileName) {
  settingsPath = "$$$/private/PinchFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LPinch Filter^L2021^LLumenvale";
  fileName = "$$$/PinchFilter/Prefs/FileName=Pinch Filter Prefs.lvp";
}

void PFilterPinch::GetAboutLines(Tarvo::CString& first, Tarvo::CString& second, Tarvo::CString& third) {
  first = second = third = Tarvo::CString();
}

bool PFilterPinch::PreviewsScaledImage() {
  const PinchEngine* engine = CurrentPinchEngine();
  return engine && engine->scaledPreview;
}

bool PFilterPinch::GetEnginePreview() {
  const PinchEngine* engine = CurrentPinchEngine();
  return engine && engine->previewRun;
}

void PFilterPinch::SetEnginePreview(bool on) {
  if (PinchEngine* engine = CurrentPinchEngine()) engine->previewRun = on;
}

// The amount goes back into the parameter record whether the user confirmed or not.
std::int16_t RunPinchDialog() {
  auto* filter = dynamic_cast<PFilterPinch*>(Tarvo::GetCurrentFilter());
  const bool confirmed = filter && RunFilterDialog(*filter);
  PinchResetParams(false);
  return confirmed ? kResultOk : kResultCancelled;
}

}  // namespace Project
