// CView: the abstract base of everything that occupies an area of a window. A view has a supervisor, children
// (front-most first), a rectangle in its supervisor, its own local coordinates, a state word, a binding, tips and
// optional own brushes and pens. It is also a messenger, so every view is a node of the target chain.
//
// Names kept apart from the bases that a view meets:
// - The messenger's IsActive, SetActive and SetEnabled are the target-chain bits and stay final here; the view's
//   window activation is IsViewActive and SetViewActive, its enabling SetViewEnabled (IsEnabled, IsOwnEnabled and
//   IsSupervisorEnabled are the view's; the messenger's enabled bit is read as CMessenger::IsEnabled).
// - The root view is also a window port, whose Reset, SetBrush, SetPen and GetContentRegion mean drawing-state
//   operations. The view's are ResetView, SetViewBrush, SetViewPen and GetViewContentRegion.
// - GetSupervisor answers the supervisor view and hides the messenger's (CMessenger::GetSupervisor), as a pane's
//   SetSupervisor (a view) hides the messenger's (a messenger).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/core/geometry/point.h"
#include "framework/core/geometry/rect.h"
#include "framework/core/geometry/region.h"
#include "framework/core/memory/list.h"
#include "framework/core/messaging/flags.h"
#include "framework/core/messaging/messenger.h"
#include "framework/core/messaging/system_time.h"
#include "framework/core/text/string.h"
#include "framework/views/view_flags.h"

namespace Tarvo {

class CBrush;
class CContext;
class CExecutable;
class CKeyboardMessage;
struct CMouseClick;
struct CMouseEvent;
class CViewTracker;
class CFont;
class CPane;
class CPen;
class CSystemPort;
class CTip;
class CUpdateArea;
class CWindow;

class CView : public virtual CMessenger {
 public:
  CView(CMessenger* supervisor, CContext* context, const CRectL& frame, std::uint32_t options, std::uint32_t binding,
        std::int32_t imageWidth, std::int32_t imageHeight, CObjID id);
  CView(const CView&) = delete;
  CView& operator=(const CView&) = delete;
  ~CView() override;

  // The messenger's own meanings; the view's are named apart (see the header).
  bool IsActive() const final { return CMessenger::IsActive(); }
  void SetActive(bool active) final { CMessenger::SetActive(active); }
  void SetEnabled(bool enabled) final { CMessenger::SetEnabled(enabled); }

  CContext* GetContext() const { return context_; }
  CSystemPort* GetPort() const { return port_; }
  void SetPort(CSystemPort* port) { port_ = port; }

  // Tree.
  virtual void Initialize() {}
  virtual void InitializeTree();
  virtual bool IsInitialized() const { return state_.Has(ViewState::kInitialized); }
  virtual CView* GetSupervisor() const { return nullptr; }
  virtual bool IsLegacyDisplay() const { return false; }
  virtual std::uint32_t CountChildren() const { return children_.GetCount(); }
  virtual CPane* GetChild(std::uint32_t index) const { return children_[index]; }
  virtual std::uint32_t IndexOfChild(const CPane* child) const;
  CMessenger* FindSubordinate(CObjID id) override;
  virtual CView* FindSuperView(CObjID id, bool deep) const;
  virtual CView* FindSubView(CObjID id, bool deep) const;
  virtual void AddChild(std::uint32_t index, CPane* pane);
  virtual void RemoveChild(CPane* pane);
  bool HasChildren() const { return CountChildren() != 0; }
  void AppendChild(CPane* pane) { AddChild(CountChildren(), pane); }
  void DeleteChildren();
  // The window of the view's context, or null without a context or when the context is not a window.
  CWindow* GetWindow() const;
  // The context as the executable of its window, or null.
  CExecutable* GetContextExecutable() const;

  // Tips (the view owns them; newest first).
  virtual CTip* FindTip(std::int32_t kind, std::int32_t fallbackKind) const;
  virtual void AddTip(const CString& text, std::int32_t kind);
  virtual void AddTipWithRect(const CString& text, const CRectL& rect, std::int32_t kind);
  virtual void AddTipWithPlacement(const CString& text, std::int32_t kind, std::int32_t placement);
  virtual void AttachTip(CTip* tip);
  virtual void DeleteTips();
  CTip* GetTips() const { return tips_; }

  // Offsets and coordinate conversions.
  virtual CPointL GetImageOffset() const { return {-image_.left, -image_.top}; }
  virtual CPointL GetOriginOffset() const { return {location_.x - bounds_.left, location_.y - bounds_.top}; }
  virtual CPointD GetOriginOffsetD() const;
  virtual CPointL GetContextOffset() const = 0;
  virtual CPointL GetScreenOffset() const;
  void LocalToSupervisor(CPointL& point) const;
  void LocalToSupervisor(CRectL& rect) const;
  void LocalToSupervisor(CPointD& point) const;
  void SupervisorToLocal(CRectL& rect) const;
  void SupervisorToLocal(CRegion& region) const;
  void LocalToContext(CPointL& point) const;
  void LocalToContext(CRectL& rect) const;
  void LocalToContext(CRegion& region) const;
  void ContextToLocal(CRegion& region) const;
  void LocalToScreen(CPointL& point) const;
  void LocalToScreen(CRectL& rect) const;
  void LocalToScreen(CPointD& point) const;
  void ScreenToLocal(CPointL& point) const;
  void ScreenToLocal(CPointD& point) const;
  void LocalToImage(CRegion& region) const;

  // Backing scale.
  virtual void BackingScaleChanged();
  virtual void ApplyBackingScale();
  virtual void OnBackingScaleChanged();
  float GetBackingScale() const;
  void PointsToDevice(CRectL& rect) const;
  void DeviceToPoints(CRectL& rect) const;

  // Regions, in local coordinates.
  virtual void GetViewContentRegion(CRegion& region) const { region = bounds_; }
  virtual void GetOwnContentRegion(CRegion& region) const;
  virtual void ClipChildren(CRegion& region, const CPane* stopAt) const;
  virtual void GetVisibleRegion(CRegion& region) const { region = bounds_; }
  virtual void GetOwnVisibleRegion(CRegion& region) const;
  bool ImageIntersectsVisible() const;
  CRegion VisibleRegion() const;
  CRegion OwnVisibleRegion() const;

  // Options.
  virtual bool UsesOffscreenBuffer(const CUpdateArea&) const { return false; }
  virtual bool AcceptsMouseEvents() const { return !state_.Has(ViewState::kIgnoreMouseEvents); }
  virtual bool IsNoFocusOnClick() const { return state_.Has(ViewState::kNoFocusOnClick); }
  virtual bool IsNoTabNavigate() const { return state_.Has(ViewState::kNoTabNavigate); }
  virtual bool IsSupressSurrenders() const { return state_.Has(ViewState::kSupressSurrenders); }
  virtual bool IsNoScaleUIForFont() const { return state_.Has(ViewState::kNoScaleUIForFont); }
  virtual bool IsLayered() const { return state_.Has(ViewState::kLayered); }
  virtual void SetInvalidOnActivate(bool on) { state_.Set(ViewState::kInvalidOnActivate, on); }
  virtual void SetDrawBuffer(bool on) { state_.Set(ViewState::kDrawBuffer, on); }
  virtual void SetDrawParts(bool on) { state_.Set(ViewState::kDrawParts, on); }
  virtual void SetContextClick(bool on) { state_.Set(ViewState::kContextClick, on); }
  virtual void SetIgnoreMouseEvents(bool on) { state_.Set(ViewState::kIgnoreMouseEvents, on); }
  virtual void SetMultiOnMouseUp(bool on) { state_.Set(ViewState::kMultiOnMouseUp, on); }
  virtual void SetNoFocusOnClick(bool on) { state_.Set(ViewState::kNoFocusOnClick, on); }
  virtual void SetNoTabNavigate(bool on) { state_.Set(ViewState::kNoTabNavigate, on); }
  virtual void SetSupressSurrenders(bool on) { state_.Set(ViewState::kSupressSurrenders, on); }
  virtual void SetNoScaleUIForFont(bool on) { state_.Set(ViewState::kNoScaleUIForFont, on); }
  virtual void SetTrackFlag() { state_.Set(ViewState::kTrack); }
  bool GetTrackFlag() const { return state_.Has(ViewState::kTrack); }
  virtual bool AllowsIconScaling() const { return false; }
  CFlags<std::uint32_t> GetViewState() const { return state_; }

  // Scroll modes.
  virtual void GetScrollMode(bool& entire, bool& chunky) const;
  virtual void SetScrollMode(bool entire, bool chunky);
  virtual void SetSmoothScroll() { SetScrollMode(false, false); }
  virtual void SetChunkyScroll() { SetScrollMode(false, true); }
  virtual void SetEntireScroll() { SetScrollMode(true, false); }

  // Visibility.
  virtual bool IsVisible() const { return state_.Has(ViewState::kVisible); }
  virtual bool IsShown() const { return state_.Has(ViewState::kShown); }
  virtual bool IsSupervisorVisible() const { return state_.Has(ViewState::kSupervisorVisible); }
  virtual void SetSupervisorVisible(bool visible);
  virtual void SetVisible(bool visible);
  virtual void Show();
  virtual void Hide();

  // Enabling.
  virtual bool IsEnabled() const { return state_.Has(ViewState::kEnabled); }
  virtual bool IsOwnEnabled() const { return state_.Has(ViewState::kOwnEnabled); }
  virtual bool IsSupervisorEnabled() const { return state_.Has(ViewState::kSupervisorEnabled); }
  virtual void SetSupervisorEnabled(bool enabled);
  virtual void SetViewEnabled(bool enabled);
  virtual void Enable();
  virtual void Disable();

  // Activation with the window.
  virtual bool IsViewActive() const { return state_.Has(ViewState::kActive); }
  virtual void SetViewActive(bool active);
  virtual void Activate();
  virtual void Deactivate();

  // Window state.
  virtual bool IsNormalState() const { return !state_.HasAny(ViewState::kMinimized | ViewState::kMaximized); }
  virtual void SetNormalState();
  virtual bool IsMinimized() const { return state_.Has(ViewState::kMinimized); }
  virtual void SetMinimized();
  virtual bool IsMaximized() const { return state_.Has(ViewState::kMaximized); }
  virtual void SetMaximized();

  // Target options.
  virtual bool HasTargetOption() const { return state_.Has(ViewState::kTarget); }
  virtual bool HasBullseyeOption() const { return state_.Has(ViewState::kBullseye); }
  virtual bool HasTabStopOption() const { return state_.Has(ViewState::kTabStop); }
  virtual bool IsTabStop() const { return HasTabStopOption() && IsLive(); }
  virtual bool HasTargetRing() const { return state_.Has(ViewState::kTargetRing); }
  virtual void SetTargetOptions(bool target, bool bullseye, bool tabStop);
  virtual void UpdateTargetState();

  // Tab stops.
  virtual CView* FindFirstTabStop() { return FirstTabStop(); }
  virtual CView* FirstTabStop();
  virtual CView* LastTabStop();
  virtual CView* NextTabStop(CView* from, bool forward);
  virtual bool TabFocus(bool) { return Focus(IsSupressSurrenders()); }
  virtual bool FocusNextTabStop(bool forward);

  // Geometry and binding.
  virtual std::uint32_t GetBinding() const { return binding_.Get(); }
  virtual void SetBinding(std::uint32_t binding) { binding_.SetAll(binding); }
  virtual void ApplyBindingToChildren(const CRectL& delta);
  virtual void ImageChanged(const CRectL& oldImage);
  virtual void AdjustBounds(const CRectL& frameDelta);
  virtual void ApplyBinding(const CRectL& referenceDelta);
  virtual CRectL GetBindingReference() const = 0;
  virtual CRectL GetBounds() const { return bounds_; }
  virtual void SetSize(std::int32_t width, std::int32_t height);
  virtual CRectL GetFrame() const;
  virtual void SetFrame(const CRectL& frame);
  virtual void ChangeFrameBy(const CRectL& delta);
  virtual CPointL GetMinimumSize() const { return {0, 0}; }
  virtual CPointL GetMaximumSize() const { return {0x7fffffff, 0x7fffffff}; }
  virtual CPointL GetPreferredSize() const { return GetMinimumSize(); }
  virtual CRectL GetImageRect() const { return image_; }
  virtual void SetImageRect(const CRectL& rect, bool invalidate);
  using AnchorMapping = double (*)(double);
  virtual void SetImageRectAnchored(double fractionX, double fractionY, const CRectL& rect, const CPointL& anchor,
                                    AnchorMapping mapping, bool invalidate);
  virtual CRectL GetScrollRange() const { return scroll_; }
  virtual CRectL GetInteriorRect() const { return GetImageRect(); }
  // The interior of a numbered kind in which layouts place children; a view has one interior for every kind.
  virtual CRectL GetInteriorRect(std::uint32_t) const { return GetInteriorRect(); }
  CRectL GetInteriorRectCopy() const { return GetInteriorRect(); }
  virtual bool IsXScrollable() const { return binding_.Has(Bind::kXScrollable); }
  virtual bool IsYScrollable() const { return binding_.Has(Bind::kYScrollable); }
  virtual bool UsesSmallCoordinates() const { return !UsesBigCoordinates(); }
  virtual bool UsesBigCoordinates() const { return state_.Has(ViewState::kBigCoordinates); }
  virtual void FrameChanged();
  CPointL GetScrollPosition() const { return {bounds_.left - scroll_.left, bounds_.top - scroll_.top}; }
  std::int32_t GetScrollX() const { return GetScrollPosition().x; }
  std::int32_t GetScrollY() const { return GetScrollPosition().y; }
  CPointL GetMaxScroll() const;
  std::int32_t GetMaxScrollX() const { return GetMaxScroll().x; }
  std::int32_t GetMaxScrollY() const { return GetMaxScroll().y; }
  std::int32_t GetBoundsWidth() const { return bounds_.Width(); }
  std::int32_t GetBoundsHeight() const { return bounds_.Height(); }

  // Scrolling.
  virtual void ClampScrollPositionD(CPointD& position) const;
  virtual void ClampScrollPosition(CPointL& position) const;
  virtual void ScrollTo(const CPointL& position);
  virtual void ScrollNotify(const CPointL&, const CPointL&, const CPointL&, const CPointL&) {}
  virtual void ScrollContentsBy(bool notify, bool wholePort, double dx, double dy);
  virtual void ScrollToPosition(const CPointL& position, bool notify, bool wholePort);
  virtual void CenterRect(const CRectL& rect, bool notify, bool wholePort);
  virtual void RevealHiddenRect(const CRectL& rect, bool notify, bool wholePort);
  virtual void RevealRect(const CRectL& rect, bool revealPartial, bool notify, bool wholePort);
  virtual bool IsOutsideBounds(const CPointD& point) const;
  virtual void RevealInScrollers();
  virtual void AddPendingScroll(const CRectL& rect, const CPointL& offset);
  virtual void WillScrollHook(std::int32_t, std::int32_t) {}
  virtual void WillScroll(std::int32_t dx, std::int32_t dy);
  virtual bool DidScrollHook(std::int32_t, std::int32_t) { return false; }
  virtual bool DidScroll(std::int32_t dx, std::int32_t dy);
  virtual void ScrolledHook(std::int32_t, std::int32_t) {}
  virtual void AdjustScrollArea(CRegion&, std::int32_t, std::int32_t) {}

  // Port focusing.
  virtual CPointL GetPortOrigin() const;
  virtual void FocusPort();
  virtual void FocusPortOnChild(const CPane* child);
  virtual void ClipToVisible();
  virtual void ClipToOwnVisible();
  virtual void ClipToImage();

  // Styles. The pattern origin may be null.
  virtual CBrush GetBrush(CPointL* patternOrigin) const;
  virtual CPen GetPen() const;
  virtual void SetPortBackground();
  virtual CFont GetFont() const;
  virtual CFont GetFontStyle1() const;
  virtual CFont GetAltFont() const;
  virtual CFont GetAltFont2() const;
  virtual void SetViewBrush(const CBrush& brush, bool forEnabled);
  virtual void SetViewPen(const CPen& pen, bool forEnabled);
  virtual bool HasBrush(bool forEnabled) const;
  virtual bool HasPen(bool forEnabled) const;

  // Invalidation and immediate update.
  virtual void ValidateLocal(const CRegion& region);
  virtual void InvalidateLocal(const CRegion& region);
  virtual void Invalidate() { InvalidateVisible(); }
  virtual void InvalidateVisible();
  virtual void InvalidateRegion(const CRegion& region);
  virtual void InvalidateOwn();
  virtual void InvalidateOwnRegion(const CRegion& region);
  virtual void UpdateLocal(const CRegion& region);
  virtual void Update() { UpdateVisible(); }
  virtual void UpdateVisible();
  virtual void UpdateOwn();

  // Drawing at once.
  virtual void RedrawDefault(bool now) { Redraw(now); }
  virtual void Redraw(bool now);
  virtual void RedrawRegion(const CRegion& region, bool now);
  virtual void RedrawOwn(bool now);
  virtual void RedrawOwnRegion(const CRegion& region, bool now);
  virtual void RedrawImage(bool now);
  virtual void RedrawImageRegion(const CRegion& region, bool now);

  // The drawing pipeline.
  virtual void DrawTreeThroughTracker(const CUpdateArea& area);
  virtual void DrawSelf(const CUpdateArea& area);
  virtual void DrawContentParts(const CUpdateArea& area);
  virtual void DrawThroughTracker(const CUpdateArea& area);
  virtual void DrawImageThroughTracker(const CUpdateArea& area);
  virtual void DrawBackgroundThroughTracker(const CUpdateArea& area);
  virtual void DrawTree(const CUpdateArea& area);
  virtual void DrawSelfDispatch(const CUpdateArea& area);
  virtual void Draw(const CUpdateArea& area);
  virtual void DrawImage(const CUpdateArea& area);
  virtual void DrawBackground(const CUpdateArea& area);

  // What the view tree needs of input: hit-testing, hover and wheel bubbling.
  virtual CView* FindViewAt(const CPointD& point);
  virtual void MouseEntered() {}
  virtual void MouseExited() {}
  // The event is in this view's coordinates and keeps the modifiers of the wheel event.
  virtual bool ScrollWheel(const CMouseEvent& event, std::int32_t axis, std::int32_t amount);
  virtual bool DoScrollWheel(const CMouseEvent&, std::int32_t, std::int32_t) { return false; }
  virtual bool ScrollDelta(const CMouseEvent& event, const CPointL& delta);
  virtual bool DoScrollDelta(const CMouseEvent&, const CPointL&) { return false; }
  virtual CView* AcceptDrop(void*) { return nullptr; }
  static CView* GetHoverView();
  // Makes the view the hover view, telling the old one it was left (nothing when it already is).
  static void SetHoverView(CView* view);
  static void ClearHoverView();
  static CView* GetDropTarget();
  static void SetDropTarget(CView* view);

  // Mouse input, in the receiving view's coordinates (view_input.cpp). A press and a release go to the front-most
  // child under the point that takes mouse events; a visible child that ignores them still hides what lies behind.
  virtual void RouteMouseMoved(const CMouseEvent& event);
  virtual void MouseMoved(const CMouseEvent& event);
  virtual void MouseMovedWithin(const CMouseEvent&) {}
  virtual void ContextMouseMovedWithin(const CMouseEvent&) {}
  virtual void AdjustCursor(const CMouseEvent& event);
  virtual void AdjustContextCursor(const CMouseEvent& event);
  virtual void ShowTip(const CMouseEvent& event);
  virtual void ShowStatusText(const CMouseEvent& event);
  // The rectangle, in local coordinates, that a tip window is placed against.
  virtual CRectL GetTipBounds(const CTip&) const { return GetBounds(); }
  // Fill in the text of a tip that has none when it is about to show; an empty text stays empty here.
  virtual void ProvideTipText(const CTip&, CString&) {}
  virtual void ProvideStatusText(const CTip&, CString&) {}
  // The view of one of our windows under the event's screen position; null over no window.
  CView* ViewAtPoint(const CMouseEvent& event) const;
  virtual void RouteMouseDown(const CMouseClick& click);
  virtual void MouseDown(const CMouseClick& click);
  virtual void Click(const CMouseClick&) {}
  virtual void ContextClick(const CMouseClick&) {}
  virtual void TertiaryClick(const CMouseClick&) {}
  virtual void BackwardClick(const CMouseClick&) {}
  virtual void ForwardClick(const CMouseClick&) {}
  virtual void RouteMouseUp(const CMouseClick& click);
  virtual void MouseUp(const CMouseClick& click);
  virtual void ClickUp(const CMouseClick&) {}
  virtual void ContextClickUp(const CMouseClick&) {}
  virtual void TertiaryClickUp(const CMouseClick&) {}
  virtual void BackwardClickUp(const CMouseClick&) {}
  virtual void ForwardClickUp(const CMouseClick&) {}
  // True when handled: the single-click operation (on release, the release hook) is then not called.
  virtual bool MultiClick(const CMouseClick&, std::int32_t) { return false; }
  virtual bool ContextMultiClick(const CMouseClick&, std::int32_t) { return false; }
  virtual bool TertiaryMultiClick(const CMouseClick&, std::int32_t) { return false; }
  virtual bool BackwardMultiClick(const CMouseClick&, std::int32_t) { return false; }
  virtual bool ForwardMultiClick(const CMouseClick&, std::int32_t) { return false; }
  virtual void RestartClickCount();
  virtual void RecordClick(const CMouseClick& click);
  static void ResetClickRecord();

  // What a view tracker forwards; false ends the tracking (BeginTracking's keeps it from beginning).
  virtual void PrepareTracking(CViewTracker&) {}
  virtual bool BeginTracking(CViewTracker&) { return true; }
  virtual bool TrackMouseMoved(CViewTracker&, bool, bool) { return true; }
  virtual bool TrackKey(CViewTracker&, const CKeyboardMessage&) { return true; }
  virtual bool TrackClick(CViewTracker&, const CMouseClick&) { return true; }
  virtual bool TrackIdle(CViewTracker&, CSystemTime) { return true; }
  virtual void EndTracking(CViewTracker&, bool) {}
  virtual void FinishTracking(CViewTracker&) {}

  // Drag and drop, driven by the desktop.
  virtual void DragEnter(void*) {}
  virtual void DragWithin(void*) {}
  virtual void DragLeave(void*) {}
  virtual void Drop(void*) {}
  virtual bool ReleasesDropOutside(void*) { return true; }

  // Tab moves the focus to the next tab stop, Shift-Tab to the previous; everything else goes to the messenger.
  bool DoKeyboard(CKeyboardMessage& message) override;

  virtual void PropagateToChildren();
  virtual void ResetView();

  // Hooks, empty here.
  virtual void DidShow() {}
  virtual void DidHide() {}
  virtual void DidEnable() {}
  virtual void DidDisable() {}
  virtual void DidActivate() {}
  virtual void DidDeactivate() {}
  virtual void DidRestore() {}
  virtual void DidMinimize() {}
  virtual void DidMaximize() {}

 protected:
  // What SetSupervisor of a pane writes.
  void AttachTo(CView* supervisor);
  void DetachFromSupervisor();
  CFlags<std::uint32_t>& MutableState() { return state_; }
  void RemoveFromChildList(const CPane* pane) { children_.Remove(pane); }
  // Drawing at once: focuses the window port, clips it to the region and runs the step.
  void DrawNow(const CRegion& region, const std::function<void(const CUpdateArea&)>& step);
  // The hover view forgets this view, hiding the tip and the status text first.
  void DropHover();

 private:
  void ApplyOptions(std::uint32_t options);
  void FillWithBrush(const CUpdateArea& area);
  bool DrawSelfOffscreen(const CUpdateArea& area);
  void InvalidateInContext(CRegion region);
  void UpdateInContext(CRegion region);

  CContext* context_ = nullptr;
  CSystemPort* port_ = nullptr;
  CPointL location_;
  CRectL bounds_;
  CRectL scroll_;
  CRectL image_;
  CList<CPane> children_;
  CFlags<std::uint32_t> state_;
  CFlags<std::uint32_t> binding_;
  CTip* tips_ = nullptr;
  std::unique_ptr<CBrush> enabledBrush_;
  std::unique_ptr<CBrush> disabledBrush_;
  std::unique_ptr<CPen> enabledPen_;
  std::unique_ptr<CPen> disabledPen_;
  CRectL pendingScrollRect_;
  CPointL pendingScrollOffset_;

  friend class CContext;
  friend class CPane;
};

}  // namespace Tarvo
