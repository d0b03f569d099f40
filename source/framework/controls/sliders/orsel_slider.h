// The framework's own slider: a thin track with a thumb on one edge of its pane in one of three styles and two
// sizes, an optional colour bar (solid or gradient in RGB, CMY or HSV, or colours from a callback) and an optional
// tick mark. It supplies the drawn slider's geometry and drawing; layouts, the edit slider and the slider pop-up
// use it.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/controls/sliders/custom_slider.h"

namespace Tarvo {

class CMemoryPixmap;

enum ESliderStyle : std::int32_t {
  kSlider_Standard = 0,
  kSlider_Block = 1,
  kSlider_Darkvault = 2,
};

enum ESliderTicks : std::int32_t {
  kTicks_None = 0,
  kTicks_OneLoc = 1,
};

enum ESliderFill : std::int32_t {
  kSliderFill_None = 0,
  kSliderFill_Custom = 1,
  kSliderFill_SolidRGB = 2,
  kSliderFill_SolidCMY = 3,
  kSliderFill_SolidHSV = 4,
  kSliderFill_GradientRGB = 5,
  kSliderFill_GradientCMY = 6,
  kSliderFill_GradientHSV = 7,
};

inline constexpr std::uint32_t kFillBlack = 0xff000000;
inline constexpr std::uint32_t kFillWhite = 0xffffffff;

class COrselSlider : public CCustomSlider {
 public:
  // The colour of the bar at a fraction (0 at the first position, 1 at the last), each channel 0...255.
  using FillCallback = void (*)(std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue, double fraction,
                                COrselSlider& slider, void* data);

  // The drawn slider's attributes, then "slider_style", "slider_ticks", "slider_tick_loc", "slider_fill" and the
  // two colours.
  COrselSlider(CView* supervisor, CBuildContext& description);
  COrselSlider(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
               std::int32_t controlSize, std::int32_t orientation, std::int32_t ticks, double tickLocation,
               double value, double minimum, double maximum);
  COrselSlider(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
               std::int32_t style, std::int32_t controlSize, std::int32_t orientation, std::int32_t ticks,
               double tickLocation, double value, double minimum, double maximum);
  ~COrselSlider() override;

  // Nothing when all five are unchanged.
  virtual void SetFill(std::int32_t kind, std::uint32_t colour1, std::uint32_t colour2, FillCallback callback,
                       void* data);
  virtual void SetFillCallback(FillCallback callback, void* data);
  virtual void ClearFill();
  virtual void InvalidateFill();
  virtual void SetTicks(std::int32_t mode, double location);
  virtual void GetTickRegion(CRegion& region, std::int32_t position) const;
  virtual bool GetFillRect(CRectL& rect) const;
  // The Block look's marker under the thumb; false in the other looks.
  virtual bool GetMarkerRect(CRectL& rect, std::int32_t position) const;
  virtual void GetFillColor(std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue, double fraction);
  virtual void DrawFill(const CUpdateArea& area, const CRectL& rect);
  virtual void DrawTick(const CUpdateArea& area, const CRegion& region);

  void GetPositionRange(std::int32_t& first, std::int32_t& last) const override;
  void GetTrackRegion(CRegion& region) const override;
  void GetThumbRegion(CRegion& region, std::int32_t position) const override;
  // The look's thumb picture for the direction and state.
  void DrawThumb(const CUpdateArea& area, const CRegion& thumb, std::int32_t position) override;
  // The groove pictures and the colour bar.
  void DrawTrack(const CUpdateArea& area, const CRegion& track) override;
  bool HitTrack(const CPointD& point) const override;
  void Draw(const CUpdateArea& area) override;
  CPointL GetMinimumSize() const override;
  CPointL GetPreferredSize() const override;

  std::int32_t GetStyle() const { return style_; }
  std::int32_t GetFillKind() const { return fillKind_; }
  std::int32_t GetTickMode() const { return tickMode_; }
  double GetTickLocation() const { return tickLocation_; }
  // The cached strip of fill colours; null before the bar was first drawn.
  const CMemoryPixmap* GetFillPicture() const { return fillPicture_.get(); }

 private:
  void DrawMarker(const CUpdateArea& area, std::int32_t position);

  std::int32_t style_;
  std::int32_t tickMode_;
  double tickLocation_;
  std::int32_t fillKind_ = kSliderFill_None;
  std::uint32_t colour1_ = kFillBlack;
  std::uint32_t colour2_ = kFillWhite;
  std::unique_ptr<CMemoryPixmap> fillPicture_;
  FillCallback fillCallback_ = nullptr;
  void* fillData_ = nullptr;
  bool fillPictureValid_ = false;
};

// Fills the length along the axis and the thickness across it when the layout leaves them unset.
class COrselSliderBuilder : public CPaneBuilder<COrselSlider, CPaneBuilder<CPane>> {
 public:
  using CPaneBuilder<COrselSlider, CPaneBuilder<CPane>>::CPaneBuilder;
  void MeasureSpec(CView* parent, CBuildContext& context) override;
};

CViewBuilderBase* COrselSliderBuilderAnchor();

// The sizes of a look, for the builders of the controls that hold a slider.
std::int32_t SliderThumbWidth(std::int32_t style, std::int32_t controlSize);
std::int32_t SliderThickness(std::int32_t style, std::int32_t controlSize);
// The thumb width plus one pixel for each position: "slider_positions", else one for each whole number of the
// layout's range (at most 303), and at least 33.
std::int32_t PreferredSliderLength(const CBuildContext& description, std::int32_t style, std::int32_t controlSize);

}  // namespace Tarvo
