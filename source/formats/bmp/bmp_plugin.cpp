/*
 * Hands the host's format selectors to the BMP selector code and runs the options dialog. The
 * layout flag, the kept records and the loop state sit in file-level variables, so the functions
 * that reach them take no format object, and only one dialog run can use them at a time.
 */
#include "formats/bmp/bmp_plugin.h"

#include "formats/bmp/bmp_format.h"
#include "formats/bmp/bmp_options_dialog.h"

namespace Project {
namespace {

bool gAdvancedLayout = false;
BmpDialogRecords gKept;
BmpDialogLoop gLoop;

}  // namespace

void PFormatBMP::Main(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* data, std::int16_t* result) {
  RunSelectorCode(BmpFormatMain, RunBmpFormatDialog, selector, record, data, result);
}

void PFormatBMP::GetPrefsNames(Tarvo::CString& fileName, Tarvo::CString& settingsPath) {
  fileName = "$$$/PFormatBMP/Prefs/FileName=BMP Format Prefs.lvp";
  settingsPath = IsConsumerEdition()
                     ? "$$$/private/PFormatBMP/Prefs/RegPath/Quenlite=Software^LOrsel^LBMP Format^LQuenlite"
                     : "$$$/private/PFormatBMP/Prefs/RegPath/Lumenvale=Software^LOrsel^LBMP Format^L2021^LLumenvale";
}

void SetBmpAdvancedLayout(bool advanced) { gAdvancedLayout = advanced; }
bool BmpAdvancedLayout() { return gAdvancedLayout; }

BmpDialogRecords& KeptBmpDialogRecords() { return gKept; }
BmpDialogLoop& GetBmpDialogLoop() { return gLoop; }

bool RunBmpFormatDialog(BmpFormatState& state) {
  PFormatBMP* format = PFormatBMP::Current();
  if (format == nullptr || state.record == nullptr) return false;
  const KeptWhileRunning kept(gKept, {&state, state.record, BmpHeaderOf(state)});
  gLoop = {};
  bool accepted = false;
  // The body runs at least once. A round that leaves switched set and done clear starts another
  // with the layout that gLoop.advanced now asks for. switched is cleared first, or an old request
  // would open the dialog again.
  do {
    gLoop.switched = false;
    SetBmpAdvancedLayout(gLoop.advanced);
    accepted = format->RunOptionsDialog();
  } while (!gLoop.done && gLoop.switched);
  return accepted;
}

}  // namespace Project
