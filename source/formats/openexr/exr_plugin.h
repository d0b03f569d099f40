#pragma once

#include "abi/format_record.h"
#include "formats/common/format_plugin.h"
#include "formats/openexr/exr_options.h"

// The OpenEXR format plug-in (number 3). Its options come in two roles, reading and writing, each with its own
// preferences file and option chunk.
namespace Project {

struct OpenExrFormatState;

class PFormatOpenEXR : public OptionsFormat<PFormatOpenEXR, OpenExrFormatState> {
 public:
  void Main(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* data, std::int16_t* result) override;
  void GetPrefsNames(Tarvo::CString& fileName, Tarvo::CString& settingsPath) override;
  void LoadOptionChunk(Tarvo::CContainer& container) override;
  void StoreOptionChunk(Tarvo::CContainer& container) override;

  // Forgets the cached preferences, so that the next load reads the new role's file.
  void SetOptionsRole(ExrRole role);
  ExrRole role() const { return role_; }

 private:
  ExrRole role_ = ExrRole::Write;
};

}  // namespace Project
