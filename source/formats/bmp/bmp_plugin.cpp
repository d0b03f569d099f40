#include "formats/bmp/bmp_plugin.h"

#include "formats/bmp/bmp_format.h"

namespace Project {
namespace {

bool gAdvancedLayout = false;

bool RunDialog(void* owner) { return static_cast<PFormatBMP*>(owner)->RunOptionsDialog(); }

}  // namespace

void PFormatBMP::Main(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* data, std::int16_t* result) {
  state_ = record != nullptr ? WorkingRecord<BmpFormatState>(*record, data) : nullptr;
  BmpFormatMain(selector, record, data, result, FormatDialog{&RunDialog, this});
  state_ = nullptr;
}

void PFormatBMP::GetPrefsNames(Tarvo::CString& fileName, Tarvo::CString& settingsPath) {
  fileName = "$$$/PFormatBMP/Prefs/FileName=BMP Format Prefs.lvp";
  settingsPath = IsConsumerEdition()
                     ? "$$$/private/PFormatBMP/Prefs/RegPath/Quenlite=Software^LOrsel^LBMP Format^LQuenlite"
                     : "$$$/private/PFormatBMP/Prefs/RegPath/Lumenvale=Software^LOrsel^LBMP Format^L2021^LLumenvale";
}

void SetBmpAdvancedLayout(bool advanced) { gAdvancedLayout = advanced; }
bool BmpAdvancedLayout() { return gAdvancedLayout; }

}  // namespace Project
