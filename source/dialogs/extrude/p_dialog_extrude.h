// The Extrude dialog: the type of the relief (blocks or pyramids), the block size and depth, how the depth is
// found (at random or from each block's brightness), and two options, solid front faces (blocks only) and masking
// the blocks that reach past the image. It edits a working copy, which only OK writes into the host's parameters.
#pragma once

#include "dialogs/base/p_dialog.h"
#include "dialogs/base/parameter_bindings.h"
#include "filters/extrude/extrude.h"

namespace Project {

class PDialogExtrude final : public PDialog {
 public:
  using Engine = ExtrudeEngine;

  static constexpr const char* kTitleKey = "$$$/ExtrudeFilter/Dialog/Title=Extrude";

  // The fields edit the block size and the depth, in the ranges of the engine's keys; any message of a field takes
  // the value it shows.
  static constexpr Bind<ExtrudeParams> kSizeBinding{"ExtrudeFilter/Dialog/SizeEdit", kExtrudeSizeKey, kExtrudeDefaults};
  static constexpr Bind<ExtrudeParams> kDepthBinding{"ExtrudeFilter/Dialog/DepthEdit", kExtrudeDepthKey,
                                                     kExtrudeDefaults};

  // The engine whose host parameters the dialog reads and, on OK, writes.
  PDialogExtrude(Tarvo::CExecutable* owner, ExtrudeEngine& engine);

  void Initialize() override;
  void UpdateControls(bool redraw) override;
  bool HandleValue(Tarvo::CValueMessage& message) override;
  bool DoOK() override;
  void DoReset() override;
  void DoDefault() override;

 private:
  // The working copy from the host's parameters; the defaults while there are none.
  void ReadHostParameters();

  ExtrudeEngine& engine_;
  ExtrudeParams working_ = kExtrudeDefaults;
};

}  // namespace Project
