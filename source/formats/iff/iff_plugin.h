#pragma once

#include "formats/iff/iff_format.h"
#include "host/bases/p_format.h"

// The IFF format plug-in (number 2): Amiga ILBM and Maya IFF. The host's format selectors go to the IFF selector
// code.
namespace Project {

class PFormatAIFF : public PFormat {
 public:
  void Main(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* data, std::int16_t* result) override;
  void GetPrefsNames(Tarvo::CString& fileName, Tarvo::CString& settingsPath) override;

 private:
  IffFormatState* state_ = nullptr;
};

}  // namespace Project
