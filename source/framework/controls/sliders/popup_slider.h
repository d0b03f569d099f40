// A small button-like pane, drawn with a button graphic and an icon, that opens a slider pop-up window when
// pressed. It holds the value itself and reports every change of the pop-up's slider as its own value message.
// A quick click leaves the pop-up open; a press dragged into the slider and released closes it.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/controls/button_graphic.h"
#include "framework/controls/sliders/slider_popup.h"
#include "framework/core/messaging/system_time.h"
#include "framework/drawing/pictures/picture_set.h"
#include "framework/layout/view_builder.h"
#include "framework/views/pane.h"
#include "framework/views/slider_control.h"

namespace Tarvo {

class CPopupSlider : public CPane, public CSliderControl, public CSliderPopupOwner {
 public:
  // Button state bits.
  static constexpr std::int32_t kPopupShowing = 0x2;
  static constexpr std::int32_t kRollover = 0x4;

  // The pop-up window's identifier.
  static CObjID PopupID();

  CPopupSlider(CView* supervisor, CBuildContext& description);
  ~CPopupSlider() override;

  CObjID GetControlID() const override { return GetID(); }
  void SetControlID(CObjID id) override { SetID(id); }
  // Stores and constrains, and hands the triple to the pop-up when there is one.
  void SetValueRange(double value, double minimum, double maximum) override;
  virtual void SetPopupPlacement(double anchorX, double anchorY, double placementX, double placementY);
  virtual std::int32_t GetButtonState() const { return state_; }
  // Redraws only when the showing or rollover bit changed.
  virtual void SetButtonState(std::int32_t state);
  virtual void DrawIcon(const CUpdateArea& area, const CRectL& rect);
  // The point at the anchor fractions of the rectangle, truncated, and the placement fractions.
  virtual void GetPopupAnchor(const CRectL& rect, CPointL& point, double& placementX, double& placementY) const;

  bool DoCommand(CCommandMessage& message) override;
  bool DoValue(CValueMessage& message) override;
  void Draw(const CUpdateArea& area) override;
  void MouseEntered() override;
  void MouseMovedWithin(const CMouseEvent& event) override;
  void MouseExited() override;
  void Click(const CMouseClick& click) override;
  // A press that lasted longer than a double click closes the pop-up when tracking in its slider ends.
  void SliderTrackingEnded(CSystemTime ended) override;
  // The icon's size (the graphic's content size where it has none, 16 without a graphic) and the insets.
  CPointL GetMinimumSize() const override;
  void Detach() override;

  CSliderPopup* GetPopup() const { return popup_.get(); }
  CButtonGraphic* GetGraphic() const { return graphic_.get(); }

 private:
  CRectL FaceRect() const;

  std::unique_ptr<CButtonGraphic> graphic_;
  std::int32_t controlSize_;
  std::int32_t orientation_;
  std::int32_t tickMode_;
  double tickLocation_;
  std::int32_t buttonStyle_;
  CPictureSet icon_;
  CPointL iconOffset_;
  std::int32_t state_ = 0;
  double anchorX_;
  double anchorY_;
  double placementX_;
  double placementY_;
  std::unique_ptr<CSliderPopup> popup_;
  std::int32_t sliderLength_;
  double minorIncrement_;
  double majorIncrement_;
  CSystemTime openedAt_;
};

// Fills unset sizes from the interior size (the graphic's content size by default, 16 without a graphic) and
// the graphic's insets.
class CPopupSliderBuilder : public CPaneBuilder<CPopupSlider, CPaneBuilder<CPane>> {
 public:
  using CPaneBuilder<CPopupSlider, CPaneBuilder<CPane>>::CPaneBuilder;
  void MeasureSpec(CView* parent, CBuildContext& context) override;
};

CViewBuilderBase* CPopupSliderBuilderAnchor();

// The graphic a layout's button style attributes name; none when it names no style.
std::unique_ptr<CButtonGraphic> MakeLayoutGraphic(const CBuildContext& description);

}  // namespace Tarvo
