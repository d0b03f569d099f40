// The edit string's place and look: the native editor follows the pane's geometry, visibility, enabling and
// activation; the pane paints its frame, grows with its text and measures the sizes that layouts use.
#include <algorithm>
#include <memory>

#include "framework/drawing/brush.h"
#include "framework/drawing/pen.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/build_context.h"
#include "framework/layout/look_readers.h"
#include "framework/layout/option_readers.h"
#include "framework/layout/vocabulary_readers.h"
#include "framework/look/draw_tools.h"
#include "framework/views/measuring_port.h"
#include "framework/views/update_area.h"
#include "framework/windows/edit/edit_string.h"
#include "framework/windows/edit/edit_views.h"
#include "framework/windows/native/scroll_bar.h"
#include "framework/windows/window.h"

namespace Tarvo {
namespace {

constexpr std::uint32_t kColourBits = 0xFFFFFF;
constexpr std::int32_t kRingThickness = 3;
constexpr std::int32_t kFrameThickness = 2;

// Anchors of the grow rule.
constexpr std::int32_t kTopMiddle = 1;
constexpr std::int32_t kTopRight = 2;
constexpr std::int32_t kMiddleLeft = 3;
constexpr std::int32_t kCenter = 4;
constexpr std::int32_t kMiddleRight = 5;
constexpr std::int32_t kBottomLeft = 6;
constexpr std::int32_t kBottomMiddle = 7;
constexpr std::int32_t kBottomRight = 8;

// Moves a span into [low, high) when it passes an edge, then clamps each end into it.
void KeepInside(std::int32_t& from, std::int32_t& to, std::int32_t low, std::int32_t high) {
  if (to > high) {
    from -= to - high;
    to = high;
  }
  if (from < low) {
    to += low - from;
    from = low;
  }
  from = std::clamp(from, low, high);
  to = std::clamp(to, low, high);
}

std::int32_t CountLines(const CString& text) {
  const std::string_view view = text.View();
  return 1 + static_cast<std::int32_t>(std::count(view.begin(), view.end(), '\n'));
}

}  // namespace

std::int32_t CEditString::HeightForLines(const CFontMetrics& metrics, std::int32_t lines, std::int32_t margin) {
  return lines * metrics.LineHeight() + 2 * margin + 3;
}

std::int32_t CEditString::PreferredWidth(const CBuildContext& description, const CView* view, const CFont& font,
                                         const CFontMetrics& metrics, const CRectL& frameInsets,
                                         const CRectL& whiteSpace) {
  CMeasuringPort measuring(view);
  const std::int32_t zero = measuring.Get().TextWidth("0", font, kTextPlain);
  std::int32_t width = std::max(ReadTextWidth(description, 0), zero);
  const std::int32_t digits = ReadTextDigits(description, 0);
  if (digits > 0) width = std::max(width, digits * zero);
  const std::int32_t characters = ReadTextCharacters(description, 0);
  if (characters > 0) width = std::max(width, characters * metrics.maxAdvance);
  return width + frameInsets.left + frameInsets.right + whiteSpace.left + whiteSpace.right + 2;
}

std::int32_t CEditString::PreferredHeight(const CBuildContext& description, const CFontMetrics& metrics,
                                          const CRectL& frameInsets, const CRectL& whiteSpace) {
  return std::max(1, ReadTextLines(description, 1)) * metrics.LineHeight() + frameInsets.top + frameInsets.bottom +
         whiteSpace.top + whiteSpace.bottom;
}

// Geometry and state of the native editor.

void CEditString::AdjustBounds(const CRectL& frameDelta) {
  CSystemControl::AdjustBounds(frameDelta);
  if (native_ == nullptr) return;
  native_->SetFrame(GetNativeFrame());
  if (IsVisible()) native_->SetHidden(!ImageIntersectsVisible());
}

void CEditString::DidShow() {
  CSystemControl::DidShow();
  if (!EnsureNativeView()) return;
  AdjustBounds({});
  UpdateNativeVisibility();
}

void CEditString::DidHide() {
  if (native_ != nullptr) native_->SetHidden(true);
  CSystemControl::DidHide();
}

void CEditString::DidEnable() {
  CSystemControl::DidEnable();
  if (native_ != nullptr) {
    UpdateNativeVisibility();
    native_->SetEnabled(IsViewActive());
    UpdateNativeColour();
  }
  if (IsViewActive() && IsTarget()) SetFocus(true);
}

void CEditString::DidDisable() {
  SetFocus(false);
  if (native_ != nullptr) {
    UpdateNativeVisibility();
    native_->SetEnabled(false);
  }
  CSystemControl::DidDisable();
  UpdateNativeColour();
}

// The text view stays editable while its window is inactive.
void CEditString::DidActivate() {
  CSystemControl::DidActivate();
  if (native_ != nullptr && !flags_.HasAny(EditFlag::kCanScroll | EditFlag::kMultiLine)) {
    native_->SetEnabled(IsEnabled());
  }
  UpdateNativeColour();
  if (IsEnabled() && IsTarget()) SetFocus(true);
}

void CEditString::DidDeactivate() {
  SetFocus(false);
  if (native_ != nullptr && !flags_.HasAny(EditFlag::kCanScroll | EditFlag::kMultiLine)) native_->SetEnabled(false);
  CSystemControl::DidDeactivate();
  UpdateNativeColour();
}

void CEditString::SetFont(const CFont& font) {
  textFont_ = font;
  if (native_ != nullptr) {
    const os::screen::Font& native = font.GetNativeFont();
    native_->GetEditor().SetFont(native.GetFamily(), native.GetSize(), native.GetTraits().bold);
  }
  if (IsVisible()) InvalidateOwn();
}

// Look.

void CEditString::UpdateNativeColour() {
  if (native_ == nullptr) return;
  std::uint32_t text = 0;
  std::uint32_t background = 0;
  std::uint32_t selection = 0;
  GetColors(text, background, selection);
  native_->GetEditor().SetTextColour(text & kColourBits);
  native_->GetEditor().SetSelectionColour(selection & kColourBits);
}

bool CEditString::GetColors(std::uint32_t& text, std::uint32_t& background, std::uint32_t& selection) const {
  CDrawTools* tools = GetDrawTools();
  const bool live = IsViewActive() && IsOwnEnabled() && IsEnabled();
  text = *(live ? tools->GetColor29() : tools->GetColor10());
  background = *(live ? tools->GetColor42() : tools->GetColor46());
  selection = *tools->GetColor12();
  return true;
}

CBrush CEditString::GetBrush(CPointL*) const { return *GetDrawTools()->GetBrush05(); }

// The native editor draws only its text, so the pane fills the field with the background colour first; a framed
// field then gets its ring and one-pixel frame.
void CEditString::Draw(const CUpdateArea& area) {
  CSystemPort* port = area.GetPort();
  if (port == nullptr) return;
  CDrawTools* tools = GetDrawTools();
  const CRectL r = GetBounds();
  std::uint32_t text = 0;
  std::uint32_t background = 0;
  std::uint32_t selection = 0;
  GetColors(text, background, selection);
  if (!flags_.Has(EditFlag::kFramed)) {
    port->FillRect(r, CBrush(background & kColourBits, kCopyTransfer));
    return;
  }
  const std::int32_t t = std::min({kRingThickness, r.Width() / 2, r.Height() / 2});
  port->FillRect({r.left + t, r.top + t, r.right - t, r.bottom - t}, CBrush(background & kColourBits, kCopyTransfer));
  const bool live = IsOwnEnabled() && IsViewActive() && IsSupervisorEnabled();
  const CBrush ring(*(live ? tools->GetColor42() : tools->GetColor46()) & kColourBits, kCopyTransfer);
  port->FillRect({r.left, r.top, r.right, r.top + t}, ring);
  port->FillRect({r.left, r.bottom - t, r.right, r.bottom}, ring);
  port->FillRect({r.left, r.top + t, r.left + t, r.bottom - t}, ring);
  port->FillRect({r.right - t, r.top + t, r.right, r.bottom - t}, ring);
  const std::uint32_t* line = IsTarget() && IsEnabled() && IsViewActive() ? tools->GetColor11()
                              : IsViewActive() && IsEnabled()             ? tools->GetColor43()
                                                                          : tools->GetColor47();
  port->FrameRect(r, CPen(*line & kColourBits, 1, 1, kCopyTransfer));
}

void CEditString::AdjustCursor(const CMouseEvent& event) {
  if (!IsEnabled() || !IsViewActive()) CSystemControl::AdjustCursor(event);
}

CPointL CEditString::MeasureSize(const CString& text) const {
  if (GetWindow() == nullptr) return {0, 0};
  CMeasuringPort measuring(this);
  CFontMetrics metrics;
  measuring.Get().GetFontMetrics(textFont_, metrics);
  CPointL size{measuring.Get().TextWidth(text, textFont_, kTextPlain) + 4, metrics.LineHeight() + 3};
  if (flags_.Has(EditFlag::kFramed)) size = {size.x + 4, size.y + 2};
  return size;
}

CPointL CEditString::GetMinimumSize() const { return MeasureSize("00"); }
CPointL CEditString::GetPreferredSize() const { return MeasureSize(GetText()); }

// Growing with the text.

void CEditString::AutoGrow() {
  if (!flags_.Has(EditFlag::kAutoGrow) || flags_.Has(EditFlag::kResizing) || GetSupervisor() == nullptr) return;
  const std::uint32_t before = flags_.Get();
  flags_.Set(EditFlag::kResizing);
  CMeasuringPort measuring(this);
  const CString text = GetText();
  std::int32_t width = std::max(minGrowWidth_, 3);
  if (!text.IsEmpty()) {
    CString measured = text;
    measured.AppendChar(' ');
    width = measuring.Get().TextWidth(measured, textFont_, kTextPlain);
  }
  const std::int32_t lowest = std::max(minGrowWidth_, 3);
  width = whiteSpace_.left + whiteSpace_.right + std::clamp(width, lowest, std::max(maxGrowWidth_, lowest));
  if (IsMultiLine() && flags_.Has(EditFlag::kCanScroll)) width += CScrollBar::GetThickness() - 1;

  const CRectL within = GetSupervisor()->GetBounds();
  CRectL frame = GetFrame();
  if (frame.Width() != width) {
    const std::int32_t old = frame.Width();
    if (growAnchor_ == kTopMiddle || growAnchor_ == kCenter || growAnchor_ == kBottomMiddle) {
      frame.left += old / 2 - width / 2;
    } else if (growAnchor_ == kTopRight || growAnchor_ == kMiddleRight || growAnchor_ == kBottomRight) {
      frame.left = frame.right - width;
    }
    frame.right = frame.left + width;
    KeepInside(frame.left, frame.right, within.left, within.right);
    KeepInside(frame.top, frame.bottom, within.top, within.bottom);
    SetFrame(frame);
  }
  if (IsMultiLine()) {
    CFontMetrics metrics;
    measuring.Get().GetFontMetrics(textFont_, metrics);
    // The lines as the native editor wraps them at its width; the scrolling view counts one, and one more after
    // a final line break.
    std::int32_t lines = 1;
    if (flags_.Has(EditFlag::kCanScroll)) {
      if (text.EndsWith("\n", true)) lines = 2;
    } else if (native_ != nullptr) {
      lines = native_->GetEditor().LineCount();
    } else {
      lines = CountLines(text);
    }
    const std::int32_t height =
        whiteSpace_.top + whiteSpace_.bottom + metrics.LineHeight() * std::clamp(lines, minGrowLines_, maxGrowLines_);
    frame = GetFrame();
    if (frame.Height() != height) {
      const std::int32_t old = frame.Height();
      if (growAnchor_ >= kBottomLeft && growAnchor_ <= kBottomRight) {
        frame.top = frame.bottom - height;
      } else if (growAnchor_ >= kMiddleLeft && growAnchor_ <= kMiddleRight) {
        frame.top += old / 2 - height / 2;
      }
      frame.bottom = frame.top + height;
      KeepInside(frame.left, frame.right, within.left, within.right);
      KeepInside(frame.top, frame.bottom, within.top, within.bottom);
      SetFrame(frame);
    }
  }
  flags_.SetAll((flags_.Get() & ~EditFlag::kResizing) | (before & EditFlag::kResizing));
}

// The builder.

void CEditStringBuilder::MeasureSpec(CView* parent, CBuildContext& context) {
  if (!CBuildContext::IsGiven(context.width) || !CBuildContext::IsGiven(context.height)) {
    const bool framed = (ReadTextOptions(context, 0) & kEdit_NoFrame) == 0;
    const CRectL frameInsets = framed ? CEditString::GetDefaultInsets() : CRectL{};
    const std::int32_t thickness = framed ? kFrameThickness : 0;
    const CRectL whiteSpace = ReadWhiteSpace(context, CEditString::GetCompactInsets());
    const CFont font = ReadTextFont(context);
    CMeasuringPort measuring(parent);
    CFontMetrics metrics;
    measuring.Get().GetFontMetrics(font, metrics);
    if (!CBuildContext::IsGiven(context.width)) {
      context.width = CEditString::PreferredWidth(context, parent, font, metrics, frameInsets, whiteSpace) +
                      ReadPadWidth(context, 0);
    }
    if (!CBuildContext::IsGiven(context.height)) {
      context.height = std::max(1, ReadTextLines(context, 1)) * metrics.LineHeight() + 2 * thickness + whiteSpace.top +
                       whiteSpace.bottom + ReadPadHeight(context, 0);
    }
  }
  CPaneBuilder<CEditString, CSystemControlBuilder>::MeasureSpec(parent, context);
}

namespace {

CEditStringBuilder& EditStringBuilder() {
  static CEditStringBuilder builder("CEditString");
  return builder;
}

[[maybe_unused]] const bool kRegistered = (EditStringBuilder(), true);

}  // namespace

CViewBuilderBase* GetEditStringBuilder() { return &EditStringBuilder(); }

}  // namespace Tarvo
