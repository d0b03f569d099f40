#include "filters/shear/p_filter_shear.h"

#include "filters/common/preview_state.h"
#include "filters/shear/shear.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

PFilterShear::~PFilterShear() { ResetPreviewState(); }

void PFilterShear::FilterMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data,
                              std::int16_t* result) {
  ShearMain(selector, record, data, result);
}

Tarvo::CString PFilterShear::GetProcessName() const { return "$$$/ShearFilter/Process/Name=Shear"; }

void PFilterShear::GetPrefsNames(Tarvo::CString& settingsPath, Tarvo::CString& fileName) {
  settingsPath = "$$$/private/ShearFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LShear Filter^L2021^LLumenvale";
  fileName = "$$$/ShearFilter/Prefs/FileName=Shear Filter Prefs.lvp";
}

void PFilterShear::GetAboutLines(Tarvo::CString& first, Tarvo::CString& second, Tarvo::CString& third) {
  first = second = third = Tarvo::CString();
}

// The dialog shows its own reduced whole image, so the filter offers no scaled preview and no preview-run flag.
bool PFilterShear::PreviewsScaledImage() { return false; }

bool PFilterShear::GetEnginePreview() { return false; }

void PFilterShear::SetEnginePreview(bool) {}

bool RunShearDialog(ShearEngine*) {
  auto* filter = dynamic_cast<PFilterShear*>(Tarvo::GetCurrentFilter());
  return filter && RunFilterDialog(*filter);
}

}  // namespace Project
