/*
 * Connects the host's filter class to the Pointillize engine. Runs go straight to PointillizeMain,
 * while the preview queries read and set flags on the current engine, which is null before the
 * first call.
 */
#include "filters/pointillize/p_filter_pointillize.h"

#include "filters/common/preview_state.h"
#include "filters/pointillize/pointillize.h"

namespace Project {

PFilterPointillize::~PFilterPointillize() { ResetPreviewState(); }

void PFilterPointillize::FilterMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data,
                                    std::int16_t* result) {
  PointillizeMain(selector, record, data, result);
}

Tarvo::CString PFilterPointillize::GetProcessName() const { return "$$$/PointillizeFilter/Process/Name=Pointillize"; }

void PFilterPointillize::GetPrefsNames(Tarvo::CString& settingsPath, Tarvo::CString& fileName) {
  settingsPath = "$$$/private/PointillizeFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale";
  fileName = "$$$/PointillizeFilter/Prefs/FileName=Pointillize Filter Prefs.lvp";
}

void PFilterPointillize::GetAboutLines(Tarvo::CString& first, Tarvo::CString& second, Tarvo::CString& third) {
  first = second = third = Tarvo::CString();
}

// Without an engine the answer is false, although a new engine starts with the flag set.
bool PFilterPointillize::PreviewsScaledImage() {
  const PointillizeEngine* engine = CurrentPointillizeEngine();
  return engine && engine->scaledPreview;
}

bool PFilterPointillize::GetEnginePreview() {
  const PointillizeEngine* engine = CurrentPointillizeEngine();
  return engine && engine->previewRun;
}

// The flag makes the cell grid and the scatter use the output rectangle instead of the filter
// rectangle, so it must be set before the cells are prepared. Without an engine the request is
// dropped.
void PFilterPointillize::SetEnginePreview(bool on) {
  if (PointillizeEngine* engine = CurrentPointillizeEngine()) engine->previewRun = on;
}

}  // namespace Project
