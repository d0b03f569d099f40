#include "filters/extrude/p_filter_extrude.h"

#include "filters/common/engine_result.h"
#include "filters/common/preview_state.h"
#include "filters/extrude/extrude.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

PFilterExtrude::~PFilterExtrude() { ResetPreviewState(); }

void PFilterExtrude::FilterMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data,
                                std::int16_t* result) {
  ExtrudeMain(selector, record, data, result);
}

Tarvo::CString PFilterExtrude::GetProcessName() const { return "$$$/ExtrudeFilter/Process/Name=Extrude"; }

void PFilterExtrude::GetPrefsNames(Tarvo::CString& settingsPath, Tarvo::CString& fileName) {
  settingsPath = "$$$/private/ExtrudeFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LExtrude Filter^L2021^LLumenvale";
  fileName = "$$$/ExtrudeFilter/Prefs/FileName=Extrude Filter Prefs.lvp";
}

void PFilterExtrude::GetAboutLines(Tarvo::CString& first, Tarvo::CString& second, Tarvo::CString& third) {
  first = second = third = Tarvo::CString();
}

// The dialog edits the parameter record in place.
std::int16_t RunExtrudeDialog(ExtrudeEngine& engine) {
  auto* filter = dynamic_cast<PFilterExtrude*>(Tarvo::GetCurrentFilter());
  const bool confirmed = filter && RunFilterDialog(*filter);
  engine.result = confirmed ? kResultOk : kResultCancelled;
  return engine.result;
}

}  // namespace Project
