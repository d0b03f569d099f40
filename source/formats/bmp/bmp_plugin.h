#pragma once

#include "formats/bmp/bmp_format.h"
#include "host/bases/p_format.h"

// The BMP format plug-in (number 0): the host's format selectors go to the BMP selector code.
namespace Project {

class PFormatBMP : public PFormat {
 public:
  void Main(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* data, std::int16_t* result) override;
  void GetPrefsNames(Tarvo::CString& fileName, Tarvo::CString& settingsPath) override;

 private:
  BmpFormatState* state_ = nullptr;
};

// The options dialog loads its advanced layout while this is set.
void SetBmpAdvancedLayout(bool advanced);
bool BmpAdvancedLayout();

}  // namespace Project
