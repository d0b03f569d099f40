// The Displace dialog: the horizontal and vertical scales as number fields, how the map covers the image and what
// fills undefined areas as two groups of two radios, and whether the map is kept with the step, a check box shown
// only where the editor can keep it. Each change goes into the host's parameters at once; Cancel and Reset put
// back the values the dialog opened with.
#pragma once

#include <cstdint>

#include "dialogs/base/p_dialog.h"
#include "filters/displace/displace.h"

namespace Project {

class PDialogDisplace final : public PDialog {
 public:
  static constexpr const char* kTitleKey = "$$$/OrselPlugin/Displace/DialogName/Name=Displace";

  explicit PDialogDisplace(Tarvo::CExecutable* owner);

  void Initialize() override;
  void UpdateControls(bool redraw) override;
  bool HandleValue(Tarvo::CValueMessage& message) override;
  bool DoOK() override;
  bool DoCancel() override;
  void DoReset() override;
  void DoDefault() override;

 private:
  void RestoreSaved();

  std::int32_t savedHorizontal_ = 0;
  std::int32_t savedVertical_ = 0;
  std::int16_t savedMap_ = 0;
  std::int16_t savedUndefined_ = 0;
  std::int16_t savedStore_ = static_cast<std::int16_t>(DisplaceStore::NotAvailable);
};

}  // namespace Project
