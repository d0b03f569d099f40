// CScroller: a frame pane around a scroll pane that owns the two scroll bars and the size box in the corner. It
// places the bars along the bottom and right of its interior, keeps their range, value, steps and page in step
// with the pane, scrolls the pane when a bar moves, can hide a bar with nothing to scroll, keeps gaps beside the
// bars for other views, and scrolls with Page Up, Page Down, Home and End. The scroll pane inside registers itself.
#pragma once

#include <cstdint>

#include "framework/core/messaging/flags.h"
#include "framework/views/panes/frame_pane.h"

namespace Tarvo {

class CScrollPane;
class CScrollbarControl;

// The styles of a scroller's bars and of a drawn bar: the native bar, and the drawn bar's three looks.
enum EScrollbarStyle : std::int32_t {
  kScrollbarStyle_Default = 0,
  kScrollbarStyle_Outline = 1,
  kScrollbarStyle_Vimlake = 2,
  kScrollbarStyle_VimlakeMini = 3,
};

class CScroller : public CFramePane {
 public:
  // Scroller options.
  static constexpr std::uint32_t kNoControls = 0;
  static constexpr std::uint32_t kXBar = 1;
  static constexpr std::uint32_t kYBar = 2;
  static constexpr std::uint32_t kSizeBox = 4;
  static constexpr std::uint32_t kWellFrame = 8;
  static constexpr std::uint32_t kAutoHideScrollBars = 16;
  static constexpr std::uint32_t kAllControls = 7;

  static constexpr std::int32_t kMinimumBarLength = 64;
  static constexpr std::int32_t kSizeBoxSide = 15;

  // Interior kinds beyond the frame pane's: the pane's area and the four gaps beside the bars.
  static constexpr std::uint32_t kInteriorScrollerPane = 0;
  static constexpr std::uint32_t kInteriorGapLeft = 5;
  static constexpr std::uint32_t kInteriorGapTop = 6;
  static constexpr std::uint32_t kInteriorGapRight = 7;
  static constexpr std::uint32_t kInteriorGapBottom = 8;

  // "scroller_attributes" with its boolean forms, "frame_style" (0 gives the well with the well option),
  // "scrollbar_style" and the four "scroller_gap_" sides.
  CScroller(CView* supervisor, CBuildContext& description);
  CScroller(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
            std::uint32_t scrollerOptions, std::int32_t frameStyle, std::int32_t barStyle, const CRectL& gaps);
  ~CScroller() override;

  virtual void SetScrollPane(CObjID id);
  virtual CScrollPane* GetScrollPane() const;
  virtual CScrollbarControl* GetHorizontalBar() const;
  virtual CScrollbarControl* GetVerticalBar() const;
  virtual CPane* GetSizeBox() const;
  virtual void UpdateBars();
  virtual void LineUp() { ScrollVertically(-1, false); }
  virtual void LineDown() { ScrollVertically(1, false); }
  virtual void PageUp() { ScrollVertically(-1, true); }
  virtual void PageDown() { ScrollVertically(1, true); }
  virtual void ScrollToStart();
  virtual void ScrollToEnd();

  using CFramePane::GetInteriorRect;
  CRectL GetInteriorRect(std::uint32_t kind) const override;
  void AdjustBounds(const CRectL& frameDelta) override;
  bool DoKeyboard(CKeyboardMessage& message) override;
  bool DoValue(CValueMessage& message) override;
  bool DoOther(CMessage& message) override;
  bool DoScrollWheel(const CMouseEvent& event, std::int32_t axis, std::int32_t count) override;
  bool DoScrollDelta(const CMouseEvent&, const CPointL&) override { return false; }

  std::uint32_t GetScrollerOptions() const { return options_.Get(); }
  std::uint32_t GetBarState() const { return barState_.Get(); }
  std::int32_t GetBarStyle() const { return barStyle_; }
  const CRectL& GetPaneInsets() const { return paneInsets_; }
  // The bar thickness and how far the bars reach beyond the interior, for a bar style: the native bar's theme
  // metrics for the default style and unknown ones, the drawn bar's for the others.
  static std::int32_t BarThickness(std::int32_t style);
  static std::int32_t BarOverlap(std::int32_t style);

 private:
  // Bar states.
  static constexpr std::uint32_t kXBarHidden = 1;
  static constexpr std::uint32_t kYBarHidden = 2;
  static constexpr std::uint32_t kXBarHiding = 4;
  static constexpr std::uint32_t kYBarHiding = 8;

  void CreateBars();
  void ScrollVertically(std::int32_t direction, bool page);
  void ScrollPaneTo(CScrollPane& pane, const CPointL& position);
  void SetBarValues(CScrollbarControl* bar, bool vertical, const CScrollPane& pane, const CPointL& line,
                    const CPointL& page);
  void AutoHide(CScrollbarControl* bar, bool vertical);
  CPane* ChildWithId(CObjID id) const;

  CFlags<std::uint32_t> options_;
  CFlags<std::uint32_t> barState_;
  std::int32_t barStyle_ = kScrollbarStyle_Default;
  CRectL gaps_;
  CRectL paneInsets_;
  CObjID scrollPaneId_;
};

// Makes a scroller's bars and size box: the layers above the views install it. Without one a scroller has none.
class CScrollerPartsMaker {
 public:
  virtual ~CScrollerPartsMaker() = default;
  // A bar of the style as a child of the scroller, with the scroll-bar value model; null for a style not built.
  virtual CPane* MakeBar(CScroller& scroller, const CRectL& frame, std::uint32_t binding, CObjID id, bool vertical,
                         std::int32_t style) const = 0;
  // A live size box; a filler only fills the corner between two bars.
  virtual CPane* MakeSizeBox(CScroller& scroller, const CRectL& frame, std::uint32_t binding, CObjID id,
                             bool filler) const = 0;
};
void SetScrollerPartsMaker(const CScrollerPartsMaker* maker);

// Makes a drawn bar for a style other than the native one, as a child of the scroller with the scroll-bar value
// model; the controls install it. Without one, the parts maker is asked for the bars of every style.
using DrawnScrollbarMaker = CPane* (*)(CScroller& scroller, const CRectL& frame, std::uint32_t binding, CObjID id,
                                       bool vertical, std::int32_t style);
void SetDrawnScrollbarMaker(DrawnScrollbarMaker maker);

// "Tarvo/Scroller/HorizontalBar", "Tarvo/Scroller/VerticalBar" and "Tarvo/Scroller/SizeBox".
CObjID ScrollerHorizontalBarID();
CObjID ScrollerVerticalBarID();
CObjID ScrollerSizeBoxID();

class CScrollerBuilder : public CPaneBuilder<CScroller, CFramePaneBuilder> {
 public:
  using CPaneBuilder<CScroller, CFramePaneBuilder>::CPaneBuilder;
  // Unset sizes hold the bands and the bars (or the size box); unset margins keep children clear of the bars.
  void MeasureSpec(CView* parent, CBuildContext& context) override;
};

CViewBuilderBase* CScrollerBuilderAnchor();

}  // namespace Tarvo
