// The Crop and Straighten Photos plug-in: the filter class that the host's dispatcher makes for plug-in number 8.
// It changes no pixels and has no dialog; it hands every selector to the classic routine.
#pragma once

#include <cstdint>

#include "host/bases/p_filter.h"

namespace Project {

class PFilterCropPhotos : public PFilter {
 public:
  ~PFilterCropPhotos() override;

  void FilterMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) override;
  Tarvo::CString GetProcessName() const override;
  void GetPrefsNames(Tarvo::CString& settingsPath, Tarvo::CString& fileName) override;
  void GetAboutLines(Tarvo::CString& first, Tarvo::CString& second, Tarvo::CString& third) override;
  bool PreviewsScaledImage() override { return true; }
  bool GetEnginePreview() override { return false; }
  void SetEnginePreview(bool) override {}
};

}  // namespace Project
