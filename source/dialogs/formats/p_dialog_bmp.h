// The BMP options dialog in its two modes. Basic: Windows or OS/2, six depths, RLE and flipped row order, and a
// button to the advanced mode; advanced: eight pixel layouts of 16 to 32 bits with and without alpha, flipped row
// order, and a button back. A mode switch closes the dialog; the runner opens it again in the other mode. The image
// decides what is offered: depths by its mode, planes and palette, and OS/2 offers neither 16 nor 32 bits, RLE or
// flipped rows.
#pragma once

#include "dialogs/base/p_dialog.h"

namespace Project {

class PDialogBMP final : public PDialog {
 public:
  static constexpr const char* kTitleKey = "$$$/OrselPlugin/BMP/DialogName/Name=BMP Options";
  static constexpr const char* kAdvancedTitleKey = "$$$/OrselPlugin/BMP/BMPAdvancedModes=BMP Advanced Modes";

  PDialogBMP(Tarvo::CExecutable* owner, bool advanced);

  void Initialize() override;
  void UpdateControls(bool redraw) override;
  bool HandleValue(Tarvo::CValueMessage& message) override;
  bool HandleWindowCommand(Tarvo::CCommandMessage& message) override;
  bool DoOK() override;
  bool DoCancel() override;
  void DoReset() override { UpdateControls(false); }
  void DoDefault() override { UpdateControls(false); }

  bool IsAdvanced() const { return advanced_; }
  // The depth or layout radio last selected, kept from one opening to the next.
  static Tarvo::CObjID GetCurrentChoice();

 private:
  void UpdateBasicControls();
  void UpdateAdvancedControls();
  void ApplyFileFormatRules(bool os2);
  // Answers whether the message was the basic mode's to handle.
  bool HandleBasicValue(Tarvo::CObjID group, Tarvo::CObjID radio);
  void ReadBackFlags();

  bool advanced_;
};

}  // namespace Project
