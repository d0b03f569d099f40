// The Mezzotint dialog: one pop-up of the ten dot, line and stroke types beside the live preview. A choice goes
// into the working type of the engine it is handed at once and renders the preview again; OK stores it in the parameter
// record.
#pragma once

#include <cstdint>

#include "dialogs/base/p_dialog.h"
#include "filters/mezzotint/mezzotint.h"
#include "framework/core/registry/identifiers.h"

namespace Project {

class PDialogMezzotint final : public PDialog {
 public:
  using Engine = MezzotintEngine;

  static constexpr const char* kTitleKey = "$$$/OrselPlugin/Mezzotint/DialogName/Name=Mezzotint";

  // The engine whose working type the dialog edits and whose preview it shows.
  PDialogMezzotint(Tarvo::CExecutable* owner, MezzotintEngine& engine);

  void Initialize() override;
  void UpdateControls(bool redraw) override;
  bool HandleValue(Tarvo::CValueMessage& message) override;
  void DoReset() override;
  void DoDefault() override;
  void ZoomChanged() override;
  void RenderPreview() override;

 private:
  MezzotintEngine& engine_;
  std::uint8_t savedType_ = 0;
};

Tarvo::CObjID MezzotintTypePopupId();

}  // namespace Project
