#include "filters/twirl/p_filter_twirl.h"

#include "filters/common/engine_result.h"
#include "filters/common/preview_state.h"
#include "filters/twirl/twirl.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

PFilterTwirl::~PFilterTwirl() { ResetPreviewState(); }

void PFilterTwirl::FilterMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data,
                              std::int16_t* result) {
  TwirlMain(selector, record, data, result);
}

Tarvo::CString PFilterTwirl::GetProcessName() const { return "$$$/TwirlFilter/Process/Name=Twirl"; }

void PFilterTwirl::GetPrefsNames(Tarvo::CString& settingsPath, Tarvo::CString& fileName) {
  settingsPath = "$$$/private/TwirlFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTwirl Filter^L2021^LLumenvale";
  fileName = "$$$/TwirlFilter/Prefs/FileName=Twirl Filter Prefs.lvp";
}

void PFilterTwirl::GetAboutLines(Tarvo::CString& first, Tarvo::CString& second, Tarvo::CString& third) {
  first = second = third = Tarvo::CString();
}

bool PFilterTwirl::PreviewsScaledImage() {
  const TwirlEngine* engine = CurrentTwirlEngine();
  return engine && engine->scaledPreview;
}

bool PFilterTwirl::GetEnginePreview() {
  const TwirlEngine* engine = CurrentTwirlEngine();
  return engine && engine->previewRun;
}

void PFilterTwirl::SetEnginePreview(bool on) {
  if (TwirlEngine* engine = CurrentTwirlEngine()) engine->previewRun = on;
}

// The angle goes back into the parameter record whether the user confirmed or not.
std::int16_t RunTwirlDialog() {
  auto* filter = dynamic_cast<PFilterTwirl*>(Tarvo::GetCurrentFilter());
  const bool confirmed = filter && RunFilterDialog(*filter);
  TwirlResetParams(false);
  return confirmed ? kResultOk : kResultCancelled;
}

}  // namespace Project
