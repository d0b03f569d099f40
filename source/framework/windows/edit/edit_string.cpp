#include "framework/windows/edit/edit_string.h"

#include <algorithm>
#include <array>

#include "framework/core/messaging/message_kinds.h"
#include "framework/core/process/process.h"
#include "framework/core/registry/identifiers.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/layout/frame_readers.h"
#include "framework/layout/look_readers.h"
#include "framework/layout/option_readers.h"
#include "framework/layout/vocabulary_readers.h"
#include "framework/views/value_message.h"
#include "framework/views/view_flags.h"
#include "framework/views/view_readers.h"
#include "framework/windows/edit/edit_views.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"

namespace Tarvo {
namespace {

constexpr std::uint32_t kForcedViewOptions = ViewOption::kInvalidOnActivate | ViewOption::kTabStop;
constexpr std::int32_t kFrameGrowth = 2;
constexpr std::int32_t kEditingBegan = 1;

struct OptionBit {
  std::uint32_t option;
  std::uint32_t flag;
};

constexpr std::array<OptionBit, 9> kOptionFlags = {{
    {kEdit_MultiLine, EditFlag::kMultiLine},
    {kEdit_AutoGrow, EditFlag::kAutoGrow},
    {kEdit_ReadOnly, EditFlag::kReadOnly},
    {kEdit_Password, EditFlag::kPassword},
    {kEdit_CanScroll, EditFlag::kCanScroll},
    {kEdit_ReturnIsEnter, EditFlag::kReturnIsEnter},
    {kEdit_IgnoreFKeys, EditFlag::kIgnoreFunctionKeys},
    {kEdit_NoRangeAlert, EditFlag::kNoRangeAlert},
    {kEdit_NoInvalidValueAlert, EditFlag::kNoInvalidValueAlert},
}};

std::uint32_t FlagsForOptions(std::uint32_t textOptions) {
  std::uint32_t flags = EditFlag::kPassTab | EditFlag::kPassCancel;
  for (const OptionBit& bit : kOptionFlags) {
    if (textOptions & bit.option) flags |= bit.flag;
  }
  if ((textOptions & kEdit_NoFrame) == 0) flags |= EditFlag::kFramed;
  return flags;
}

// Sets bits for the length of a scope and puts back what they were, also when a validator or receiver throws.
class FlagScope {
 public:
  FlagScope(CFlags<std::uint32_t>& flags, std::uint32_t bits) : flags_(flags), bits_(bits), before_(flags.Get()) {
    flags_.Set(bits);
  }
  ~FlagScope() { flags_.SetAll((flags_.Get() & ~bits_) | (before_ & bits_)); }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  CFlags<std::uint32_t>& flags_;
  std::uint32_t bits_;
  std::uint32_t before_;
};

bool IsApplicationActive() {
  const CProcess* process = GetProcess();
  return process == nullptr || process->IsApplicationActive();
}

}  // namespace

CEditString::CEditString(CView* supervisor, CBuildContext& description)
    : CSystemControl(supervisor, description, ComputeViewFrame(description, supervisor), CRectL{},
                     ReadViewOptions(description, 0, kForcedViewOptions, 0), ReadViewBinding(description, 0, 0, 0),
                     ReadViewId(description, CObjID{}), ReadTextFont(description)),
      CTimer(1.0, nullptr),
      whiteSpace_(ReadWhiteSpace(description, GetCompactInsets())),
      declaredWhiteSpace_(whiteSpace_),
      alignment_(ReadTextAlignX(description, 0)),
      maxCharacters_(ReadMaxCharacters(description, 0)),
      textFont_(GetControlFont()) {
  SetGrowLimits(ReadGrowAnchor(description, 0), ReadMinGrowWidth(description, 3), ReadMaxGrowWidth(description, 128),
                ReadMinGrowLines(description, 1), ReadMaxGrowLines(description, 3));
  Construct(ReadTextOptions(description, 0));
}

CEditString::CEditString(CView* supervisor, CBuildContext& description, const CRectL& frame, const CRectL& whiteSpace,
                         std::uint32_t options, std::uint32_t binding, CObjID id, std::uint32_t textOptions,
                         const CFont& font, std::int32_t alignment, std::int32_t maxCharacters)
    : CSystemControl(supervisor, description, frame, CRectL{}, options | kForcedViewOptions, binding, id, font),
      CTimer(1.0, nullptr),
      whiteSpace_(whiteSpace),
      declaredWhiteSpace_(whiteSpace),
      alignment_(alignment),
      maxCharacters_(maxCharacters),
      textFont_(font) {
  SetGrowLimits(ReadGrowAnchor(description, 0), ReadMinGrowWidth(description, 3), ReadMaxGrowWidth(description, 128),
                ReadMinGrowLines(description, 1), ReadMaxGrowLines(description, 3));
  Construct(textOptions);
}

CEditString::CEditString(CView* supervisor, const CRectL& frame, const CRectL& whiteSpace, std::uint32_t options,
                         std::uint32_t binding, CObjID id, std::uint32_t textOptions, const CFont& font,
                         std::int32_t alignment, std::int32_t maxCharacters)
    : CSystemControl(supervisor, frame, CRectL{}, options | kForcedViewOptions, binding, id, font),
      CTimer(1.0, nullptr),
      whiteSpace_(whiteSpace),
      declaredWhiteSpace_(whiteSpace),
      alignment_(alignment),
      maxCharacters_(maxCharacters),
      textFont_(font) {
  Construct(textOptions);
}

CEditString::~CEditString() { Detach(); }

void CEditString::Construct(std::uint32_t textOptions) {
  flags_.SetAll(FlagsForOptions(textOptions));
  if (flags_.Has(EditFlag::kFramed)) {
    whiteSpace_ = {whiteSpace_.left + kFrameGrowth, whiteSpace_.top + kFrameGrowth, whiteSpace_.right + kFrameGrowth,
                   whiteSpace_.bottom + kFrameGrowth};
  }
  EnsureNativeView();
}

bool CEditString::EnsureNativeView() {
  if (native_ != nullptr) return true;
  CWindow* window = GetWindow();
  if (window == nullptr || window->GetNSWindow() == nullptr || window->GetNSWindow()->GetScreenWindow() == nullptr) {
    return false;
  }
  CreateSystemControl();
  return true;
}

// A scrolling or multi-line field is the text view, since the screen layer's single-line editors hold one line.
void CEditString::CreateSystemControl() {
  CWindow* window = GetWindow();
  if (flags_.HasAny(EditFlag::kCanScroll | EditFlag::kMultiLine)) {
    native_ = std::make_unique<CocoaTextView>(window, this);
  } else if (flags_.Has(EditFlag::kPassword)) {
    native_ = std::make_unique<CocoaSecureEditString>(window, this);
  } else {
    native_ = std::make_unique<CocoaEditString>(window, this);
  }
  os::screen::Editor& editor = native_->GetEditor();
  const os::screen::Font& font = textFont_.GetNativeFont();
  editor.SetFont(font.GetFamily(), font.GetSize(), font.GetTraits().bold);
  UpdateNativeColour();
  ApplyNativeAlignment();
  native_->SetReadOnly(IsReadOnly());
  editor.SetText(std::string(pendingText_.View()));
  pendingText_.Clear();
  ApplyNativeState();
}

void CEditString::ApplyNativeState() {
  if (native_ == nullptr) return;
  native_->SetFrame(GetNativeFrame());
  native_->SetEnabled(IsViewActive() && IsEnabled());
  UpdateNativeVisibility();
}

void CEditString::UpdateNativeVisibility() {
  if (native_ != nullptr) native_->SetHidden(!(IsVisible() && ImageIntersectsVisible()));
}

void CEditString::DestroySystemControl() {
  Stop();
  if (native_ == nullptr) return;
  pendingText_ = GetText();
  native_->ForgetEdit();
  native_.reset();
}

void CEditString::Detach() {
  DestroySystemControl();
  CSystemControl::Detach();
}

CRectL CEditString::GetNativeFrame() const {
  CRectL frame = GetBounds();
  LocalToContext(frame);
  if (flags_.Has(EditFlag::kFramed)) {
    frame = {frame.left + kFrameGrowth, frame.top + kFrameGrowth, frame.right - kFrameGrowth,
             frame.bottom - kFrameGrowth};
    frame.right = std::max(frame.right, frame.left);
    frame.bottom = std::max(frame.bottom, frame.top);
  }
  return frame;
}

// Editing state.

void CEditString::SetFocus(bool on) {
  if (on && !IsEditing()) {
    flags_.Set(EditFlag::kEditing);
    lastCommitRefused_ = false;
    skipNextCommit_ = false;
    MakeFirstResponder();
    AutoGrow();
    Start();
    DidBeginEditing();
  } else if (!on && IsEditing()) {
    flags_.Clear(EditFlag::kEditing);
    Stop();
    SetText(GetText(), true);
    DidEndEditing();
  }
}

void CEditString::MakeFirstResponder() {
  if (EnsureNativeView() && !native_->IsFirstResponder()) native_->MakeFirstResponder();
}

void CEditString::DidBeginEditing() { SendValue(kEditingBegan); }

// A commit that the native editor already made for the same text is not made again.
void CEditString::DidEndEditing() {
  if (skipNextCommit_) {
    skipNextCommit_ = false;
    return;
  }
  lastCommitRefused_ = !Commit();
}

void CEditString::TargetAcquired() {
  if (!IsViewActive()) return;
  SetFocus(true);
  SelectAll();
}

void CEditString::TargetLost() {
  SetFocus(false);
  CMessenger::TargetLost();
  if (!IsLegacyDisplay()) InvalidateVisible();
}

// Text.

CString CEditString::GetText() const {
  if (native_ == nullptr) return pendingText_;
  CString text;
  text.SetNative(native_->GetEditor().Text());
  return text;
}

void CEditString::SetText(const CString& text, bool localize) {
  CString shown = text;
  if (localize) shown.Localize();
  if (shown == GetText()) return;
  {
    FlagScope program(flags_, EditFlag::kProgramChange | EditFlag::kCommitting);
    skipNextCommit_ = false;
    if (native_ != nullptr) {
      native_->GetEditor().SetText(std::string(shown.View()));
    } else {
      pendingText_ = shown;
    }
  }
  AutoGrow();
}

bool CEditString::HasRoomForCharacter() const {
  if (maxCharacters_ <= 0) return true;
  std::int32_t start = 0;
  std::int32_t end = 0;
  GetSelection(start, end);
  const std::int64_t length = GetTextLength();
  const std::int64_t selected = end - start;
  const std::int64_t kept = selected > length ? 0 : length - selected;
  return kept < maxCharacters_;
}

bool CEditString::HasSelection() const {
  std::int32_t start = 0;
  std::int32_t end = 0;
  GetSelection(start, end);
  return start != end;
}

void CEditString::GetSelection(std::int32_t& start, std::int32_t& end) const {
  start = end = 0;
  if (native_ == nullptr) return;
  const auto [from, to] = native_->GetEditor().Selection();
  start = from;
  end = to;
}

// An empty range puts the caret where it was asked for.
void CEditString::SetSelection(std::int32_t start, std::int32_t end) {
  if (native_ != nullptr) native_->GetEditor().SetSelection(start, end);
}

// Commit and notices.

bool CEditString::IsInteractive() const {
  return IsApplicationActive() && IsVisible() && IsEnabled() && IsViewActive();
}

bool CEditString::Commit() {
  if (flags_.Has(EditFlag::kCommitting)) return true;
  FlagScope committing(flags_, EditFlag::kProgramChange | EditFlag::kCommitting);
  if (validator_ != nullptr && !validator_(this, validatorData_, IsInteractive())) return false;
  SendValue(kPhaseFinished);
  return true;
}

// The validator is asked before the target moves on (Tab), so that a refused text keeps this field editing and
// the next one never begins; the commit itself follows when editing ends.
bool CEditString::CanResignTarget(bool force) {
  if (!force && IsEditing() && validator_ != nullptr && !flags_.Has(EditFlag::kCommitting)) {
    FlagScope committing(flags_, EditFlag::kProgramChange | EditFlag::kCommitting);
    if (!validator_(this, validatorData_, IsInteractive())) return false;
  }
  return CSystemControl::CanResignTarget(force);
}

void CEditString::TextChanged() {
  if (!flags_.Has(EditFlag::kProgramChange)) SendValue(kPhaseTyping);
}

void CEditString::NativeTextChanged() {
  skipNextCommit_ = false;
  AutoGrow();
  TextChanged();
}

bool CEditString::SendCommand() {
  if (GetID() == 0) return false;
  CCommandMessage message(this, GetID());
  return PassCommand(message);
}

void CEditString::SendValue(std::int32_t value) {
  if (GetID() == 0) return;
  CValueMessage message(this, GetID(), value);
  PassValue(message);
}

void CEditString::SetValidator(Validator validator, void* userData) {
  validator_ = validator;
  validatorData_ = userData;
}

void CEditString::SetAutoGrow(bool on) {
  flags_.Set(EditFlag::kAutoGrow, on);
  AutoGrow();
}

void CEditString::SetGrowLimits(std::int32_t anchor, std::int32_t minWidth, std::int32_t maxWidth,
                                std::int32_t minLines, std::int32_t maxLines) {
  growAnchor_ = anchor;
  minGrowWidth_ = std::max(minWidth, 3);
  maxGrowWidth_ = std::max(maxWidth, minGrowWidth_);
  minGrowLines_ = std::max(minLines, 1);
  maxGrowLines_ = std::max(maxLines, minGrowLines_);
  AutoGrow();
}

void CEditString::SetAlignment(std::int32_t alignment) {
  alignment_ = alignment;
  ApplyNativeAlignment();
}

// The layout's alignment constants (1 left, 2 centre, 3 right, 4 justified) in the screen's terms; any other value
// is the natural alignment.
void CEditString::ApplyNativeAlignment() {
  if (native_ == nullptr) return;
  using os::screen::ParagraphAlignment;
  constexpr ParagraphAlignment kAlignments[] = {ParagraphAlignment::kNatural, ParagraphAlignment::kLeft,
                                                ParagraphAlignment::kCentre, ParagraphAlignment::kRight,
                                                ParagraphAlignment::kJustified};
  const bool known = alignment_ >= 0 && alignment_ <= 4;
  native_->GetEditor().SetAlignment(known ? kAlignments[alignment_] : ParagraphAlignment::kNatural);
}

// Edit operations address the native editor; nothing without one.

void CEditString::Undo() {
  if (native_ != nullptr && CanUndo()) native_->GetEditor().Undo();
}

void CEditString::Cut() {
  if (native_ != nullptr && HasSelection() && !IsReadOnly()) native_->GetEditor().Cut();
}

void CEditString::Copy() {
  if (native_ != nullptr && HasSelection()) native_->GetEditor().Copy();
}

void CEditString::Paste() {
  if (native_ != nullptr && !IsReadOnly()) native_->GetEditor().Paste();
}

void CEditString::Clear() {
  if (native_ != nullptr && HasSelection() && !IsReadOnly()) native_->GetEditor().Clear();
}

}  // namespace Tarvo
