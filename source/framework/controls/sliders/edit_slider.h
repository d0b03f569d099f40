// A number field and a horizontal picture slider that show one value: typing in the field moves the slider,
// dragging the slider rewrites the field, and either change reaches the dialog as one value message with the edit
// slider's own identifier. The pane is a slider value model too, so a dialog reads and sets the value on it without
// knowing its children. PEditSlider, the plug-in dialogs' variant, adds a unit label right of the field.
#pragma once

#include <cstdint>

#include "framework/controls/sliders/orsel_slider.h"
#include "framework/layout/view_builder.h"
#include "framework/views/pane.h"
#include "framework/views/slider_control.h"

namespace Tarvo {

class CEditNumber;
class CStaticText;

enum EEditPosition : std::int32_t {
  kPosEdit_Default = 0,
  kPosEdit_Above = 1,
  kPosEdit_Right = 2,
};

class CEditSlider : public CPane, public CSliderControl {
 public:
  // The children's identifiers.
  static CObjID FieldID();
  static CObjID SliderID();
  static CObjID LabelID();

  CEditSlider(CView* supervisor, CBuildContext& description);
  ~CEditSlider() override;

  // A label among the children takes the edit slider as its hotkey and scrub target where it names none.
  void Initialize() override;
  // The wider of the two children by the sum of their heights and 2; nothing without both.
  CPointL GetMinimumSize() const override;
  CPointL GetPreferredSize() const override { return GetMinimumSize(); }
  // The strips beside the field: 0 left of it down to the slider, 1 left of it as high as the field, 2 and 3 the
  // same right of it; any other index is 0.
  virtual CRectL GetInteriorRectAt(std::int32_t index) const;
  CRectL GetInteriorRect() const override { return GetInteriorRectAt(0); }
  // What a child that names an interior in its layout gets as its frame.
  CRectL GetInteriorRect(std::uint32_t kind) const override {
    return GetInteriorRectAt(static_cast<std::int32_t>(kind));
  }
  void SetTrackFlag() override;
  // Up and down arrows step the slider by the minor increment, by the major one with Shift.
  bool DoKeyboard(CKeyboardMessage& message) override;
  // A hotkey goes to the number field.
  bool HandleShortcut(const CKeyboardMessage& message) override;
  bool CanScrub() const override;
  void Scrub(const CPointD& where, std::int32_t phase, double delta) override;
  // The children's messages go on under the edit slider's identifier, each change once.
  bool DoValue(CValueMessage& message) override;

  CObjID GetControlID() const override { return GetID(); }
  void SetControlID(CObjID id) override { SetID(id); }
  virtual void SetSliderFill(std::int32_t kind, std::uint32_t colour1, std::uint32_t colour2,
                             COrselSlider::FillCallback callback, void* data);
  virtual void SetSliderFillCallback(COrselSlider::FillCallback callback, void* data);
  virtual void ClearSliderFill();
  virtual void InvalidateSliderFill();
  virtual void SetSliderTicks(std::int32_t mode, double location);
  virtual void SetSliderMapping(CCustomSlider::MappingCallback callback, void* data);
  // Stores and constrains the triple, then gives it to the field (range, then value) and to the slider.
  void SetValueRange(double value, double minimum, double maximum) override;
  virtual void SetSliderDefault(double value);
  virtual void ClearSliderDefault();
  virtual void SetSliderShiftDefault(double value);
  virtual void ClearSliderShiftDefault();
  virtual void SetMinorIncrement(double step);
  virtual void SetMajorIncrement(double step);
  virtual bool IsIndeterminate() const;
  virtual void SetIndeterminate(bool indeterminate);
  // Focuses a live field that is not the target; true when it is the target now or cannot take it.
  virtual bool FocusNumberField();

  CEditNumber* GetNumberField() const { return numberField_; }
  COrselSlider* GetSlider() const { return slider_; }
  double GetMinorIncrement() const { return minorIncrement_; }
  double GetMajorIncrement() const { return majorIncrement_; }
  std::int32_t GetEditPosition() const { return editPosition_; }

 protected:
  // Moves the field, and with the field on the slider's right the slider too, left by the width.
  void MakeRoomRightOfField(std::int32_t width);
  // Before the children go: the field still commits while it is deleted, and nothing may then reach them.
  void ForgetChildren();

 private:
  void LayOutChildren(CBuildContext& description);
  bool FocusField();

  CEditNumber* numberField_ = nullptr;
  COrselSlider* slider_ = nullptr;
  double minorIncrement_;
  double majorIncrement_;
  std::int32_t halfThumb_ = 0;
  std::int32_t fieldLeft_ = 0;
  std::int32_t rightMargin_ = 0;
  std::int32_t fieldBottom_ = 0;
  std::int32_t sliderTop_ = 0;
  std::int32_t editPosition_ = kPosEdit_Default;
};

// Fills an unset width or height from the slider's preferred length and thickness and the field's preferred
// size; the indent between field and right edge defaults to the given value.
class CEditSliderBuilder : public CPaneBuilder<CEditSlider, CPaneBuilder<CPane>> {
 public:
  using CPaneBuilder<CEditSlider, CPaneBuilder<CPane>>::CPaneBuilder;
  void MeasureSpec(CView* parent, CBuildContext& context) override;
};

CViewBuilderBase* CEditSliderBuilderAnchor();

// The preferred size of an edit slider's field for a layout description.
CPointL PreferredEditSliderField(const CBuildContext& description, const CView* view);
// The size a layout leaves to the edit slider's builder, with the indent's default.
void MeasureEditSlider(CBuildContext& context, std::int32_t defaultIndent, std::int32_t labelWidth);

}  // namespace Tarvo

namespace Project {

// The edit slider of the plug-in dialogs: a unit label ("label", by default "%") right of the field.
class PEditSlider : public Tarvo::CEditSlider {
 public:
  PEditSlider(Tarvo::CView* supervisor, Tarvo::CBuildContext& description);
  ~PEditSlider() override;

  Tarvo::CStaticText* GetLabel() const { return label_; }

 private:
  Tarvo::CStaticText* label_ = nullptr;
};

// Measures with an indent of 10 and, with the field on the slider's right, the label's width.
class PEditSliderBuilder : public Tarvo::CPaneBuilder<PEditSlider, Tarvo::CPaneBuilder<Tarvo::CPane>> {
 public:
  using Tarvo::CPaneBuilder<PEditSlider, Tarvo::CPaneBuilder<Tarvo::CPane>>::CPaneBuilder;
  void MeasureSpec(Tarvo::CView* parent, Tarvo::CBuildContext& context) override;
};

Tarvo::CViewBuilderBase* PEditSliderBuilderAnchor();

}  // namespace Project
