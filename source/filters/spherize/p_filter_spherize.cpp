#include "filters/spherize/p_filter_spherize.h"

#include "filters/common/engine_result.h"
#include "filters/common/preview_state.h"
#include "filters/spherize/spherize.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

PFilterSpherize::~PFilterSpherize() { ResetPreviewState(); }

void PFilterSpherize::FilterMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data,
                                 std::int16_t* result) {
  SpherizeMain(selector, record, data, result);
}

Tarvo::CString PFilterSpherize::GetProcessName() const { return "$$$/SpherizeFilter/Process/Name=Spherize"; }

void PFilterSpherize::GetPrefsNames(Tarvo::CString& settingsPath, Tarvo::CString& fileName) {
  settingsPath = "$$$/private/SpherizeFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale";
  fileName = "$$$/SpherizeFilter/Prefs/FileName=Spherize Filter Prefs.lvp";
}

void PFilterSpherize::GetAboutLines(Tarvo::CString& first, Tarvo::CString& second, Tarvo::CString& third) {
  first = second = third = Tarvo::CString();
}

bool PFilterSpherize::PreviewsScaledImage() {
  const SpherizeEngine* engine = CurrentSpherizeEngine();
  return engine && engine->scaledPreview;
}

bool PFilterSpherize::GetEnginePreview() {
  const SpherizeEngine* engine = CurrentSpherizeEngine();
  return engine && engine->previewRun;
}

void PFilterSpherize::SetEnginePreview(bool on) {
  if (SpherizeEngine* engine = CurrentSpherizeEngine()) engine->previewRun = on;
}

// On OK the dialog's amount and mode go into the parameter record.
std::int16_t RunSpherizeDialog() {
  auto* filter = dynamic_cast<PFilterSpherize*>(Tarvo::GetCurrentFilter());
  if (!filter || !RunFilterDialog(*filter)) return kResultCancelled;
  SpherizeResetParams(false);
  return kResultOk;
}

}  // namespace Project
