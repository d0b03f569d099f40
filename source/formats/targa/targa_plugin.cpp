/*
 * Connects the plug-in class to the Targa selector code and its options dialog. Main passes
 * TargaFormatMain together with RunTargaOptionsDialog, which puts the working records in gKept for
 * the dialog to edit.
 */
#include "formats/targa/targa_plugin.h"

#include "formats/targa/targa_format.h"
#include "formats/targa/targa_options_dialog.h"

namespace Project {
namespace {

TargaDialogRecords gKept;

}  // namespace

void PFormatTarga::Main(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* data, std::int16_t* result) {
  RunSelectorCode(TargaFormatMain, RunTargaOptionsDialog, selector, record, data, result);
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
  PFormatTarga* format = PFormatTarga::Current();
  // Without a current plug-in or a host record no dialog can run, and false counts as not
  // confirmed.
  if (format == nullptr || state.record == nullptr) return false;
  // This must stay a named local: it has to live until RunOptionsDialog returns, because the
  // dialog reaches its records through gKept.
  const KeptWhileRunning kept(gKept, {&state, state.record, TargaInfoOf(state)});
  return format->RunOptionsDialog();
}

}  // namespace Project
