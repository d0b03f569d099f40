// CEditPopupSlider: a number field with a small pop-up button at its right end that opens a slider pop-up over the
// same value. The pane is itself a slider value model, and every change of the field or of the pop-up's slider
// reaches the dialog as one value message under the pane's own identifier.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/controls/sliders/slider_popup.h"
#include "framework/core/messaging/system_time.h"
#include "framework/drawing/font.h"
#include "framework/layout/view_builder.h"
#include "framework/views/pane.h"
#include "framework/views/slider_control.h"

namespace Tarvo {

class CEditNumber;

class CEditPopupSlider : public CPane, public CSliderControl, public CSliderPopupOwner {
 public:
  // "tarvo/editPopupSlider/edit" and "tarvo/editPopupSlider/popup".
  static CObjID EditID();
  static CObjID PopupID();

  CEditPopupSlider(CView* supervisor, CBuildContext& description);
  ~CEditPopupSlider() override;

  CObjID GetControlID() const override { return GetID(); }
  void SetControlID(CObjID id) override { SetID(id); }
  // Stores and constrains, then hands the triple to the field and, when there is one, to the pop-up.
  void SetValueRange(double value, double minimum, double maximum) override;
  virtual bool IsIndeterminate() const;
  virtual void SetIndeterminate(bool indeterminate);
  virtual void StepUp(bool major);
  virtual void StepDown(bool major);
  // The button is a square of the snapped control height at the right end; the field takes the rest, and the
  // number field sits inside it by the edit field's frame insets.
  virtual CRectL GetFieldRect() const;
  virtual CRectL GetFieldTextRect() const;
  virtual CRectL GetButtonRect() const;

  // The keyboard target goes to the field.
  CMessenger* GetSelfIfLive() override;
  CMessenger* FindTargetAncestor() override;
  bool DoCommand(CCommandMessage& message) override;
  bool DoValue(CValueMessage& message) override;
  bool DoKeyboard(CKeyboardMessage& message) override;

  void Draw(const CUpdateArea& area) override;
  void Click(const CMouseClick& click) override;
  // A press that lasted longer than a double click closes the pop-up when tracking in its slider ends.
  void SliderTrackingEnded(CSystemTime ended) override;
  bool CanScrub() const override;
  void Scrub(const CPointD& where, std::int32_t phase, double delta) override;
  CPointL GetMinimumSize() const override;
  CPointL GetPreferredSize() const override { return GetMinimumSize(); }
  void Detach() override;

  CEditNumber* GetField() const { return field_; }
  CSliderPopup* GetPopup() const { return popup_.get(); }
  bool IsPopupShowing() const { return popupShowing_; }

 private:
  void ClosePopup();

  CEditNumber* field_ = nullptr;
  std::unique_ptr<CSliderPopup> popup_;
  CFont font_;
  std::int32_t sliderLength_;
  double minorIncrement_;
  double majorIncrement_;
  std::int32_t tickMode_;
  double tickLocation_;
  bool popupShowing_ = false;
  CSystemTime openedAt_;
};

// Fills unset sizes from one line of the control font and the widest number of the range.
class CEditPopupSliderBuilder : public CPaneBuilder<CEditPopupSlider, CPaneBuilder<CPane>> {
 public:
  using CPaneBuilder<CEditPopupSlider, CPaneBuilder<CPane>>::CPaneBuilder;
  void MeasureSpec(CView* parent, CBuildContext& context) override;
};

CViewBuilderBase* CEditPopupSliderBuilderAnchor();

}  // namespace Tarvo
