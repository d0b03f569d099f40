// CSystemControl: the pane that stands for one native control in the view tree. The pane owns the native view and
// mirrors its geometry, visibility, enabling, activation, font, title and invalidation onto it, so that the rest of
// the framework treats a native control like any other pane. Every native view is a direct subview of the window's
// content view, placed in window coordinates; the pane extends beyond the control by its insets.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>

#include "framework/core/text/string.h"
#include "framework/drawing/font.h"
#include "framework/layout/view_builder.h"
#include "framework/views/pane.h"
#include "framework/windows/native/cocoa_control.h"

namespace Tarvo {

class CSystemControl : public CPane {
 public:
  // From a layout: the control frame, options, binding, id and "control_font" come from the description.
  CSystemControl(CView* supervisor, CBuildContext& description, const CRectL& insets = CRectL{});
  CSystemControl(CView* supervisor, CBuildContext& description, const CRectL& controlFrame, const CRectL& insets,
                 std::uint32_t options, std::uint32_t binding, CObjID id, const CFont& font);
  CSystemControl(CView* supervisor, const CRectL& controlFrame, const CRectL& insets, std::uint32_t options,
                 std::uint32_t binding, CObjID id, const CFont& font);
  ~CSystemControl() override;

  virtual void SetFont(const CFont& font);
  virtual void SetTitle(const CString& title);
  // Extra insets of the native frame beyond the pane's own.
  virtual void GetNativeInsets(CRectL& out) const { out = CRectL{}; }
  // Clips a context in the native view's coordinates to the pane's visible area; the view's own form stays visible.
  using CView::ClipToVisible;
  virtual void ClipToVisible(cairo_t* context) const;
  virtual void SetValueNoNotify(std::int32_t value) { SetValue(value, false); }
  virtual void SetValue(std::int32_t, bool) {}
  // Kind 3 is the native control's action.
  virtual void HandleAction(std::int32_t, std::intptr_t) {}

  // The control's own frame: the pane's without the insets.
  CRectL GetFrame() const override;
  void AdjustBounds(const CRectL& frameDelta) override;
  void DidShow() override;
  void DidHide() override;
  void DidEnable() override;
  void DidDisable() override;
  void DidActivate() override;
  void DidDeactivate() override;
  void InvalidateOwn() override;
  void InvalidateOwnRegion(const CRegion& region) override;
  void UpdateOwn() override { InvalidateOwn(); }
  void Draw(const CUpdateArea& area) override;
  void OnBackingScaleChanged() override;
  void PropagateToChildren() override {}
  void AdjustCursor(const CMouseEvent& event) override;
  void Click(const CMouseClick&) override {}
  void Detach() override;

  CocoaControl* GetNativeView() const { return native_.get(); }
  const CRectL& GetInsets() const { return insets_; }
  const CFont& GetControlFont() const { return font_; }
  const CString& GetStoredTitle() const { return title_; }
  // The native frame: the image rect less the insets and the native insets, never turned inside out.
  CRectD ComputeNativeFrame() const;
  CString GetNativeTitle() const;
  void CopyNativeTitle(CString& out) const;
  // Whether the native control is enabled: the pane is enabled and active.
  bool IsLiveControl() const { return IsEnabled() && IsViewActive(); }

 protected:
  // Takes a derived class's new native view and puts it into the window's content view.
  void SetNativeView(std::unique_ptr<CocoaControl> view) { native_ = std::move(view); }
  void AttachNativeView();
  void SetNativeHidden(bool hidden);
  void SetNativeEnabled(bool enabled);

 private:
  std::unique_ptr<CocoaControl> native_;
  CRectL insets_;
  CFont font_;
  CString title_;
};

// The small pane in a window's or scroller's corner from which the user resizes the window. A filler only fills
// the corner.
class CSizeBox : public CPane {
 public:
  static constexpr std::int32_t kDefaultSide = 15;

  // "size_live" and "size_filler".
  CSizeBox(CView* supervisor, CBuildContext& description);
  CSizeBox(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id, bool live,
           bool filler);
  ~CSizeBox() override;

  virtual void SetLive(bool live) { live_ = live; }
  virtual void SetFiller(bool filler) { filler_ = filler; }
  // In a window that is not full screen, while active and enabled.
  virtual bool CanResize() const;

  void Click(const CMouseClick& click) override;
  void AdjustCursor(const CMouseEvent& event) override;
  CPointL GetMinimumSize() const override { return {kDefaultSide, kDefaultSide}; }
  CPointL GetPreferredSize() const override { return GetMinimumSize(); }

  bool IsLive() const override { return live_; }
  bool IsFiller() const { return filler_; }
  static std::int32_t DefaultWidth() { return kDefaultSide; }
  static std::int32_t DefaultHeight() { return kDefaultSide; }

 private:
  bool live_;
  bool filler_;
};

// "tarvo/message/sizeBoxBegin", sent when a press starts a resize, and "tarvo/message/sizeBoxEnd".
CObjID SizeBoxBeginMessage();
CObjID SizeBoxEndMessage();

// The builders that the system controls' own builders derive from.
using CSystemControlBuilder = CPaneBuilder<CSystemControl, CPaneBuilder<CPane>>;

CViewBuilderBase* CSystemControlBuilderAnchor();
CViewBuilderBase* CSizeBoxBuilderAnchor();

}  // namespace Tarvo
