#include "filters/crystallize/p_filter_crystallize.h"

#include "filters/common/engine_result.h"
#include "filters/common/preview_state.h"
#include "filters/crystallize/crystallize.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

PFilterCrystallize::~PFilterCrystallize() { ResetPreviewState(); }

void PFilterCrystallize::FilterMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data,
                                    std::int16_t* result) {
  CrystallizeMain(selector, record, data, result);
}

Tarvo::CString PFilterCrystallize::GetProcessName() const { return "$$$/CrystallizeFilter/Process/Name=Crystallize"; }

void PFilterCrystallize::GetPrefsNames(Tarvo::CString& settingsPath, Tarvo::CString& fileName) {
  settingsPath = "$$$/private/CrystallizeFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale";
  fileName = "$$$/CrystallizeFilter/Prefs/FileName=Crystallize Filter Prefs.lvp";
}

void PFilterCrystallize::GetAboutLines(Tarvo::CString& first, Tarvo::CString& second, Tarvo::CString& third) {
  first = second = third = Tarvo::CString();
}

bool PFilterCrystallize::PreviewsScaledImage() { return true; }

bool PFilterCrystallize::GetEnginePreview() {
  const CrystallizeEngine* engine = CurrentCrystallizeEngine();
  return engine && engine->previewRun;
}

void PFilterCrystallize::SetEnginePreview(bool on) {
  if (CrystallizeEngine* engine = CurrentCrystallizeEngine()) engine->previewRun = on;
}

// The dialog edits its own copy of the cell size; OK takes it into the parameter record.
std::int16_t RunCrystallizeDialog() {
  CrystallizeEngine* engine = CurrentCrystallizeEngine();
  if (engine) CrystallizeDialogCellSize() = engine->cellSize;
  auto* filter = dynamic_cast<PFilterCrystallize*>(Tarvo::GetCurrentFilter());
  const bool confirmed = filter && RunFilterDialog(*filter);
  if (engine) engine->cellSize = CrystallizeDialogCellSize();
  if (confirmed) CrystallizeResetParams(false);
  return confirmed ? kResultOk : kResultCancelled;
}

}  // namespace Project
