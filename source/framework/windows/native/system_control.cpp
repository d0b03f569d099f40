/*
 * Ties a pane to a native view that it owns, and passes the pane's changes of frame, visibility,
 * enabling and title on to it. A derived class hands over the view with SetNativeView and then
 * calls AttachNativeView; before that, and again after Detach, the methods do without a view or
 * fall back to CPane. The pane itself is larger than the control by insets_, and GetFrame and
 * ComputeNativeFrame take that margin off again.
 */
#include "framework/windows/native/system_control.h"

#include <algorithm>

#include "framework/core/geometry/region.h"
#include "framework/layout/frame_readers.h"
#include "framework/layout/look_readers.h"
#include "framework/views/cursors.h"
#include "framework/views/update_area.h"
#include "framework/views/view_flags.h"
#include "framework/views/view_readers.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"
#include "os/screen/font.h"

namespace Tarvo {
namespace {

constexpr std::uint32_t kForcedOptions = ViewOption::kInvalidOnActivate;
constexpr std::uint32_t kForcedBinding = Bind::kPortCoordinates;

// With insets of 2 on each side, a control at (10, 10, 110, 30) gets a pane at (8, 8, 112, 32);
// Deflated turns it back.
CRectL Grown(const CRectL& frame, const CRectL& insets) {
  return {frame.left - insets.left, frame.top - insets.top, frame.right + insets.right, frame.bottom + insets.bottom};
}

// Taken off a rectangle; a right below the left becomes the left, a bottom above the top the top.
CRectL Deflated(const CRectL& rect, const CRectL& insets) {
  CRectL out{rect.left + insets.left, rect.top + insets.top, rect.right - insets.right, rect.bottom - insets.bottom};
  // A width from 0 to 10 with insets of 6 would run from 6 to 4; it ends as 6 to 6, empty but not
  // inverted.
  out.right = std::max(out.right, out.left);
  out.bottom = std::max(out.bottom, out.top);
  return out;
}

CSystemControlBuilder& SystemControlBuilder() {
  static CSystemControlBuilder builder("CSystemControl");
  return builder;
}

[[maybe_unused]] const bool kRegistered = (SystemControlBuilder(), true);

}  // namespace

CSystemControl::CSystemControl(CView* supervisor, CBuildContext& description, const CRectL& insets)
    : CPane(supervisor, description, Grown(ComputeViewFrame(description, supervisor), insets),
            ReadViewOptions(description, 0, kForcedOptions, 0), ReadViewBinding(description, 0, kForcedBinding, 0),
            ReadViewId(description, 0)),
      insets_(insets),
      font_(ReadControlFont(description)) {}

CSystemControl::CSystemControl(CView* supervisor, CBuildContext& description, const CRectL& controlFrame,
                               const CRectL& insets, std::uint32_t options, std::uint32_t binding, CObjID id,
                               const CFont& font)
    : CPane(supervisor, description, Grown(controlFrame, insets), options | kForcedOptions, binding | kForcedBinding,
            id),
      insets_(insets),
      font_(font) {}

CSystemControl::CSystemControl(CView* supervisor, const CRectL& controlFrame, const CRectL& insets,
                               std::uint32_t options, std::uint32_t binding, CObjID id, const CFont& font)
    : CPane(supervisor, Grown(controlFrame, insets), options | kForcedOptions, binding | kForcedBinding, id),
      insets_(insets),
      font_(font) {}

CSystemControl::~CSystemControl() { CSystemControl::Detach(); }

void CSystemControl::SetFont(const CFont& font) {
  font_ = font;
  if (IsVisible()) InvalidateOwn();
}

void CSystemControl::SetTitle(const CString& title) {
  if (native_ == nullptr) return;
  CString localized = title;
  localized.Localize();
  // Compares the localized text, since that is what title_ holds. While title_ is empty the test
  // is skipped, so the first title always reaches the view.
  if (!title_.IsEmpty() && localized.View() == title_.View()) return;
  title_ = localized;
  native_->SetCellTitle(localized.ToNative());
  if (IsVisible()) InvalidateOwn();
}

void CSystemControl::ClipToVisible(cairo_t* context) const {
  CRegion visible;
  GetVisibleRegion(visible);
  const CRectL image = GetImageRect();
  // From here on the region is measured from the pane's corner; taking insets_ off below moves the
  // origin to the control's corner. Only the bounds are used, so an L-shaped region clips to its
  // full box.
  visible.Offset(-image.left, -image.top);
  const CRectL box = visible.GetBounds();
  cairo_rectangle(context, box.left - insets_.left, box.top - insets_.top, box.Width(), box.Height());
  cairo_clip(context);
}

CRectL CSystemControl::GetFrame() const { return Deflated(CPane::GetFrame(), insets_); }

CRectD CSystemControl::ComputeNativeFrame() const {
  CRectL native;
  GetNativeInsets(native);
  // With insets_ of 2 and native insets of 3 on each side, an image from 0 to 104 gives a view
  // from 5 to 99.
  const CRectL frame = Deflated(Deflated(GetImageRect(), insets_), native);
  return {static_cast<double>(frame.left), static_cast<double>(frame.top), static_cast<double>(frame.right),
          static_cast<double>(frame.bottom)};
}

void CSystemControl::AdjustBounds(const CRectL& frameDelta) {
  CPane::AdjustBounds(frameDelta);
  if (native_ == nullptr) return;
  native_->SetFrame(ComputeNativeFrame());
  if (IsVisible()) {
    // A visible pane can still be scrolled out of sight; its view is then hidden until a later
    // call finds it in the visible part again.
    const bool shows = ImageIntersectsVisible();
    native_->SetHidden(!shows);
    if (shows) native_->SetNeedsDisplay();
  } else {
    native_->SetNeedsDisplay();
  }
}

void CSystemControl::DidShow() {
  CPane::DidShow();
  if (native_ == nullptr) return;
  // A zero change moves nothing, but it puts the view at its current place and shows it if some
  // part can be seen.
  AdjustBounds(CRectL{});
  if (!ImageIntersectsVisible()) native_->SetHidden(true);
}

void CSystemControl::DidHide() {
  if (native_ != nullptr) native_->SetHidden(true);
  CPane::DidHide();
}

// Enabling an inactive control leaves the native view disabled until the control is activated.
void CSystemControl::DidEnable() {
  CPane::DidEnable();
  if (native_ == nullptr) return;
  native_->SetHidden(!IsVisible());
  native_->SetEnabled(IsViewActive());
}

void CSystemControl::DidDisable() {
  if (native_ != nullptr) {
    native_->SetHidden(!IsVisible());
    native_->SetEnabled(false);
  }
  CPane::DidDisable();
}

void CSystemControl::DidActivate() {
  CPane::DidActivate();
  // A control that is activated while disabled keeps its view disabled; DidEnable makes the
  // matching test for activity, so the order of the two events does not matter.
  if (native_ != nullptr && IsEnabled()) native_->SetEnabled(true);
}

void CSystemControl::DidDeactivate() {
  if (native_ != nullptr) native_->SetEnabled(false);
  CPane::DidDeactivate();
}

void CSystemControl::InvalidateOwn() {
  if (native_ == nullptr) {
    CPane::InvalidateOwn();
    return;
  }
  native_->SetNeedsDisplay();
}

void CSystemControl::InvalidateOwnRegion(const CRegion& region) {
  if (native_ == nullptr) {
    CPane::InvalidateOwnRegion(region);
    return;
  }
  // The region is not used: the whole view is marked for redrawing, however small the part.
  native_->SetNeedsDisplay();
}

void CSystemControl::Draw(const CUpdateArea& area) {
  if (native_ == nullptr) {
    CPane::Draw(area);
    return;
  }
  const CWindow* window = GetWindow();
  // The view is made to display from here only on a legacy display and outside the window's own
  // drawing.
  if (IsLegacyDisplay() && window != nullptr && !window->IsDrawing()) native_->DisplayIgnoringOpacity();
}

void CSystemControl::OnBackingScaleChanged() {
  CPane::OnBackingScaleChanged();
  // The copy keeps SetFont, which takes a reference and assigns to font_, from being handed the
  // very field it overwrites.
  SetFont(CFont(font_));
}

void CSystemControl::AdjustCursor(const CMouseEvent& event) { CPane::AdjustCursor(event); }

// May run more than once, as the destructors of derived classes call their own versions: the reset
// leaves native_ null, and the next call goes straight to CPane.
void CSystemControl::Detach() {
  if (native_ != nullptr) {
    native_->RemoveFromSuperview();
    native_.reset();
  }
  CPane::Detach();
}

CString CSystemControl::GetNativeTitle() const {
  CString title;
  CopyNativeTitle(title);
  return title;
}

void CSystemControl::CopyNativeTitle(CString& out) const {
  // Cleared first, so the caller gets an empty string when there is no view or the view has no
  // title.
  out = CString();
  if (native_ != nullptr && native_->RespondsToTitle()) out.SetNative(native_->GetTitle());
}

// The small size is for fonts no larger than the system's small font.
void CSystemControl::AttachNativeView() {
  if (native_ == nullptr) return;
  CWindow* window = GetWindow();
  CocoaContentView* content = window != nullptr ? window->GetNSContentView() : nullptr;
  const double smallSize = os::screen::SystemFontSize(os::screen::SystemFont::kSmallSystem);
  native_->SetControlSize(smallSize >= font_.GetSize() ? ControlSize::kSmall : ControlSize::kRegular);
  native_->MakeOwnTarget();
  native_->SetFont(font_);
  native_->AddToSuperview(content);
  native_->SetHidden(!IsVisible());
}

void CSystemControl::SetNativeHidden(bool hidden) {
  if (native_ != nullptr) native_->SetHidden(hidden);
}

void CSystemControl::SetNativeEnabled(bool enabled) {
  if (native_ != nullptr) native_->SetEnabled(enabled);
}

CViewBuilderBase* CSystemControlBuilderAnchor() { return &SystemControlBuilder(); }

}  // namespace Tarvo
