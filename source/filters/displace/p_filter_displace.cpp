#include "filters/displace/p_filter_displace.h"

#include "filters/common/engine_result.h"
#include "filters/common/preview_state.h"
#include "filters/displace/displace.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

PFilterDisplace::~PFilterDisplace() { ResetPreviewState(); }

void PFilterDisplace::FilterMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data,
                                 std::int16_t* result) {
  DisplaceMain(selector, record, data, result);
}

Tarvo::CString PFilterDisplace::GetProcessName() const { return "$$$/DisplaceFilter/Process/Name=Displace"; }

void PFilterDisplace::GetPrefsNames(Tarvo::CString& settingsPath, Tarvo::CString& fileName) {
  settingsPath = "$$$/private/DisplaceFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LDisplace Filter^L2021^LLumenvale";
  fileName = "$$$/DisplaceFilter/Prefs/FileName=Displace Filter Prefs.lvp";
}

void PFilterDisplace::GetAboutLines(Tarvo::CString& first, Tarvo::CString& second, Tarvo::CString& third) {
  first = second = third = Tarvo::CString();
}

// The dialog has no preview.
bool PFilterDisplace::PreviewsScaledImage() { return false; }

bool PFilterDisplace::GetEnginePreview() { return false; }

void PFilterDisplace::SetEnginePreview(bool) {}

bool RunDisplaceDialog(DisplaceEngine* engine) {
  auto* filter = dynamic_cast<PFilterDisplace*>(Tarvo::GetCurrentFilter());
  if (filter && RunFilterDialog(*filter)) return true;
  if (engine) engine->result = kResultStopped;
  return false;
}

}  // namespace Project
