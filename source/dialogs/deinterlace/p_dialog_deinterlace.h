// The De-Interlace dialog: which field to eliminate (odd or even) and how to make the new one (duplication or
// interpolation), two groups of two radios. Each click changes the host's parameters at once; Cancel and Reset put
// back the values the dialog opened with.
#pragma once

#include "dialogs/base/p_dialog.h"
#include "filters/deinterlace/deinterlace.h"

namespace Project {

class PDialogDeinterlace final : public PDialog {
 public:
  static constexpr const char* kTitleKey = "$$$/OrselPlugin/Deinterlace/DialogName/Name=De-Interlace";

  explicit PDialogDeinterlace(Tarvo::CExecutable* owner);

  void Initialize() override;
  void UpdateControls(bool redraw) override;
  bool HandleValue(Tarvo::CValueMessage& message) override;
  bool DoCancel() override;
  void DoReset() override;
  void DoDefault() override;

 private:
  DeinterlaceParams saved_ = kDeinterlaceDefaults;
};

}  // namespace Project
