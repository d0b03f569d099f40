// CPane: the concrete view that lives inside another view; every control, list, scroller, frame and preview is one.
// A pane attaches itself to its supervisor when made, mirrors the supervisor's inherited state, may carry a border
// and a keyboard shortcut, and shows a target ring while it holds the focus. A plain pane paints what lies behind
// it, so it is transparent.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/views/border.h"
#include "framework/views/view.h"

namespace Tarvo {

class CBuildContext;
class CKeyboardMessage;

class CPane : public CView {
 public:
  // From a layout description: frame, options, binding, image size and id are read from it, then its tips.
  CPane(CView* supervisor, CBuildContext& description);
  CPane(CView* supervisor, CBuildContext& description, const CRectL& frame, std::uint32_t options,
        std::uint32_t binding, CObjID id);
  CPane(CView* supervisor, CBuildContext& description, const CRectL& frame, std::uint32_t options,
        std::uint32_t binding, std::int32_t imageWidth, std::int32_t imageHeight, CObjID id);
  // Without a description: no tips.
  CPane(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id);
  CPane(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, std::int32_t imageWidth,
        std::int32_t imageHeight, CObjID id);
  // Classes derived from a pane call Detach first in their own destructors, while the object is whole.
  ~CPane() override;

  CView* GetSupervisor() const override { return supervisor_; }
  CPointL GetContextOffset() const override;
  CRectL GetBindingReference() const override;
  void GetViewContentRegion(CRegion& region) const override;
  void GetVisibleRegion(CRegion& region) const override;
  CView* NextTabStop(CView* from, bool forward) override;
  CBrush GetBrush(CPointL* patternOrigin) const override;
  CFont GetFont() const override;
  CFont GetFontStyle1() const override;
  CFont GetAltFont() const override;
  CFont GetAltFont2() const override;
  void Invalidate() override { InvalidateFrame(); }
  void Update() override { UpdateFrame(); }
  void RedrawDefault(bool now) override { RedrawFrame(now); }
  void Draw(const CUpdateArea& area) override { DrawBehind(area); }
  CView* FindViewAt(const CPointD& point) override;
  CView* AcceptDrop(void* drop) override;
  bool ScrollWheel(const CMouseEvent& event, std::int32_t axis, std::int32_t amount) override;
  bool ScrollDelta(const CMouseEvent& event, const CPointL& delta) override;
  void DidActivate() override;
  void DidDeactivate() override;

  // Supervisor.
  virtual void SetSupervisor(CView* view);
  virtual void LeaveSupervisor(CView* view);
  virtual std::uint32_t GetIndex() const;

  // Regions, in local coordinates.
  virtual void GetFrameRegion(CRegion& region) const;
  virtual void GetBorderRegion(CRegion& region) const;
  virtual void GetAvailableRegion(CRegion& region) const;
  virtual void GetVisibleFrameRegion(CRegion& region) const;
  virtual void GetVisibleBorderRegion(CRegion& region) const;
  CRegion FrameRegion() const;

  // Shortcut.
  virtual bool IsRegistered() const { return shortcut_ != 0; }
  virtual std::int32_t GetRegistration() const { return shortcut_; }
  virtual void SetRegistered(std::int32_t character);
  virtual bool HandleShortcut(const CKeyboardMessage& message);
  virtual bool CanScrub() const { return false; }
  virtual void Scrub(const CPointD&, std::int32_t, double) {}

  // Border; the pane owns it.
  virtual void SetBorder(CBorder* border, bool updateNow);
  CBorder* GetBorder() const { return border_.get(); }

  // Port.
  virtual void FocusPortOnSupervisor();
  virtual void ClipToVisibleFrame();
  virtual void ClipToVisibleBorder();

  // Invalidation and redraw of the frame and the border; nothing while the pane is not visible.
  virtual void InvalidateAvailable();
  virtual void InvalidateAvailableRegion(const CRegion& region);
  virtual void InvalidateFrame();
  virtual void InvalidateFrameRegion(const CRegion& region);
  virtual void InvalidateBorder();
  virtual void InvalidateBorderRegion(const CRegion& region);
  virtual void UpdateAvailable();
  virtual void UpdateFrame();
  virtual void UpdateBorder();
  virtual void RedrawFrame(bool now);
  virtual void RedrawFrameRegion(const CRegion& region, bool now);
  virtual void RedrawBorder(bool now);
  virtual void RedrawBorderRegion(const CRegion& region, bool now);

  // Drawing.
  virtual void DrawFrameThroughTracker(const CUpdateArea& area);
  virtual void DrawBorderThroughTracker(const CUpdateArea& area);
  virtual void DrawBehind(const CUpdateArea& area);
  virtual void DrawSupervisorBehind(const CUpdateArea& area);
  virtual void DrawWindowBehind(const CUpdateArea& area);
  virtual void DrawFrame(const CUpdateArea& area);
  virtual void DrawBorder(const CUpdateArea& area);
  virtual void DrawNoBorder(const CUpdateArea& area) { DrawBehind(area); }

  // Mouse input that lands in the pane's frame: the content routes on, the border is the pane's own.
  virtual void RouteMouseMovedInFrame(const CMouseEvent& event);
  virtual void AdjustBorderCursor(const CMouseEvent& event);
  virtual void RouteMouseDownInFrame(const CMouseClick& click);
  virtual void BorderMouseDown(const CMouseClick&) {}
  virtual void RouteMouseUpInFrame(const CMouseClick& click);
  virtual void BorderMouseUp(const CMouseClick&) {}

  virtual void Detach();
  virtual void GetPlainFrameRegion(CRegion& region) const { region = GetBounds(); }
  virtual void GetPlainContentRegion(CRegion& region) const { region = GetBounds(); }
  virtual void GetPlainBorderRegion(CRegion& region) const { region.MakeEmpty(); }

  // The target ring follows the duty of the pane's messenger.
  void EnteredDuty() override;
  void LeftDuty() override;

 private:
  void Attach(CView* supervisor);
  void InvalidateWhenVisible(CRegion region, const CRegion* within);
  void UpdateWhenVisible(const CRegion& region);
  void RedrawWhenVisible(CRegion region, const CRegion* within, bool tree);
  void ShowTargetRing(bool shown);

  CView* supervisor_ = nullptr;
  std::unique_ptr<CBorder> border_;
  std::int32_t shortcut_ = 0;
};

}  // namespace Tarvo
