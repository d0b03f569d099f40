#include "formats/targa/targa_plugin.h"

#include "formats/targa/targa_format.h"

namespace Project {
namespace {

bool RunDialog(void* owner) { return static_cast<PFormatTarga*>(owner)->RunOptionsDialog(); }

}  // namespace

void PFormatTarga::Main(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* data, std::int16_t* result) {
  state_ = record != nullptr ? WorkingRecord<TargaFormatState>(*record, data) : nullptr;
  TargaFormatMain(selector, record, data, result, FormatDialog{&RunDialog, this});
  state_ = nullptr;
}

void PFormatTarga::GetPrefsNames(Tarvo::CString& fileName, Tarvo::CString& settingsPath) {
  fileName = "$$$/PFormatTarga/Prefs/FileName=Targa Format Prefs.lvp";
  settingsPath =
      IsConsumerEdition()
          ? "$$$/private/PFormatTarga/Prefs/RegPath/Quenlite=Software^LOrsel^LTarga Format^LQuenlite"
          : "$$$/private/PFormatTarga/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarga Format^L2021^LLumenvale";
}

}  // namespace Project
