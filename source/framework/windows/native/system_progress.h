// CSystemProgress: the progress model shown through a native indicator that draws its own flat, rounded bar in the
// theme's colours. The model keeps the value, the auto-hide behaviour and the stepping of indeterminate progress;
// this class makes the indicator when the bar is first drawn or shown, and keeps it placed, valued and animated.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/views/progress_bar.h"
#include "framework/windows/native/cocoa_control.h"

namespace Tarvo {

class CSystemProgress;
class CWindow;

class CocoaProgressBar : public CocoaControl {
 public:
  CocoaProgressBar(const CRectD& frame, CWindow* window, CSystemProgress* progress)
      : CocoaControl(frame), window_(window), progress_(progress) {
    SetLayerBacked(true);
  }
  void ForgetProgress() { progress_ = nullptr; }

  bool IsIndeterminate() const { return indeterminate_; }
  void SetIndeterminate(bool on);
  double GetDoubleValue() const { return value_; }
  void SetDoubleValue(double value);
  bool IsAnimating() const { return animating_; }
  void StartAnimation() { animating_ = true; }
  void StopAnimation() { animating_ = false; }

  // The fill ends here for the current value, in the view's own coordinates.
  std::int32_t FillEnd() const;
  void DrawRect(cairo_t* context, const CRectD& dirty) override;

 private:
  CWindow* window_;
  CSystemProgress* progress_;
  double value_ = 0;
  bool indeterminate_ = false;
  bool animating_ = false;
};

class CSystemProgress : public CProgressBar {
 public:
  static constexpr std::int32_t kDefaultHeight = 13;
  static constexpr std::int32_t kDefaultWidth = 100;

  CSystemProgress(CView* supervisor, CBuildContext& description);
  CSystemProgress(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
                  bool autoHide);
  ~CSystemProgress() override;

  void GetBarRegion(CRegion& region) const override { region = GetBounds(); }
  // Makes the indicator when needed and gives it the mode and the value; draws nothing itself.
  void DrawBarArea(const CUpdateArea& area) override;
  void DidShow() override;
  void DidHide() override;
  void AdjustBounds(const CRectL& frameDelta) override;
  CPointL GetMinimumSize() const override { return {16, kDefaultHeight}; }
  CPointL GetPreferredSize() const override { return {kDefaultWidth, kDefaultHeight}; }

  static std::int32_t GetDefaultHeight() { return kDefaultHeight; }
  CocoaProgressBar* GetIndicator() const { return native_.get(); }

 private:
  CRectD BoundsInWindow() const;

  std::unique_ptr<CocoaProgressBar> native_;
};

CViewBuilderBase* CSystemProgressBuilderAnchor();

}  // namespace Tarvo
