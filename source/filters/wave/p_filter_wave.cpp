#include "filters/wave/p_filter_wave.h"

#include "filters/common/preview_state.h"
#include "filters/wave/wave.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

PFilterWave::~PFilterWave() { ResetPreviewState(); }

void PFilterWave::FilterMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data,
                             std::int16_t* result) {
  WaveMain(selector, record, data, result);
}

Tarvo::CString PFilterWave::GetProcessName() const { return "$$$/WaveFilter/Process/Name=Wave"; }

void PFilterWave::GetPrefsNames(Tarvo::CString& settingsPath, Tarvo::CString& fileName) {
  settingsPath = "$$$/private/WaveFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LWave Filter^L2021^LLumenvale";
  fileName = "$$$/WaveFilter/Prefs/FileName=Wave Filter Prefs.lvp";
}

void PFilterWave::GetAboutLines(Tarvo::CString& first, Tarvo::CString& second, Tarvo::CString& third) {
  first = second = third = Tarvo::CString();
}

// The dialog shows its own reduced whole image, so the filter offers no scaled preview and no preview-run flag.
bool PFilterWave::PreviewsScaledImage() { return false; }

bool PFilterWave::GetEnginePreview() { return false; }

void PFilterWave::SetEnginePreview(bool) {}

bool RunWaveDialog(WaveEngine*) {
  auto* filter = dynamic_cast<PFilterWave*>(Tarvo::GetCurrentFilter());
  return filter && RunFilterDialog(*filter);
}

}  // namespace Project
