/*
 * Measures, draws and scrubs a text label, and passes its shortcut on to another pane. The layout
 * measures through MeasureLabel and the live pane through GetMinimumSize, which caches its result
 * until a setter clears it. Both strip the mnemonic marker when a hotkey id is set, as drawing
 * does. Targets are kept as ids and looked up on each use, so no pointer to another pane is held.
 * A drag runs from Click through the tracker hooks to the scrub methods, which share the last
 * horizontal position.
 */
#include "framework/controls/static_text.h"

#include <algorithm>
#include <memory>

#include "framework/core/messaging/message_kinds.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/layout/frame_readers.h"
#include "framework/layout/option_readers.h"
#include "framework/layout/vocabulary_readers.h"
#include "framework/look/draw_tools.h"
#include "framework/views/cursors.h"
#include "framework/views/measuring_port.h"
#include "framework/views/panes/frame_insert.h"
#include "framework/views/tracker.h"
#include "framework/views/update_area.h"
#include "framework/views/value_message.h"
#include "framework/views/view_flags.h"
#include "framework/views/view_readers.h"
#include "framework/views/view_tracker.h"

namespace Tarvo {
namespace {

constexpr std::int32_t kMeasureWrapWidth = 256;
constexpr std::int32_t kNarrowWrapLimit = 16;
constexpr std::int32_t kTextMargin = 1;

// The font is returned by value, so callers can recolour or keep it without touching the shared
// look font. Without a "text_font" attribute the draw tools must already exist, since their font
// is dereferenced.
CFont ReadTextFont(const CBuildContext& description) {
  std::int32_t kind = 0;
  if (FindIntAttribute(description, "text_font", kind)) return GetLookFont(kind);
  return *GetDrawTools()->GetFontUI();
}

// The parameter is a copy, so the caller's string keeps its unlocalized text.
CString Localized(CString text) {
  text.Localize();
  return text;
}

// The function-local static is built on the first call, so kRegistered and the anchor share one
// builder whichever asks first.
CStaticTextBuilder& StaticTextBuilder() {
  static CStaticTextBuilder builder("CStaticText");
  return builder;
}

[[maybe_unused]] const bool kRegistered = (StaticTextBuilder(), true);

}  // namespace

CPointL MeasureLabel(CSystemPort& port, const LabelMeasure& label, std::int32_t givenWidth) {
  CString text = label.text;
  std::uint32_t options = kTextPlain;
  if (label.hotkey) {
    text.StripMnemonic();
    options = kTextStrippedLabel;
  }
  const std::int32_t line = FontLineHeight(&port, label.font);
  if (!CBuildContext::IsGiven(givenWidth)) {
    if (!label.wrap) return {port.TextWidth(text, label.font, options), line};
    CPointL size;
    port.TextSize(size, text, label.font, kMeasureWrapWidth, options | kTextWrap);
    // The line height is the floor, so an empty text still gets the height of one line.
    return {size.x, std::max(size.y, line)};
  }
  CFontMetrics metrics;
  port.GetFontMetrics(label.font, metrics);
  // A width with no room for two of the widest characters is not wrapped, which would give a tall
  // column of fragments. With a maximum advance of 10 the limit is 2 * 10 + 2 = 22: a width of 22
  // gets one line, and 23 wraps at 21. The 2 taken off are the one-pixel margins Draw leaves left
  // and right.
  if (!label.wrap || 2 * metrics.maxAdvance + 2 >= givenWidth) return {givenWidth, line};
  CPointL size;
  port.TextSize(size, text, label.font, givenWidth - 2, options | kTextWrap);
  return {givenWidth, std::max(size.y, line)};
}

CStaticText::CStaticText(CView* supervisor, CBuildContext& description)
    : CPane(supervisor, description, ComputeViewFrame(description, supervisor),
            ReadViewOptions(description, 0, ViewOption::kInvalidOnActivate, 0), ReadViewBinding(description, 0, 0, 0),
            ReadViewBoundsWidth(description, 0), ReadViewBoundsHeight(description, 0),
            ReadViewId(description, CObjID{})),
      text_(Localized(ReadText(description, CString()))),
      font_(ReadTextFont(description)),
      alignX_(ReadTextAlignX(description, kAlign_Default)),
      alignY_(ReadTextAlignY(description, kAlign_Default)),
      trim_(ReadTextTrim(description, kTrim_None)),
      hotkeyID_(ReadObjIDAttribute(description, "hotkey_id", 0)),
      scrubID_(ReadObjIDAttribute(description, "scrub_id", 0)) {
  const std::uint32_t staticOptions = ReadStaticOptions(description, 0);
  wrap_ = (staticOptions & kStatic_Wrap) != 0;
  groupTitle_ = (staticOptions & kStatic_GroupTitle) != 0;
}

// This form leaves trimming off and names no hotkey or scrub target; the setters supply them
// afterwards.
CStaticText::CStaticText(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding,
                         CObjID id, const CString& text, const CFont& font, std::int32_t alignX, std::int32_t alignY,
                         bool wrap, bool groupTitle)
    : CPane(supervisor, frame, options | ViewOption::kInvalidOnActivate, binding, id),
      text_(Localized(text)),
      font_(font),
      alignX_(alignX),
      alignY_(alignY),
      wrap_(wrap),
      groupTitle_(groupTitle) {}

CStaticText::~CStaticText() { Detach(); }

void CStaticText::SetText(const CString& text) {
  text_ = Localized(text);
  // The mnemonic is looked for in the localized text, so localizing must come first. When there is
  // one, the label takes its own id as hotkey id, replacing any earlier one, and HandleShortcut
  // then goes to the next sibling.
  if (text_.GetMnemonic() != 0 && GetSupervisor() != nullptr) hotkeyID_ = GetID();
  ClearMeasured();
  InvalidateVisible();
}

void CStaticText::SetFont(const CFont& font) {
  font_ = font;
  ClearMeasured();
  InvalidateVisible();
}

void CStaticText::SetAlignX(std::int32_t align) {
  if (align == alignX_) return;
  alignX_ = align;
  ClearMeasured();
  InvalidateVisible();
}

void CStaticText::SetAlignY(std::int32_t align) {
  if (align == alignY_) return;
  alignY_ = align;
  ClearMeasured();
  InvalidateVisible();
}

void CStaticText::SetTrim(std::int32_t trim) {
  if (trim == trim_) return;
  trim_ = trim;
  // The cached size stays valid because GetMinimumSize measures the whole text whatever the trim.
  InvalidateVisible();
}

void CStaticText::SetHotkeyID(CObjID id) {
  hotkeyID_ = id;
  // Having a hotkey decides whether the marker is stripped, so the text may change its width with
  // the id.
  ClearMeasured();
  SetRegistered(0);
  InvalidateVisible();
}

void CStaticText::SetScrubID(CObjID id) {
  scrubID_ = id;
  InvalidateVisible();
}

void CStaticText::SetWrap(bool wrap) {
  wrap_ = wrap;
  ClearMeasured();
  InvalidateVisible();
}

void CStaticText::SetGroupTitle(bool groupTitle) {
  groupTitle_ = groupTitle;
  InvalidateVisible();
}

// The search widens from the label's own subviews to those of its supervisor, and the first pane
// found wins. A view with the id that is not a CPane counts as not found.
CPane* CStaticText::GetHotkeyTarget() const {
  CView* supervisor = GetSupervisor();
  if (hotkeyID_ == CObjID{} || supervisor == nullptr) return nullptr;
  if (auto* own = dynamic_cast<CPane*>(FindSubView(hotkeyID_, true))) return own;
  if (auto* sibling = dynamic_cast<CPane*>(supervisor->FindSubView(hotkeyID_, true))) return sibling;
  // A label inside the pane it names, as an edit slider's label is.
  return supervisor->GetID() == hotkeyID_ ? dynamic_cast<CPane*>(supervisor) : nullptr;
}

CPane* CStaticText::GetScrubTarget() const {
  if (scrubID_ == CObjID{} || GetSupervisor() == nullptr) return nullptr;
  if (auto* own = dynamic_cast<CPane*>(FindSubView(scrubID_, true))) return own;
  // Unlike the hotkey search, this one climbs through all the ancestors, so the pane may sit
  // anywhere in the hierarchy and a match under a nearer ancestor wins over one further out.
  for (CView* at = GetSupervisor(); at != nullptr; at = at->GetSupervisor()) {
    if (auto* found = dynamic_cast<CPane*>(at->FindSubView(scrubID_, true))) return found;
  }
  return nullptr;
}

bool CStaticText::CanScrub() const {
  const CPane* target = GetScrubTarget();
  return target != nullptr && target->IsVisible() && target->IsViewActive() && target->IsEnabled() &&
         target->CanScrub();
}

// The options are overwritten, not added to, so a caller must set its own flags after this call,
// as Draw does.
CString CStaticText::DisplayText(std::uint32_t& options) const {
  CString text = text_;
  options = kTextPlain;
  if (hotkeyID_ != CObjID{}) {
    text.StripMnemonic();
    options = kTextStrippedLabel;
  }
  return text;
}

CPointL CStaticText::GetMinimumSize() const {
  if (measured_) return measuredSize_;
  CMeasuringPort measuring(this);
  // Without a window the empty size is returned but not cached, so a later call measures again.
  if (!measuring.IsWindow()) return {};
  CSystemPort& port = measuring.Get();
  std::uint32_t options = 0;
  const CString text = DisplayText(options);
  const std::int32_t line = FontLineHeight(&port, font_);
  const std::int32_t available = GetImageRect().Width() - 2;
  if (wrap_) {
    // A pane that has hardly any width yet would wrap to a useless column, so up to 16 available
    // pixels the default wrap width is used. An image 18 wide leaves 16 and wraps at 256; one 100
    // wide wraps at 98.
    const std::int32_t width = available > kNarrowWrapLimit ? available : kMeasureWrapWidth;
    CPointL size;
    port.TextSize(size, text, font_, width, options | kTextWrap);
    measuredSize_ = {size.x + 2, std::max(size.y, line)};
  } else {
    measuredSize_ = {port.TextWidth(text, font_, options) + 4, line};
  }
  measured_ = true;
  return measuredSize_;
}

void CStaticText::Draw(const CUpdateArea& area) {
  DrawBehind(area);
  CSystemPort* port = area.GetPort();
  if (port == nullptr) return;
  const CRectL image = GetImageRect();
  const CRectL rect{image.left + kTextMargin, image.top, image.right - kTextMargin, image.bottom};
  std::uint32_t options = 0;
  CString text = DisplayText(options);
  options |= kTextWindowOption;
  CFont font = font_;
  // A pane with a pen lets the port's pen colour the text; otherwise the theme colour goes into a
  // local copy of the font, and font_ stays as it was set.
  if (HasPen(IsOwnEnabled())) {
    port->SetPen(GetPen(), true);
    options |= kTextPenColor;
  } else {
    CDrawTools& tools = *GetDrawTools();
    const bool live = IsViewActive() && IsEnabled();
    // A label on a frame's line, as a group box's title is, takes the title colour.
    const bool titleLike = groupTitle_ || dynamic_cast<const CFrameInsert*>(GetSupervisor()) != nullptr;
    const std::uint32_t colour = !live ? *tools.GetColor10() : titleLike ? *tools.GetColor29() : *tools.GetColor08();
    // The mask keeps the low 24 bits, so 0xFF336699 becomes 0x336699.
    font.SetColour(colour & 0xFFFFFF);
  }
  port->SetClip(area.Region());
  // Wrapped text returns here, so neither the trim nor the vertical alignment affects it.
  if (wrap_) {
    port->DrawTextBox(text, rect, font, alignX_, options | kTextWrap);
    return;
  }
  // Shortening works on the local copy; text_ keeps the full string for a later draw at another
  // width.
  if (trim_ != kTrim_None) port->TruncateText(text, font, rect.Width(), trim_, options);
  port->DrawTextInRect(text, rect, font, alignX_, alignY_, options);
}

bool CStaticText::HandleShortcut(const CKeyboardMessage& message) {
  CPane* target = GetHotkeyTarget();
  if (target == nullptr) return false;
  if (target != this) return target->HandleShortcut(message);
  // The supervisor cannot be null here, because GetHotkeyTarget finds no target without one. A
  // label that is the last child has no sibling to activate: index 4 of 5 children gives 5, and
  // the shortcut is declined.
  CView* supervisor = GetSupervisor();
  const std::uint32_t next = supervisor->IndexOfChild(this) + 1;
  if (next >= supervisor->CountChildren()) return false;
  return supervisor->GetChild(next)->HandleShortcut(message);
}

bool CStaticText::BeginScrub(const CPointD& mouse) {
  if (!IsViewActive() || !IsEnabled() || !CanScrub()) return false;
  lastScrubX_ = mouse.x;
  GetScrubTarget()->Scrub(mouse, kPhaseTrackBegin, 0);
  return true;
}

// Each step sends the distance since the previous one, not since the start: from 10 to 13 sends 3,
// and a purely vertical move after that sends nothing unless forced. The position is stored even
// without a target, so one that turns up later gets no accumulated jump.
void CStaticText::ContinueScrub(const CPointD& mouse, bool force) {
  CPane* target = GetScrubTarget();
  const double delta = mouse.x - lastScrubX_;
  lastScrubX_ = mouse.x;
  if (target != nullptr && (delta != 0 || force)) target->Scrub(mouse, kPhaseTrackChange, delta);
}

void CStaticText::IdleScrub() {
  CPane* target = GetScrubTarget();
  if (target == nullptr) return;
  CValueMessage message(this, GetID(), kPhaseTrackerValue);
  target->PassValue(message);
}

void CStaticText::EndScrub(const CPointD& mouse) {
  if (CPane* target = GetScrubTarget()) target->Scrub(mouse, kPhaseTrackEnd, 0);
}

void CStaticText::AdjustCursor(const CMouseEvent& event) {
  if (IsViewActive() && IsEnabled() && CanScrub()) {
    IconCursor26066()->Set();
    return;
  }
  CPane::AdjustCursor(event);
}

void CStaticText::Click(const CMouseClick& click) {
  if (!IsViewActive() || !IsEnabled() || !CanScrub()) return;
  // Idle calls are requested only when the track flag is set; without them IdleScrub is not driven
  // by the tracker.
  const std::uint32_t options = GetTrackFlag() ? CTracker::kIdleCalls : 0;
  // The click is captured by value, so the factory does not depend on the reference passed to
  // Click.
  StartTracking([this, click, options]() -> std::shared_ptr<CNonPollingTracker> {
    auto tracker = std::make_shared<CViewTracker>(*this, options, nullptr, 0);
    tracker->SetClick(click);
    return tracker;
  });
}

bool CStaticText::BeginTracking(CViewTracker& tracker) { return BeginScrub(tracker.GetClick().where); }

bool CStaticText::TrackMouseMoved(CViewTracker& tracker, bool, bool modifiersChanged) {
  // A modifier change forces a step, so the target hears of it with a delta of 0 even while the
  // mouse rests.
  ContinueScrub(tracker.GetCurrent().where, modifiersChanged);
  return true;
}

bool CStaticText::TrackIdle(CViewTracker&, CSystemTime) {
  IdleScrub();
  return true;
}

// The cancelled flag is not used: a cancelled drag sends the target the same end phase as a
// finished one.
void CStaticText::EndTracking(CViewTracker& tracker, bool) { EndScrub(tracker.GetCurrent().where); }

void CStaticTextBuilder::MeasureSpec(CView* parent, CBuildContext& context) {
  if (!CBuildContext::IsGiven(context.width) || !CBuildContext::IsGiven(context.height)) {
    const LabelMeasure label{Localized(ReadText(context, CString())), ReadTextFont(context),
                             (ReadStaticOptions(context, 0) & kStatic_Wrap) != 0,
                             ReadObjIDAttribute(context, "hotkey_id", 0) != 0};
    CMeasuringPort measuring(parent);
    const bool widthGiven = CBuildContext::IsGiven(context.width);
    const CPointL size = MeasureLabel(measuring.Get(), label, widthGiven ? context.width : CBuildContext::kNotGiven);
    // The extra 4 matches what GetMinimumSize adds to unwrapped text: a text 60 wide with a pad
    // width of 6 gives 60 + 6 + 4 = 70. A given width is left alone and only steers the wrapping
    // that decides the height.
    if (!widthGiven) context.width = size.x + ReadPadWidth(context, 0) + 4;
    if (!CBuildContext::IsGiven(context.height)) context.height = size.y + ReadPadHeight(context, 0);
  }
  CPaneBuilder<CStaticText, CPaneBuilder<CPane>>::MeasureSpec(parent, context);
}

CViewBuilderBase* CStaticTextBuilderAnchor() { return &StaticTextBuilder(); }

}  // namespace Tarvo
