// The De-Interlace dialog: which field to eliminate (odd or even) and how to make the new one (duplication or
// interpolation), two groups of two radios. Each click changes the host's parameters at once; Cancel and Reset put
// back the values the dialog opened with.
#pragma once

#include <cstdint>

#include "dialogs/base/p_dialog.h"
#include "dialogs/base/parameter_bindings.h"
#include "filters/deinterlace/deinterlace.h"

namespace Project {

class PDialogDeinterlace final : public PDialog {
 public:
  static constexpr const char* kTitleKey = "$$$/OrselPlugin/Deinterlace/DialogName/Name=De-Interlace";

  // Each group's radios stand for a value of its parameter; a click on any of them counts, whichever group sends it.
  static constexpr BindChoice<DeinterlaceParams, 2, std::int32_t> kEliminateBinding{
      "Project/Deinterlace/InterlaceGroup",
      &DeinterlaceParams::eliminate,
      {{{"Project/Deinterlace/OddFields", static_cast<std::int32_t>(DeinterlaceField::Odd)},
        {"Project/Deinterlace/EvenFields", static_cast<std::int32_t>(DeinterlaceField::Even)}}},
      kDeinterlaceDefaults};
  static constexpr BindChoice<DeinterlaceParams, 2, std::int32_t> kCreateBinding{
      "Project/Deinterlace/FieldGroup",
      &DeinterlaceParams::create,
      {{{"Project/Deinterlace/Duplication", static_cast<std::int32_t>(DeinterlaceFill::Duplication)},
        {"Project/Deinterlace/Interpolation", static_cast<std::int32_t>(DeinterlaceFill::Interpolation)}}},
      kDeinterlaceDefaults};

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
