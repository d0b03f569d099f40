#pragma once

#include "formats/bmp/bmp_format.h"
#include "host/bases/p_format.h"

// The BMP format plug-in (number 0): the host's format selectors go to the BMP selector code.
namespace Project {

class PFormatBMP : public PFormat {
 public:
  void Main(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* data, std::int16_t* result) override;
  void GetPrefsNames(Tarvo::CString& fileName, Tarvo::CString& settingsPath) override;

  // What the options dialog edits while it runs: the working record (depth code, bit depth, compress, OS/2, flip
  // and palette count) and the document's header record. Null outside a host call.
  BmpFormatState* DialogState() const { return state_; }
  BmpHeaderInfo* DialogOptions() const { return state_ != nullptr ? BmpHeaderOf(*state_) : nullptr; }

 private:
  BmpFormatState* state_ = nullptr;
};

// The options dialog loads its advanced layout while this is set.
void SetBmpAdvancedLayout(bool advanced);
bool BmpAdvancedLayout();

}  // namespace Project
