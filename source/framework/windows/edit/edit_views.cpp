#include "framework/windows/edit/edit_views.h"

#include <algorithm>

#include "abi/results.h"
#include "framework/core/errors/exception.h"
#include "framework/core/geometry/region.h"
#include "framework/core/services/reporter.h"
#include "framework/views/tip.h"
#include "framework/windows/edit/edit_string.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"
#include "framework/windows/window_input_hooks.h"
#include "os/event_loop.h"
#include "os/screen/screen.h"

namespace Tarvo {
namespace {

std::unique_ptr<os::screen::Editor> MakeEditor(CWindow* window, os::screen::EditorKind kind,
                                               os::screen::EditorListener* listener) {
  CocoaWindow* native = window != nullptr ? window->GetNSWindow() : nullptr;
  os::screen::Window* screen = native != nullptr ? native->GetScreenWindow() : nullptr;
  if (screen == nullptr) throw CSystemError(abi::kOutOfMemory);
  try {
    return os::screen::Get().MakeEditor(*screen, kind, listener);
  } catch (const os::screen::NoDisplay&) {
    throw CSystemError(abi::kOutOfMemory);
  }
}

os::screen::Rect ToScreenRect(const CRectL& rect) {
  return {rect.left, rect.top, std::max(0, rect.Width()), std::max(0, rect.Height())};
}

// What the native controls do first in every action and focus callback.
void ClosePopupsAndTip() {
  const WindowInputHooks& hooks = GetWindowInputHooks();
  if (hooks.closeAllPopups != nullptr) hooks.closeAllPopups(false);
  CTip::HideCurrent();
}

}  // namespace

CocoaEditorView::CocoaEditorView(CWindow* window, CEditString* edit, os::screen::EditorKind kind)
    : window_(window), edit_(edit), editor_(MakeEditor(window, kind, this)) {}

CocoaEditorView::~CocoaEditorView() = default;

// The clip rectangle is the visible part of the field, so that a field scrolled half out of its scroller shows
// only that part; the editor itself is clipped to it.
void CocoaEditorView::SetFrame(const CRectL& frame) {
  if (inFrame_) return;
  inFrame_ = true;
  clip_ = frame;
  if (edit_ != nullptr && edit_->IsVisible()) {
    CRegion visible;
    edit_->GetVisibleRegion(visible);
    edit_->LocalToContext(visible);
    clip_ = Intersect(frame, visible.GetBounds());
  }
  field_ = PlaceField(frame, clip_);
  editor_->SetFrame(ToScreenRect(Intersect(field_, clip_)));
  inFrame_ = false;
}

CRectL CocoaEditorView::PlaceField(const CRectL& given, const CRectL&) const { return given; }

void CocoaEditorView::SetHidden(bool hidden) {
  hidden_ = hidden;
  editor_->SetVisible(!hidden);
}

void CocoaEditorView::SetEnabled(bool enabled) {
  enabled_ = enabled;
  ApplyEditable();
}

void CocoaEditorView::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  ApplyEditable();
}

void CocoaEditorView::ApplyEditable() { editor_->SetEditable(enabled_ && !readOnly_); }

// A field that is not editing does not take keys: they go on to the window as if no field had the focus.
bool CocoaEditorView::KeyPressed(const os::NativeEvent& key) {
  if (edit_ == nullptr) return false;
  try {
    if (!edit_->IsEditing()) {
      os::NativeEvent forwarded = key;
      if (forwarded.window == 0 && window_ != nullptr && window_->GetNSWindow() != nullptr) {
        forwarded.window = window_->GetNSWindow()->GetScreenWindow()->Id();
      }
      os::EventLoop::Main().PostEvent(forwarded);
      return true;
    }
    return edit_->HandleEvent(key) != CEditString::kEventNotHandled;
  } catch (...) {
    ReportCurrentException();
    return true;
  }
}

void CocoaEditorView::TextChanged() {
  if (edit_ == nullptr) return;
  try {
    edit_->NativeTextChanged();
  } catch (...) {
    ReportCurrentException();
  }
}

// A field that cannot take the keyboard target refuses the focus, so that it shows no caret that typing cannot reach.
bool CocoaEditorView::FocusGained() {
  if (edit_ == nullptr) return true;
  try {
    return BecomeFirstResponder();
  } catch (...) {
    ReportCurrentException();
    return true;
  }
}

// Ending the edit commits; a refused commit keeps the focus. When the framework has already ended editing (the
// target moved on), its commit's answer holds.
bool CocoaEditorView::EndEditing() {
  if (edit_ == nullptr) return true;
  try {
    if (!edit_->IsEditing()) {
      if (edit_->lastCommitRefused_) return false;
    } else if (!edit_->Commit()) {
      edit_->lastCommitRefused_ = true;
      return false;
    } else {
      edit_->skipNextCommit_ = true;
    }
    ResignFirstResponder();
    return true;
  } catch (...) {
    ReportCurrentException();
    return true;
  }
}

bool CocoaEditorView::BecomeFirstResponder() {
  ClosePopupsAndTip();
  if (edit_ == nullptr || !edit_->IsViewActive()) return false;
  if (!edit_->BecomeTarget(false)) return false;
  if (window_ == nullptr || !window_->IsLegacyDisplay()) edit_->InvalidateVisible();
  return true;
}

CocoaEditString::CocoaEditString(CWindow* window, CEditString* edit)
    : CocoaEditorView(window, edit, os::screen::EditorKind::kSingleLine) {}

// A framed field keeps its text inside the white space, less the frame's own two pixels.
CRectL CocoaEditString::PlaceField(const CRectL& given, const CRectL&) const {
  const CEditString* edit = GetTarvoEdit();
  if (edit == nullptr || !edit->GetEditFlags().Has(EditFlag::kFramed)) return given;
  const CRectL& space = edit->GetWhiteSpace();
  const CRectL& declared = edit->GetDeclaredWhiteSpace();
  CRectL field = given;
  field.left += space.left - 1;
  field.top += space.top;
  field.right = field.left + given.Width() - (space.left + space.right - declared.left - declared.right);
  field.bottom = field.top + given.Height() - (space.top + space.bottom - declared.top - declared.bottom);
  return field;
}

CocoaSecureEditString::CocoaSecureEditString(CWindow* window, CEditString* edit)
    : CocoaEditorView(window, edit, os::screen::EditorKind::kSecure) {}

// The secure field does not ask whether its window is active.
bool CocoaSecureEditString::BecomeFirstResponder() {
  ClosePopupsAndTip();
  CEditString* edit = GetTarvoEdit();
  return edit != nullptr && edit->BecomeTarget(false);
}

CocoaTextView::CocoaTextView(CWindow* window, CEditString* edit)
    : CocoaEditorView(window, edit, os::screen::EditorKind::kMultiLine) {}

// A multi-line field that loses the focus drops its selection, leaving the caret where the selection began.
void CocoaTextView::ResignFirstResponder() {
  const std::int32_t start = GetEditor().Selection().first;
  GetEditor().SetSelection(start, start);
  if (CEditString* edit = GetTarvoEdit()) edit->InvalidateVisible();
}

}  // namespace Tarvo
