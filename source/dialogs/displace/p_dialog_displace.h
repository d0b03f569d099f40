// The Displace dialog: the horizontal and vertical scales as number fields, how the map covers the image and what
// fills undefined areas as two groups of two radios, and whether the map is kept with the step, a check box shown
// only where the editor can keep it. Each change goes into the host's parameters at once; Cancel and Reset put
// back the values the dialog opened with.
#pragma once

#include <cstdint>

#include "dialogs/base/p_dialog.h"
#include "dialogs/base/parameter_bindings.h"
#include "filters/displace/displace.h"

namespace Project {

class PDialogDisplace final : public PDialog {
 public:
  using Engine = DisplaceEngine;

  static constexpr const char* kTitleKey = "$$$/OrselPlugin/Displace/DialogName/Name=Displace";

  // The fields edit the scales, in the ranges of the engine's keys; the radios how the map covers the image and what
  // fills undefined areas.
  static constexpr Bind<DisplaceParams, std::int32_t> kHorizontalBinding{
      "Displace/HorizontalScale", kDisplaceHorizontalKey, kDisplaceDefaults, DragEdits::AtEnd};
  static constexpr Bind<DisplaceParams, std::int32_t> kVerticalBinding{"Displace/VerticalScale", kDisplaceVerticalKey,
                                                                       kDisplaceDefaults, DragEdits::AtEnd};
  static constexpr BindChoice<DisplaceParams, 2, std::int32_t> kMapBinding{
      "Project/Displace/DisplacementMap",
      &DisplaceParams::mapMode,
      {{{"Project/Displace/StretchToFit", static_cast<std::int32_t>(DisplaceMapMode::StretchToFit)},
        {"Project/Displace/Tile", static_cast<std::int32_t>(DisplaceMapMode::Tile)}}},
      kDisplaceDefaults};
  static constexpr BindChoice<DisplaceParams, 2, std::int32_t> kUndefinedBinding{
      "Project/Displace/Undefined",
      &DisplaceParams::undefinedAreas,
      {{{"Project/Displace/WrapAround", static_cast<std::int32_t>(DisplaceUndefinedAreas::WrapAround)},
        {"Project/Displace/RepeatEdgePixels", static_cast<std::int32_t>(DisplaceUndefinedAreas::RepeatEdgePixels)}}},
      kDisplaceDefaults};

  // The engine whose host parameters the dialog edits.
  PDialogDisplace(Tarvo::CExecutable* owner, DisplaceEngine& engine);

  void Initialize() override;
  void UpdateControls(bool redraw) override;
  bool HandleValue(Tarvo::CValueMessage& message) override;
  bool DoOK() override;
  bool DoCancel() override;
  void DoReset() override;
  void DoDefault() override;

 private:
  // The host's parameters; the defaults while there are none.
  DisplaceParams HostParameters() const;
  void StoreHostParameters(const DisplaceParams& params);
  // The check box's store value into the parameters, when the message is the box's.
  bool TakeStore(Tarvo::CValueMessage& message, DisplaceParams& params);
  void RestoreSaved();

  DisplaceEngine& engine_;
  std::int32_t savedHorizontal_ = 0;
  std::int32_t savedVertical_ = 0;
  std::int16_t savedMap_ = 0;
  std::int16_t savedUndefined_ = 0;
  std::int16_t savedStore_ = static_cast<std::int16_t>(DisplaceStore::NotAvailable);
};

}  // namespace Project
