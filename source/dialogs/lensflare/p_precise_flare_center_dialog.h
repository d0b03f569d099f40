// PPreciseFlareCenterDialog: the small dialog of an Option-click in the Lens Flare preview, which asks for the flare
// centre in pixels of the full image. The caller sets x, y and the limits before the layout is loaded and reads
// them back after the run; Cancel leaves them as they were.
#pragma once

#include <cstdint>

#include "framework/windows/window_kinds.h"

namespace Tarvo {
class CBuildContext;
class CViewBuilderBase;
}  // namespace Tarvo

namespace Project {

class PPreciseFlareCenterDialog final : public Tarvo::CDialog {
 public:
  static constexpr std::uint32_t kFeatures = 386;
  static constexpr const char* kLayout = "PreciseFlareCenter.ora";

  explicit PPreciseFlareCenterDialog(Tarvo::CExecutable* owner);
  PPreciseFlareCenterDialog(Tarvo::CExecutable* owner, Tarvo::CBuildContext& context);

  void Initialize() override;
  bool HandleWindowCommand(Tarvo::CCommandMessage& message) override;
  bool DoValue(Tarvo::CValueMessage& message) override;

  void SetLimits(std::int32_t height, std::int32_t width);
  // The fields get their ranges and the x and y values.
  void UpdateCenterFields(bool redraw);

  float x = 0;
  float y = 0;
  bool accepted = false;

 private:
  std::int32_t heightLimit_ = 0;
  std::int32_t widthLimit_ = 0;
};

// The window builder registered as "PPreciseFlareCenterDialog"; asking for it keeps it linked.
Tarvo::CViewBuilderBase* GetPreciseFlareCenterBuilder();

}  // namespace Project
