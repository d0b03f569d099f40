#pragma once

#include "formats/common/format_plugin.h"
#include "formats/iff/iff_format.h"

// The IFF format plug-in (number 2): Amiga ILBM and Maya IFF. The host's format selectors go to the IFF selector
// code.
namespace Project {

class PFormatAIFF : public OptionsFormat<PFormatAIFF, IffFormatState> {
 public:
  void Main(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* data, std::int16_t* result) override;
  void GetPrefsNames(Tarvo::CString& fileName, Tarvo::CString& settingsPath) override;

 private:
};

}  // namespace Project
