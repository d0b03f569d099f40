// The Extrude plug-in: the filter class that the host's dispatcher makes for plug-in number 12.
#pragma once

#include <cstdint>

#include "host/bases/p_filter.h"

namespace Project {

class PFilterExtrude : public PFilter {
 public:
  ~PFilterExtrude() override;

  void FilterMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) override;
  Tarvo::CString GetProcessName() const override;
  void GetPrefsNames(Tarvo::CString& settingsPath, Tarvo::CString& fileName) override;
  void GetAboutLines(Tarvo::CString& first, Tarvo::CString& second, Tarvo::CString& third) override;
};

}  // namespace Project
