#include "filters/polar/p_filter_polar.h"

#include "filters/common/engine_result.h"
#include "filters/common/preview_state.h"
#include "filters/polar/polar.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

PFilterPolar::~PFilterPolar() { ResetPreviewState(); }

void PFilterPolar::FilterMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data,
                              std::int16_t* result) {
  PolarMain(selector, record, data, result);
}

Tarvo::CString PFilterPolar::GetProcessName() const { return "$$$/PolarFilter/Process/Name=Polar"; }

void PFilterPolar::GetPrefsNames(Tarvo::CString& settingsPath, Tarvo::CString& fileName) {
  settingsPath = "$$$/private/PolarFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale";
  fileName = "$$$/PolarFilter/Prefs/FileName=Polar Filter Prefs.lvp";
}

void PFilterPolar::GetAboutLines(Tarvo::CString& first, Tarvo::CString& second, Tarvo::CString& third) {
  first = second = third = Tarvo::CString();
}

bool PFilterPolar::PreviewsScaledImage() {
  const PolarEngine* engine = CurrentPolarEngine();
  return engine && engine->scaledPreview;
}

bool PFilterPolar::GetEnginePreview() {
  const PolarEngine* engine = CurrentPolarEngine();
  return engine && engine->previewRun;
}

void PFilterPolar::SetEnginePreview(bool on) {
  if (PolarEngine* engine = CurrentPolarEngine()) engine->previewRun = on;
}

std::int16_t RunPolarDialog() {
  auto* filter = dynamic_cast<PFilterPolar*>(Tarvo::GetCurrentFilter());
  if (!filter || !RunFilterDialog(*filter)) return kResultCancelled;
  PolarResetParams(false);
  return kResultOk;
}

}  // namespace Project
