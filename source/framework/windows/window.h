// CWindow: the framework window. One object is the root view of a view tree and its drawing port (CContext), a node
// of the executable tree that is opened, run and closed (CExecutable), and a messenger. It owns one platform window,
// made by Create and released by TearDown, through which it is shown, placed and given its events.
//
// Names kept apart from the bases:
// - The executable's Open and Close run the window's open and close steps as DoOpen and DoClose; the view's Show,
//   Hide, Activate and Deactivate are the window's showing and activation.
// - The window's command handler is HandleWindowCommand (the messenger's HandleMessage takes any message).
// - The window's native drawing of a rectangle is DrawNativeRect; the view tree's drawing keeps the view's names.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/core/geometry/point.h"
#include "framework/core/geometry/rect.h"
#include "framework/core/geometry/region.h"
#include "framework/core/messaging/flags.h"
#include "framework/core/process/executable.h"
#include "framework/core/streams/window_state.h"
#include "framework/core/text/string.h"
#include "framework/views/context.h"
#include "framework/windows/window_flags.h"
#include "os/native_event.h"
#include "os/screen/window.h"

namespace Tarvo {

class CBuildContext;
class CBlock;
class CCommandMessage;
class CKeyboardMessage;
class CMagnifyGesture;
class CRotateGesture;
class CSwipeGesture;
class CWindowButton;
class CocoaContentView;
class CocoaWindow;

class CWindow : public CContext, public CExecutable {
 public:
  static constexpr std::int32_t kDefaultKind = kWin_Document;
  static constexpr std::int32_t kScreenMargin = 2;

  // From a layout: the kind from "window_style", or the one given by a derived window class.
  CWindow(CExecutable* parent, CBuildContext& context);
  CWindow(CExecutable* parent, std::int32_t kind, CBuildContext& context);
  CWindow(CExecutable* parent, std::int32_t kind, std::uint32_t features, const CWindowState& state, CObjID id,
          bool autoOpen);
  ~CWindow() override;

  CWindow* AsWindow() final { return this; }

  // Fields.
  std::int32_t GetKind() const { return kind_; }
  CFlags<std::uint32_t> GetFeatures() const { return features_; }
  CFlags<std::uint32_t> GetWindowStateBits() const { return state_; }
  CocoaWindow* GetNSWindow() const { return platformWindow_.get(); }
  CocoaWindow* GetParentNSWindow() const { return parentPlatformWindow_; }
  // Outside a native draw, a context on the window's retained surface, pushed to the screen by Flush.
  cairo_t* GetGraphicsContext() override;
  void Flush() override;
  void SetGraphicsContext(cairo_t* context, const CPointL& origin);
  CocoaContentView* GetContentView() const;
  CocoaContentView* GetNSContentView() const { return GetContentView(); }
  CWindow* GetParentWindow() const;
  static CWindow* FromNSWindow(const CocoaWindow* window);
  bool IsDrawing() const { return drawing_; }
  bool IsSelected() const { return selected_; }
  bool WorksWhenModal() const { return worksWhenModal_; }

  bool IsFloatingLayer() const;
  bool IsDocumentLayer() const;
  bool IsModalWindow() const { return state_.Has(window_state_bit::kModal); }
  bool IsPopupLayer() const { return state_.Has(window_state_bit::kPopupLayer); }
  void SetModal(bool modal);
  bool RedrawsOnGeometryChange() const { return state_.Has(window_state_bit::kRedrawOnGeometryChange); }
  void SetRedrawOnGeometryChange(bool on);
  bool AcceptsDrops() const { return state_.Has(window_state_bit::kAcceptsDrops); }
  void SetAcceptsDrops(bool on);
  virtual void UpdateMenus(bool keysOnly, bool menusOnly);

  // Messenger questions. The messenger's GetNativeWindow shares its name with the port's, which the context
  // answers; the window answers the messenger's question through FindNativeWindow and GetFocusWindow.
  NativeWindow FindNativeWindow() override;
  NativeWindow GetFocusWindow() override;
  CExecutable* GetExecutable() override { return this; }
  CMessenger* FindSubordinate(CObjID id) override;
  CMessenger* FindChildByID(CObjID id) override;
  bool DoCommand(CCommandMessage& message) override { return HandleWindowCommand(message); }
  bool DoKeyboard(CKeyboardMessage& message) override;
  void EnteredDuty() override {}
  void LeftDuty() override;
  void TargetChainChanged() override;

  // View operations.
  void Show() override;
  void Hide() override;
  void Activate() override;
  void Deactivate() override;
  CPointL GetMinimumSize() const override { return {16, 16}; }
  CPointL GetMaximumSize() const override { return {0x7fffffff, 0x7fffffff}; }
  CBrush GetBrush(CPointL* patternOrigin) const override;
  void DrawTree(const CUpdateArea& area) override;
  void DidShow() override;
  void DidEnable() override;
  void DidDisable() override;
  void DidActivate() override;
  void DidDeactivate() override;
  float GetWindowBackingScale() const override;
  void AddShortcutPane(CPane* pane) override { AddPane(pane); }
  void RemoveShortcutPane(CPane* pane) override { RemovePane(pane); }

  // Context operations, mirrored into the content view.
  void GetUpdateRegion(CRegion& out) const override;
  void ValidateRegion(const CRegion& region) override;
  void InvalidateRegionInContext(const CRegion& region) override;
  void DisplayRegionNow(const CRegion& region) override;

  // Executable operations.
  void SetStopRequest(bool stop) override { EndModal(stop); }
  bool CanStop() override { return CanClose(); }
  void Run() override { ShowModal(); }
  void DoOpen() override;
  void DoClose() override;
  void DoSuspend() override;
  void DoResume(bool flag) override;

  // Making and releasing the platform window.
  virtual void Create();
  virtual void TearDown();
  virtual void MakeWindow(std::int32_t kind, CFlags<std::uint32_t> features);
  virtual void CreateNSWindow(WindowClassCode code, std::uint32_t attributes, CocoaWindow* behind, bool behindNone);
  virtual void DestroyNSWindow();
  virtual void DisableOwner() {}
  virtual void WillHide() {}
  virtual void DidCreate() {}
  virtual void WillDestroy() {}

  // Showing and stacking.
  virtual void Select();
  virtual void BringToFront();
  virtual void SetWindowActive(bool active);
  virtual void DidBecomeKey();
  virtual bool IsFrontWindow() const;
  virtual bool IsActiveWindow() const;
  CString GetTitle() const;
  void SetTitle(const CString& title);
  std::int32_t GetPlatformLevel() const;
  void SetPlatformLevel(std::int32_t level);
  void OrderFront();
  static CWindow* GetFrontWindow(bool includeModal);
  struct WindowSearch {
    bool frontToBack = true;
    bool onScreen = true;
    bool foreign = false;
    bool popups = false;
    bool modal = false;
    bool floating = false;
    bool plain = false;
  };
  static CocoaWindow* FindNSWindow(const WindowSearch& search);
  static CWindow* FindWindowAt(const CPointD& global);
  static void InvalidateAllWindows();
  // A rectangle as the native controls place their views: origin and size, in the content view's own (already
  // top-down) coordinates, so nothing is flipped.
  struct NativeRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    friend bool operator==(const NativeRect&, const NativeRect&) = default;
  };
  static NativeRect LocalRectToNative(const CWindow* window, const CRectL& rect);
  static float GetBackingScale(const CWindow* window);
  static CRectL ScaleRectToBacking(const CWindow* window, const CRectL& rect);

  // Modal runs and commands.
  virtual std::int32_t ShowModal();
  virtual void EndModal(bool stop);
  virtual bool CanClose();
  virtual bool HandleWindowCommand(CCommandMessage& message);
  virtual void HandleCloseRequest();
  bool LoadLayout(const char* text);
  bool LoadLayoutBlock(const CBlock& block);
  bool LoadLayoutResource(std::int16_t id);
  bool LoadLayoutByName(const CString& name);

  // Events; each answers 0 when handled and kEventNotHandled otherwise.
  virtual std::int32_t HandleEvent(const os::NativeEvent& event);
  virtual std::int32_t HandleMouseDown(const os::NativeEvent& event);
  virtual std::int32_t HandleMouseUp(const os::NativeEvent& event);
  virtual std::int32_t HandleMouseMoved(const os::NativeEvent& event);
  virtual std::int32_t HandleMouseDragged(const os::NativeEvent& event);
  virtual std::int32_t HandleKeyDown(const os::NativeEvent& event);
  virtual std::int32_t HandleKeyRepeat(const os::NativeEvent& event);
  virtual std::int32_t HandleKeyUp(const os::NativeEvent& event);
  virtual std::int32_t HandleFlagsChanged(const os::NativeEvent& event);
  virtual std::int32_t HandleScrollWheel(const os::NativeEvent& event);
  virtual std::int32_t HandleUnhandledKey(const os::NativeEvent& event);
  virtual std::int32_t HandleOtherEvent(const os::NativeEvent& event);
  // Trackpad gestures; the framework's windows leave them to their classes.
  virtual void HandleSwipe(const CSwipeGesture&) {}
  virtual void HandleRotate(const CRotateGesture&) {}
  virtual void HandleMagnify(const CMagnifyGesture&) {}
  // A global point in the window's coordinates.
  CPointD GlobalToWindow(const CPointD& global) const;

  // Return, Escape and pane shortcuts.
  void AddPushButton(CWindowButton* button);
  void RemovePushButton(CWindowButton* button);
  CWindowButton* GetDefaultButton() const;
  virtual CWindowButton* GetCancelButton() const;
  CWindowButton* FindReturnButton(bool liveOnly) const;
  CWindowButton* GetReturnButton() const { return FindReturnButton(true); }
  void SetDefaultButton(CWindowButton* button);
  void SetCancelButton(CWindowButton* button);
  void SetReturnButton(CWindowButton* button);
  void UpdateReturnButton() { SetReturnButton(nullptr); }
  void AddPane(CPane* pane);
  void RemovePane(CPane* pane);
  virtual bool UsesShortcuts() const { return false; }
  virtual void SetUsesShortcuts(bool) {}
  virtual bool HandlePaneShortcut(CKeyboardMessage& message);

  // Geometry, in global coordinates; zeros without a platform window.
  void GetContentRect(CRectL& out) const;
  CPointL GetContentOrigin() const;
  CPointL GetPosition() const { return GetContentOrigin(); }
  CPointL GetContentSize() const;
  void GetWindowFrame(CRectL& out) const;
  void GetStructureFrame(CRectL& out) const { GetWindowFrame(out); }
  CPointL GetFrameSize() const;
  void UpdateFrameInsets();
  void GetFrameInsets(CRectL& out);
  CRectL GetMonitorRect(std::int32_t selector);
  CRectL GetWindowMonitorRect();
  CRectL GetContentMonitorRect() { return GetWindowMonitorRect(); }
  CPointL GetMaximumContentSize() const { return GetMaximumSize(); }
  CRectL GetScreenMargins() const { return {kScreenMargin, kScreenMargin, kScreenMargin, kScreenMargin}; }
  void ComputeDefaultFrame(CRectL& out);
  bool ComputeZoomFrame(CRectL& out);
  void GetWindowState(CWindowState& out) const { out = windowState_; }
  void SetWindowState(const CWindowState& state) { windowState_ = state; }
  virtual void ApplyWindowState();
  virtual void SaveWindowState();
  void Center(std::int32_t mode);
  void ConstrainToMonitor(bool sizeToo);
  void ConstrainSize();
  // Hands the minimum and maximum content sizes to the platform window, which keeps every resize between them,
  // the user's included; the window grows or shrinks into them at once.
  void ApplySizeLimits();
  void PlaceInFreeSpace(double fractionX, double fractionY);
  void SetContentRect(const CRectL& rect);
  void SetFrameRect(const CRectL& frame);
  void ChangeContentRectBy(const CRectL& delta);
  void SetContentSize(std::int32_t width, std::int32_t height);
  void ResizeContentBy(std::int32_t dw, std::int32_t dh);
  void MoveContentTo(const CPointL& point);
  void MoveFrameTo(const CPointL& point);
  void MoveBy(const CPointL& delta);
  virtual void ContentGeometryChanged();
  virtual std::int32_t HandleBoundsChanged();
  bool IsZoomed() const;
  bool IsPlatformMinimized() const;
  void Zoom();
  void Minimize();
  void Maximize() {
    ExitFullScreen();
    Zoom();
  }
  void Collapse() {
    ExitFullScreen();
    Minimize();
  }
  void Restore();
  void EnterFullScreen(bool suppress);
  void ExitFullScreen();
  void ToggleFullScreen(bool suppress);
  bool IsResizing() const { return state_.Has(window_state_bit::kResizing); }
  bool IsMoving() const { return state_.Has(window_state_bit::kMoving); }
  void SetResizing(bool on);
  void SetMoving(bool on);
  virtual void ResizeBegan();
  virtual void ResizeChanged();
  virtual void ResizeEnded();
  virtual void MoveBegan();
  virtual void MoveChanged();
  virtual void MoveEnded();
  virtual void HandleMinimized();
  virtual void HandleRestored();

  // Drawing.
  // Answers what the view tree drew, in the content view's coordinates: the rectangle taken outward, with what was
  // pending, grown by one pixel.
  CRegion DrawNativeRect(const CRectD& rect);
  void InvalidateNativeRect(const CRectD& rect);
  // Fills the region with the window's brush through a port over the context and view; the out region is emptied.
  void EraseNativeRegion(cairo_t* context, void* view, const CRegion& erase, CRegion& out) const;
  void InvalidateContent();
  static void BeginDeferredDrawing(CWindow* window);
  static void EndDeferredDrawing(CWindow* window);
  static bool IsDrawingDeferred(const CWindow* window);
  // Collects a rectangle that a deferred window was asked to draw.
  static void CollectDeferredRect(CWindow* window, const CRectD& rect);

 protected:
  void Dispose();

 private:
  void ConstructionTail();
  void SendWindowValue(CObjID name, std::int32_t phase);
  void RouteClick(const os::NativeEvent& event, bool down);
  CRectL FrameRectFromContent(const CRectL& content) const;
  void SetPlatformContentRect(const CRectL& content);

  std::unique_ptr<CocoaWindow> platformWindow_;
  CocoaWindow* parentPlatformWindow_ = nullptr;
  cairo_t* graphicsContext_ = nullptr;
  // Drawing outside an update goes straight to the retained surface; Flush() ends it and shows what it drew.
  os::screen::Context immediateContext_;
  std::int32_t kind_ = kDefaultKind;
  CFlags<std::uint32_t> features_;
  CFlags<std::uint32_t> state_;
  CWindowState windowState_;
  CRectL fullScreenFrame_;
  CRectL frameInsets_;
  std::vector<CPane*> panes_;
  std::vector<CWindowButton*> pushButtons_;
  bool drawing_ = false;
  bool selected_ = false;
  bool worksWhenModal_ = false;
  bool disposed_ = false;
  // A modal window shown above a lifted dialog floats with it, and goes back to this level when hidden.
  std::optional<std::int32_t> levelBelowNesting_;
  CString title_;
  std::uint32_t frontProcess_ = 0;
};

}  // namespace Tarvo
