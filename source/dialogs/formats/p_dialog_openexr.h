// The OpenEXR option dialogs. Reading: whether a fourth channel is the transparency or an alpha channel. Writing:
// the same choice where the image leaves it open, and the compression. Every radio writes the document's options
// at once; neither OK nor Cancel stores or restores anything.
#pragma once

#include "dialogs/base/p_dialog.h"

namespace Project {

class PDialogOpenEXRReadOptions final : public PDialog {
 public:
  static constexpr const char* kTitleKey = "$$$/OrselPlugin/OpenEXR/ReadOptionsDialogName/Name=OpenEXR Read Options";

  explicit PDialogOpenEXRReadOptions(Tarvo::CExecutable* owner);

  void Initialize() override;
  void UpdateControls(bool redraw) override;
  bool HandleValue(Tarvo::CValueMessage& message) override;
  bool DoOK() override;
  bool DoCancel() override;
  void DoReset() override { UpdateControls(false); }
  void DoDefault() override { UpdateControls(false); }
};

class PDialogOpenEXRWriteOptions final : public PDialog {
 public:
  static constexpr const char* kTitleKey = "$$$/OrselPlugin/OpenEXR/WriteOptionsDialogName/Name=OpenEXR Write Options";

  explicit PDialogOpenEXRWriteOptions(Tarvo::CExecutable* owner);

  void Initialize() override;
  void UpdateControls(bool redraw) override;
  bool HandleValue(Tarvo::CValueMessage& message) override;
  bool DoOK() override;
  bool DoCancel() override;
  void DoReset() override { UpdateControls(false); }
  void DoDefault() override { UpdateControls(false); }
};

}  // namespace Project
