/*
 * Connects the IFF format to the shared selector machinery. Main passes on the selector code
 * together with the dialog runner, and the runner lends the working records to the options dialog.
 */
#include "formats/iff/iff_plugin.h"

#include "formats/iff/iff_options_dialog.h"

namespace Project {
namespace {

IffDialogRecords gKept;

}  // namespace

void PFormatAIFF::Main(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* data, std::int16_t* result) {
  RunSelectorCode(IffFormatMain, RunIffOptionsDialog, selector, record, data, result);
}

void PFormatAIFF::GetPrefsNames(Tarvo::CString& fileName, Tarvo::CString& settingsPath) {
  fileName = "$$$/PFormatAIFF/Prefs/FileName=AIFF Format Prefs.lvp";
  settingsPath = IsConsumerEdition()
                     ? "$$$/private/PFormatAIFF/Prefs/RegPath/Quenlite=Software^LOrsel^LAIFF Format^LQuenlite"
                     : "$$$/private/PFormatAIFF/Prefs/RegPath/Lumenvale=Software^LOrsel^LAIFF Format^L2021^LLumenvale";
}

IffDialogRecords& KeptIffDialogRecords() { return gKept; }

bool RunIffOptionsDialog(IffFormatState& state) {
  PFormatAIFF* format = PFormatAIFF::Current();
  // Without a running format or a record there is nothing to edit, which counts as not confirmed.
  if (format == nullptr || state.record == nullptr) return false;
  // The named guard must live until RunOptionsDialog returns.
  const KeptWhileRunning kept(gKept, {&state, state.record, state.record->perDocumentHandle});
  return format->RunOptionsDialog();
}

}  // namespace Project
