/*
 * Fits the HSB/HSL engine to the host's filter class: calls pass straight through to HsbHslMain,
 * and the other members supply the process name, the preference names and the about text.
 */
#include "filters/hsbhsl/p_filter_hsbhsl.h"

#include "filters/hsbhsl/hsbhsl.h"

namespace Project {

void PFilterHSBHSL::FilterMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data,
                               std::int16_t* result) {
  HsbHslMain(selector, record, data, result);
}

Tarvo::CString PFilterHSBHSL::GetProcessName() const { return "$$$/HSBHSLFilter/Process/Name=HSB/HSL"; }

void PFilterHSBHSL::GetPrefsNames(Tarvo::CString& settingsPath, Tarvo::CString& fileName) {
  settingsPath = "$$$/private/HSBHSLFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LHSBHSL Filter^L2021^LLumenvale";
  fileName = "$$$/HSBHSLFilter/Prefs/FileName=HSBHSL Filter Prefs.lvp";
}

// All three lines are overwritten, so nothing of the caller's earlier text remains.
void PFilterHSBHSL::GetAboutLines(Tarvo::CString& first, Tarvo::CString& second, Tarvo::CString& third) {
  first = second = third = Tarvo::CString();
}

}  // namespace Project
