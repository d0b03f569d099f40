#pragma once

#include "formats/bmp/bmp_format.h"
#include "formats/common/format_plugin.h"

// The BMP format plug-in (number 0): the host's format selectors go to the BMP selector code.
namespace Project {

class PFormatBMP : public OptionsFormat<PFormatBMP, BmpFormatState> {
 public:
  void Main(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* data, std::int16_t* result) override;
  void GetPrefsNames(Tarvo::CString& fileName, Tarvo::CString& settingsPath) override;

 private:
};

// The options dialog loads its advanced layout while this is set.
void SetBmpAdvancedLayout(bool advanced);
bool BmpAdvancedLayout();

}  // namespace Project
