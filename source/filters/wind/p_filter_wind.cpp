#include "filters/wind/p_filter_wind.h"

#include "filters/common/engine_result.h"
#include "filters/common/preview_state.h"
#include "filters/wind/wind.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

PFilterWind::~PFilterWind() { ResetPreviewState(); }

void PFilterWind::FilterMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data,
                             std::int16_t* result) {
  WindMain(selector, record, data, result);
}

Tarvo::CString PFilterWind::GetProcessName() const { return "$$$/WindFilter/Process/Name=Wind"; }

void PFilterWind::GetPrefsNames(Tarvo::CString& settingsPath, Tarvo::CString& fileName) {
  settingsPath = "$$$/private/WindFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale";
  fileName = "$$$/WindFilter/Prefs/FileName=Wind Filter Prefs.lvp";
}

void PFilterWind::GetAboutLines(Tarvo::CString& first, Tarvo::CString& second, Tarvo::CString& third) {
  first = second = third = Tarvo::CString();
}

bool PFilterWind::PreviewsScaledImage() {
  const WindEngine* engine = CurrentWindEngine();
  return engine && engine->scaledPreview;
}

bool PFilterWind::GetEnginePreview() {
  const WindEngine* engine = CurrentWindEngine();
  return engine && engine->previewRun;
}

void PFilterWind::SetEnginePreview(bool on) {
  if (WindEngine* engine = CurrentWindEngine()) engine->previewRun = on;
}

// On OK the dialog's method and direction go into the parameter record.
std::int16_t RunWindDialog() {
  auto* filter = dynamic_cast<PFilterWind*>(Tarvo::GetCurrentFilter());
  const bool confirmed = filter && RunFilterDialog(*filter);
  if (confirmed) WindResetParams(false);
  return confirmed ? kResultOk : kResultCancelled;
}

}  // namespace Project
