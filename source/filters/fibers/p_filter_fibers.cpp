#include "filters/fibers/p_filter_fibers.h"

#include "filters/common/engine_result.h"
#include "filters/common/preview_state.h"
#include "filters/fibers/fibers.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

PFilterFibers::~PFilterFibers() { ResetPreviewState(); }

void PFilterFibers::FilterMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data,
                               std::int16_t* result) {
  FibersMain(selector, record, data, result);
}

Tarvo::CString PFilterFibers::GetProcessName() const { return "$$$/FibersFilter/Process/Name=Fibers"; }

void PFilterFibers::GetPrefsNames(Tarvo::CString& settingsPath, Tarvo::CString& fileName) {
  settingsPath = "$$$/private/FibersFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale";
  fileName = "$$$/FibersFilter/Prefs/FileName=Fibers Filter Prefs.lvp";
}

void PFilterFibers::GetAboutLines(Tarvo::CString& first, Tarvo::CString& second, Tarvo::CString& third) {
  first = second = third = Tarvo::CString();
}

bool PFilterFibers::PreviewsScaledImage() { return false; }

bool PFilterFibers::GetEnginePreview() {
  const FibersEngine* engine = CurrentFibersEngine();
  return engine && engine->previewRun;
}

void PFilterFibers::SetEnginePreview(bool on) {
  if (FibersEngine* engine = CurrentFibersEngine()) engine->previewRun = on;
}

// The dialog edits the parameter record in place.
std::int16_t RunFibersDialog() {
  auto* filter = dynamic_cast<PFilterFibers*>(Tarvo::GetCurrentFilter());
  const bool confirmed = filter && RunFilterDialog(*filter);
  return confirmed ? kResultOk : kResultCancelled;
}

}  // namespace Project
