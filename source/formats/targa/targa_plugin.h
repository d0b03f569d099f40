#pragma once

#include "formats/common/format_plugin.h"
#include "formats/targa/targa_format.h"

// The Targa format plug-in (number 5): the host's format selectors go to the Targa selector code.
namespace Project {

class PFormatTarga : public OptionsFormat<PFormatTarga, TargaFormatState> {
 public:
  void Main(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* data, std::int16_t* result) override;
  void GetPrefsNames(Tarvo::CString& fileName, Tarvo::CString& settingsPath) override;

 private:
};

}  // namespace Project
