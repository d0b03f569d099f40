/*
 * Hands each filter call straight to SmartBlurMain and answers the preview's questions from flags
 * on the engine that CurrentSmartBlurEngine returns, keeping no copy of them here.
 */
#include "filters/smartblur/p_filter_smart_blur.h"

#include "filters/common/preview_state.h"
#include "filters/smartblur/smart_blur.h"

namespace Project {

PFilterSmartBlur::~PFilterSmartBlur() { ResetPreviewState(); }

void PFilterSmartBlur::FilterMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data,
                                  std::int16_t* result) {
  SmartBlurMain(selector, record, data, result);
}

Tarvo::CString PFilterSmartBlur::GetProcessName() const { return "$$$/SmartBlurFilter/Process/Name=Smart Blur"; }

void PFilterSmartBlur::GetPrefsNames(Tarvo::CString& settingsPath, Tarvo::CString& fileName) {
  settingsPath = "$$$/private/SmartBlurFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale";
  fileName = "$$$/SmartBlurFilter/Prefs/FileName=SmartBlur Filter Prefs.lvp";
}

void PFilterSmartBlur::GetAboutLines(Tarvo::CString& first, Tarvo::CString& second, Tarvo::CString& third) {
  // The chain assigns one default-constructed string right to left, so whatever the caller passed
  // in is overwritten.
  first = second = third = Tarvo::CString();
}

bool PFilterSmartBlur::PreviewsScaledImage() {
  const SmartBlurEngine* engine = CurrentSmartBlurEngine();
  // The null test comes first because no engine exists before the first call; the answer is then
  // false.
  return engine && engine->scaledPreview;
}

bool PFilterSmartBlur::GetEnginePreview() {
  const SmartBlurEngine* engine = CurrentSmartBlurEngine();
  return engine && engine->previewRun;
}

void PFilterSmartBlur::SetEnginePreview(bool on) {
  // Without an engine the request is dropped, not remembered: after SetEnginePreview(true)
  // GetEnginePreview still returns false.
  if (SmartBlurEngine* engine = CurrentSmartBlurEngine()) engine->previewRun = on;
}

}  // namespace Project
