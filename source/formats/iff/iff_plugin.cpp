#include "formats/iff/iff_plugin.h"

namespace Project {
namespace {

bool RunDialog(void* owner) { return static_cast<PFormatAIFF*>(owner)->RunOptionsDialog(); }

}  // namespace

void PFormatAIFF::Main(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* data, std::int16_t* result) {
  state_ = record != nullptr ? WorkingRecord<IffFormatState>(*record, data) : nullptr;
  IffFormatMain(selector, record, data, result, FormatDialog{&RunDialog, this});
  state_ = nullptr;
}

void PFormatAIFF::GetPrefsNames(Tarvo::CString& fileName, Tarvo::CString& settingsPath) {
  fileName = "$$$/PFormatAIFF/Prefs/FileName=AIFF Format Prefs.lvp";
  settingsPath = IsConsumerEdition()
                     ? "$$$/private/PFormatAIFF/Prefs/RegPath/Quenlite=Software^LOrsel^LAIFF Format^LQuenlite"
                     : "$$$/private/PFormatAIFF/Prefs/RegPath/Lumenvale=Software^LOrsel^LAIFF Format^L2021^LLumenvale";
}

}  // namespace Project
