/*
 * Runs at most one in-place edit field over a scroll pane. BeginEdit builds a new field, fills it,
 * shows it and can make it the target. EndEdit hides and disables it without deleting it, so
 * deletion is left to the next BeginEdit and to Detach. No flag records a running edit: it is read
 * off the field, which must exist, be visible and be enabled. The overridden pane hooks let
 * CScrollPane do its work first and end the edit afterwards.
 */
#include "framework/controls/sheets/sheet.h"

#include <algorithm>

#include "framework/core/messaging/keyboard_message.h"
#include "framework/drawing/font.h"
#include "framework/layout/frame_readers.h"
#include "framework/views/view_readers.h"
#include "framework/windows/edit/edit_string.h"

namespace Tarvo {
namespace {

constexpr std::uint32_t kDefaultOptions = ViewOption::kContextClick;
constexpr std::uint32_t kForcedOn = ViewOption::kInvalidOnActivate;
constexpr std::uint32_t kForcedOff = ViewOption::kDrawParts;
constexpr std::uint32_t kDefaultBinding = Bind::kSizeable | Bind::kScrollable | Bind::kLimitLeft | Bind::kLimitTop;
// A field starts out hidden and disabled, so IsEditing stays false until BeginEdit has enabled and
// shown it.
constexpr std::uint32_t kFieldOptions = ViewOption::kInvisible | ViewOption::kDisabled;
constexpr std::uint32_t kFieldBinding = Bind::kLeft | Bind::kTop;
constexpr CRectL kFieldInsets{1, 1, 1, 1};

using SheetBuilder = CPaneBuilder<CSheet, CPaneBuilder<CScrollPane, CPaneBuilder<CPane>>>;

// Built on first use, so a caller from another file gets a finished builder whatever the order of
// static initialisation.
SheetBuilder& Builder() {
  static SheetBuilder builder("CSheet");
  return builder;
}

[[maybe_unused]] const bool kRegistered = (Builder(), true);
[[maybe_unused]] const CObjID kEditFieldIDAtLoad = CSheet::EditFieldID();

// Clears before it sets. The constructors with explicit options need this, while the layout
// constructor hands the same two masks to ReadViewOptions.
std::uint32_t SheetOptions(std::uint32_t options) { return (options & ~kForcedOff) | kForcedOn; }

// The rectangle grown by a pixel on every side, each edge no further out than the bounds.
CRectL FieldFrame(const CRectL& rect, const CRectL& bounds) {
  // With bounds {0, 0, 50, 100}, the rectangle {10, 10, 50, 30} becomes {9, 9, 50, 31}: the right
  // edge stops at the bounds, the other three move out.
  return {std::max(rect.left - 1, bounds.left), std::max(rect.top - 1, bounds.top),
          std::min(rect.right + 1, bounds.right), std::min(rect.bottom + 1, bounds.bottom)};
}

}  // namespace

CObjID CSheet::EditFieldID() {
  static const CObjID id("Tarvo/Sheet/EditField");
  return id;
}

CSheet::CSheet(CView* supervisor, CBuildContext& description)
    : CScrollPane(supervisor, description, ComputeViewFrame(description, supervisor),
                  ReadViewOptions(description, kDefaultOptions, kForcedOn, kForcedOff),
                  ReadViewBinding(description, kDefaultBinding, 0, 0), ReadViewBoundsWidth(description, 0),
                  ReadViewBoundsHeight(description, 0), ReadViewId(description, CObjID{})) {}

CSheet::CSheet(CView* supervisor, CBuildContext& description, const CRectL& frame, std::uint32_t options,
               std::uint32_t binding, CObjID id)
    : CScrollPane(supervisor, description, frame, SheetOptions(options), binding, 0, 0, id) {}

CSheet::CSheet(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id)
    : CScrollPane(supervisor, frame, SheetOptions(options), binding, 0, 0, id) {}

CSheet::~CSheet() {
  if (editField_ != nullptr) {
    editField_->Hide();
    editField_->Disable();
  }
  Detach();
}

CEditString* CSheet::GetEditField() const { return IsEditing() ? editField_ : nullptr; }

bool CSheet::IsEditing() const { return editField_ != nullptr && editField_->IsVisible() && editField_->IsEnabled(); }

CEditString* CSheet::BeginEdit(const CRectL& rect, const CFont& font, const CString& text, std::int32_t alignment,
                               bool activate) {
  // EndEdit is virtual and runs while the old field still exists, so an override can still reach
  // it.
  EndEdit();
  delete editField_;
  // Cleared before MakeEditField, which is virtual too, so that nothing called from there meets a
  // pointer to the deleted field.
  editField_ = nullptr;
  editField_ = MakeEditField(rect, font, alignment);
  // An override of MakeEditField may return null; then no edit runs and the old field is already
  // gone.
  if (editField_ == nullptr) return nullptr;
  editField_->Enable();
  editField_->SetText(text, true);
  editField_->Show();
  Update();
  if (activate) {
    editField_->BecomeTarget(false);
    editField_->SelectAll();
  }
  return editField_;
}

void CSheet::EndEdit() {
  if (editField_ == nullptr) return;
  editField_->Hide();
  editField_->Disable();
}

CEditString* CSheet::MakeEditField(const CRectL& rect, const CFont& font, std::int32_t alignment) {
  return new CEditString(this, FieldFrame(rect, GetBounds()), kFieldInsets, kFieldOptions, kFieldBinding, EditFieldID(),
                         kEdit_NoFrame, font, alignment, 0);
}

bool CSheet::HandleSheetKey(CKeyboardMessage& message) {
  if (editField_ == nullptr || !editField_->IsVisible() || !editField_->IsEnabled() || !editField_->IsViewActive()) {
    return false;
  }
  if (!message.IsEnter() || !editField_->IsOnDuty()) return false;
  // The target moves up while the field is still visible and enabled; EndEdit takes both away.
  editField_->HandTargetUp(false);
  EndEdit();
  return true;
}

void CSheet::EndEditIfAny() {
  // The test keeps an overridden EndEdit from being called by the hooks before a first field was
  // made. BeginEdit and Detach call it regardless.
  if (editField_ != nullptr) EndEdit();
}

void CSheet::AdjustBounds(const CRectL& frameDelta) {
  CScrollPane::AdjustBounds(frameDelta);
  // The field's frame was clipped to the bounds as they were when the edit began, so it does not
  // outlive a change of them.
  EndEditIfAny();
}

bool CSheet::DidScrollHook(std::int32_t dx, std::int32_t dy) {
  const bool repaint = CScrollPane::DidScrollHook(dx, dy);
  EndEditIfAny();
  return repaint;
}

void CSheet::DidDeactivate() {
  CScrollPane::DidDeactivate();
  EndEditIfAny();
}

void CSheet::Deactivated() {
  CScrollPane::Deactivated();
  EndEditIfAny();
}

// The target going down to the edit field is no loss: the edit goes on.
void CSheet::TargetLost() {
  CScrollPane::TargetLost();
  if (editField_ != nullptr && GetSubTarget() != editField_) EndEdit();
}

void CSheet::LeftDuty() {
  CScrollPane::LeftDuty();
  EndEditIfAny();
}

// The field goes before the base class detaches. Clearing the pointer lets Detach run again, as it
// does from the destructor, without a second delete.
void CSheet::Detach() {
  EndEdit();
  delete editField_;
  editField_ = nullptr;
  CScrollPane::Detach();
}

CViewBuilderBase* CSheetBuilderAnchor() { return &Builder(); }

}  // namespace Tarvo
