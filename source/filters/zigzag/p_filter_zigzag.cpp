#include "filters/zigzag/p_filter_zigzag.h"

#include "filters/common/engine_result.h"
#include "filters/common/preview_state.h"
#include "filters/zigzag/zigzag.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

PFilterZigzag::~PFilterZigzag() { ResetPreviewState(); }

void PFilterZigzag::FilterMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data,
                               std::int16_t* result) {
  ZigzagMain(selector, record, data, result);
}

Tarvo::CString PFilterZigzag::GetProcessName() const { return "$$$/ZigzagFilter/Process/Name=ZigZag"; }

void PFilterZigzag::GetPrefsNames(Tarvo::CString& settingsPath, Tarvo::CString& fileName) {
  settingsPath = "$$$/private/ZigzagFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale";
  fileName = "$$$/ZigzagFilter/Prefs/FileName=ZigZag Filter Prefs.lvp";
}

void PFilterZigzag::GetAboutLines(Tarvo::CString& first, Tarvo::CString& second, Tarvo::CString& third) {
  first = second = third = Tarvo::CString();
}

bool PFilterZigzag::PreviewsScaledImage() {
  const ZigzagEngine* engine = CurrentZigzagEngine();
  return engine && engine->scaledPreview;
}

bool PFilterZigzag::GetEnginePreview() {
  const ZigzagEngine* engine = CurrentZigzagEngine();
  return engine && engine->previewRun;
}

void PFilterZigzag::SetEnginePreview(bool on) {
  if (ZigzagEngine* engine = CurrentZigzagEngine()) engine->previewRun = on;
}

// On OK the dialog's amount, ridges and style go into the parameter record.
std::int16_t RunZigzagDialog() {
  auto* filter = dynamic_cast<PFilterZigzag*>(Tarvo::GetCurrentFilter());
  if (!filter || !RunFilterDialog(*filter)) return kResultCancelled;
  ZigzagResetParams(false);
  return kResultOk;
}

}  // namespace Project
