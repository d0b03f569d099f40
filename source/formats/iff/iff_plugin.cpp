#include "formats/iff/iff_plugin.h"

#include "formats/iff/iff_options_dialog.h"

namespace Project {
namespace {

PFormatAIFF* gCurrentFormat = nullptr;
IffDialogRecords gKept;

}  // namespace

void PFormatAIFF::Main(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* data, std::int16_t* result) {
  state_ = record != nullptr ? WorkingRecord<IffFormatState>(*record, data) : nullptr;
  gCurrentFormat = this;
  IffFormatMain(selector, record, data, result,
                FormatDialog{[](void* owner) {
                               auto* format = static_cast<PFormatAIFF*>(owner);
                               return format->state_ != nullptr && RunIffOptionsDialog(*format->state_);
                             },
                             this});
  gCurrentFormat = nullptr;
  state_ = nullptr;
}

void PFormatAIFF::GetPrefsNames(Tarvo::CString& fileName, Tarvo::CString& settingsPath) {
  fileName = "$$$/PFormatAIFF/Prefs/FileName=AIFF Format Prefs.lvp";
  settingsPath = IsConsumerEdition()
                     ? "$$$/private/PFormatAIFF/Prefs/RegPath/Quenlite=Software^LOrsel^LAIFF Format^LQuenlite"
                     : "$$$/private/PFormatAIFF/Prefs/RegPath/Lumenvale=Software^LOrsel^LAIFF Format^L2021^LLumenvale";
}

IffDialogRecords& KeptIffDialogRecords() { return gKept; }

bool RunIffOptionsDialog(IffFormatState& state) {
  if (gCurrentFormat == nullptr || state.record == nullptr) return false;
  gKept = {&state, state.record, state.record->perDocumentHandle};
  struct Forget {
    ~Forget() { gKept = {}; }
  } forget;
  return gCurrentFormat->RunOptionsDialog();
}

}  // namespace Project
