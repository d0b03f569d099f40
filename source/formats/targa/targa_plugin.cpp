#include "formats/targa/targa_plugin.h"

#include "formats/targa/targa_format.h"
#include "formats/targa/targa_options_dialog.h"

namespace Project {
namespace {

PFormatTarga* gCurrentFormat = nullptr;
TargaDialogRecords gKept;

}  // namespace

void PFormatTarga::Main(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* data, std::int16_t* result) {
  state_ = record != nullptr ? WorkingRecord<TargaFormatState>(*record, data) : nullptr;
  gCurrentFormat = this;
  TargaFormatMain(selector, record, data, result,
                  FormatDialog{[](void* owner) {
                                 auto* format = static_cast<PFormatTarga*>(owner);
                                 return format->state_ != nullptr && RunTargaOptionsDialog(*format->state_);
                               },
                               this});
  gCurrentFormat = nullptr;
  state_ = nullptr;
}

void PFormatTarga::GetPrefsNames(Tarvo::CString& fileName, Tarvo::CString& settingsPath) {
  fileName = "$$$/PFormatTarga/Prefs/FileName=Targa Format Prefs.lvp";
  settingsPath =
      IsConsumerEdition()
          ? "$$$/private/PFormatTarga/Prefs/RegPath/Quenlite=Software^LOrsel^LTarga Format^LQuenlite"
          : "$$$/private/PFormatTarga/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarga Format^L2021^LLumenvale";
}

TargaDialogRecords& KeptTargaDialogRecords() { return gKept; }

bool RunTargaOptionsDialog(TargaFormatState& state) {
  if (gCurrentFormat == nullptr || state.record == nullptr) return false;
  gKept = {&state, state.record, TargaInfoOf(state)};
  struct Forget {
    ~Forget() { gKept = {}; }
  } forget;
  return gCurrentFormat->RunOptionsDialog();
}

}  // namespace Project
