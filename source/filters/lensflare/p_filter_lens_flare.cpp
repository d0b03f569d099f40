#include "filters/lensflare/p_filter_lens_flare.h"

#include "filters/common/engine_result.h"
#include "filters/common/preview_state.h"
#include "filters/lensflare/lens_flare.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

PFilterLensFlare::~PFilterLensFlare() { ResetPreviewState(); }

void PFilterLensFlare::FilterMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data,
                                  std::int16_t* result) {
  LensFlareMain(selector, record, data, result);
}

Tarvo::CString PFilterLensFlare::GetProcessName() const { return "$$$/LensFlareFilter/Process/Name=Lens Flare"; }

void PFilterLensFlare::GetPrefsNames(Tarvo::CString& settingsPath, Tarvo::CString& fileName) {
  settingsPath = "$$$/private/LensFlareFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale";
  fileName = "$$$/LensFlareFilter/Prefs/FileName=LensFlare Filter Prefs.lvp";
}

void PFilterLensFlare::GetAboutLines(Tarvo::CString& first, Tarvo::CString& second, Tarvo::CString& third) {
  first = second = third = Tarvo::CString();
}

bool PFilterLensFlare::PreviewsScaledImage() { return true; }

bool PFilterLensFlare::GetEnginePreview() {
  const LensFlareEngine* engine = CurrentLensFlareEngine();
  return engine && engine->previewRun;
}

void PFilterLensFlare::SetEnginePreview(bool on) {
  if (LensFlareEngine* engine = CurrentLensFlareEngine()) engine->previewRun = on;
}

// The dialog edits the engine's working values, starting from the parameter record; OK stores them into it.
std::int16_t RunLensFlareDialog() {
  LensFlareResetParams(false);
  auto* filter = dynamic_cast<PFilterLensFlare*>(Tarvo::GetCurrentFilter());
  const bool confirmed = filter && RunFilterDialog(*filter);
  if (confirmed) LensFlareCommitParams();
  return confirmed ? kResultOk : kResultCancelled;
}

}  // namespace Project
