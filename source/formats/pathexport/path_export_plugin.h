#pragma once

#include "host/bases/p_export.h"

// The path export plug-in (number 30): writes the document's paths for the vector-drawing product.
namespace Project {

class PExportPathsToStrokecraft : public PExport {
 public:
  void Main(std::int16_t selector, abi::ExportRecord* record, std::intptr_t* data, std::int16_t* result) override;
  void GetPrefsNames(Tarvo::CString& fileName, Tarvo::CString& settingsPath) override;
  Tarvo::CString GetProcessName() const override;
};

}  // namespace Project
