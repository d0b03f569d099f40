// The Pointillize plug-in: the filter class that the host's dispatcher makes for plug-in number 20.
#pragma once

#include <cstdint>

#include "host/bases/p_filter.h"

namespace Project {

class PFilterPointillize : public PFilter {
 public:
  ~PFilterPointillize() override;

  void FilterMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) override;
  Tarvo::CString GetProcessName() const override;
  void GetPrefsNames(Tarvo::CString& settingsPath, Tarvo::CString& fileName) override;
  void GetAboutLines(Tarvo::CString& first, Tarvo::CString& second, Tarvo::CString& third) override;
  bool PreviewsScaledImage() override;
  bool GetEnginePreview() override;
  void SetEnginePreview(bool on) override;
};

}  // namespace Project
