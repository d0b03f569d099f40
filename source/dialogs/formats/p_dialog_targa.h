// The Targa options dialog: bits per pixel as three radios and run-length compression as a check box. The radios
// write the document's bits at once; OK stores the check box; Cancel puts back the bits the dialog opened with.
#pragma once

#include <cstdint>

#include "dialogs/base/p_dialog.h"

namespace Project {

class PDialogTarga final : public PDialog {
 public:
  static constexpr const char* kTitleKey = "$$$/OrselPlugin/Targa/DialogName/Name=Targa Options";

  explicit PDialogTarga(Tarvo::CExecutable* owner);

  void Initialize() override;
  void UpdateControls(bool redraw) override;
  bool HandleValue(Tarvo::CValueMessage& message) override;
  bool DoOK() override;
  bool DoCancel() override;
  void DoReset() override { UpdateControls(false); }
  void DoDefault() override { UpdateControls(false); }

  std::int32_t GetSavedBits() const { return savedBits_; }

 private:
  std::int32_t savedBits_ = 0;
};

}  // namespace Project
