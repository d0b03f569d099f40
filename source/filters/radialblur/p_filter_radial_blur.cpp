#include "filters/radialblur/p_filter_radial_blur.h"

#include "filters/common/engine_result.h"
#include "filters/radialblur/radial_blur.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

void PFilterRadialBlur::FilterMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data,
                                   std::int16_t* result) {
  RadialBlurMain(selector, record, data, result);
}

Tarvo::CString PFilterRadialBlur::GetProcessName() const { return "$$$/RadialBlurFilter/Process/Name=Radial Blur"; }

void PFilterRadialBlur::GetPrefsNames(Tarvo::CString& settingsPath, Tarvo::CString& fileName) {
  settingsPath =
      "$$$/private/RadialBlurFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LRadialBlur Filter^L2021^LLumenvale";
  fileName = "$$$/RadialBlurFilter/Prefs/FileName=RadialBlur Filter Prefs.lvp";
}

void PFilterRadialBlur::GetAboutLines(Tarvo::CString& first, Tarvo::CString& second, Tarvo::CString& third) {
  first = second = third = Tarvo::CString();
}

// The dialog shows no image: the user edits the parameter record and drags the centre.
std::int16_t RunRadialBlurDialog() {
  RadialBlurEngine* engine = CurrentRadialBlurEngine();
  auto* filter = dynamic_cast<PFilterRadialBlur*>(Tarvo::GetCurrentFilter());
  const bool confirmed = filter && RunFilterDialog(*filter);
  const std::int16_t outcome = confirmed ? kResultOk : kResultCancelled;
  if (engine) engine->result = outcome;
  return outcome;
}

}  // namespace Project
