#include "filters/ripple/p_filter_ripple.h"

#include "filters/common/engine_result.h"
#include "filters/common/preview_state.h"
#include "filters/ripple/ripple.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

PFilterRipple::~PFilterRipple() { ResetPreviewState(); }

void PFilterRipple::FilterMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data,
                               std::int16_t* result) {
  RippleMain(selector, record, data, result);
}

Tarvo::CString PFilterRipple::GetProcessName() const { return "$$$/RippleFilter/Process/Name=Ripple"; }

void PFilterRipple::GetPrefsNames(Tarvo::CString& settingsPath, Tarvo::CString& fileName) {
  settingsPath = "$$$/private/RippleFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale";
  fileName = "$$$/RippleFilter/Prefs/FileName=Ripple Filter Prefs.lvp";
}

void PFilterRipple::GetAboutLines(Tarvo::CString& first, Tarvo::CString& second, Tarvo::CString& third) {
  first = second = third = Tarvo::CString();
}

bool PFilterRipple::PreviewsScaledImage() {
  const RippleEngine* engine = CurrentRippleEngine();
  return engine && engine->scaledPreview;
}

bool PFilterRipple::GetEnginePreview() {
  const RippleEngine* engine = CurrentRippleEngine();
  return engine && engine->previewRun;
}

void PFilterRipple::SetEnginePreview(bool on) {
  if (RippleEngine* engine = CurrentRippleEngine()) engine->previewRun = on;
}

std::int16_t RunRippleDialog() {
  auto* filter = dynamic_cast<PFilterRipple*>(Tarvo::GetCurrentFilter());
  if (!filter || !RunFilterDialog(*filter)) return kResultCancelled;
  RippleResetParams(false);
  return kResultOk;
}

}  // namespace Project
