// The label pane of every dialog: a line or a wrapped paragraph in a theme font and colour, shortened with an
// ellipsis when asked, sized from its text when the layout gives no size. A label may name a pane that its
// mnemonic activates and a pane whose value a drag on the label scrubs.
#pragma once

#include <cstdint>

#include "framework/core/geometry/point.h"
#include "framework/core/text/string.h"
#include "framework/drawing/font.h"
#include "framework/layout/view_builder.h"
#include "framework/views/pane.h"

namespace Tarvo {

class CSystemPort;

enum ETextAlign : std::int32_t {
  kAlign_Default = 0,
  kAlign_Left = 1,
  kAlign_Top = 1,
  kAlign_Center = 2,
  kAlign_Right = 3,
  kAlign_Bottom = 3,
  kAlign_Full = 4,
};

enum ETextTrim : std::int32_t { kTrim_None = 0, kTrim_Start = 1, kTrim_Middle = 2, kTrim_End = 3 };

inline constexpr std::uint32_t kStatic_Wrap = 0x1;
inline constexpr std::uint32_t kStatic_GroupTitle = 0x2;

class CStaticText : public CPane {
 public:
  CStaticText(CView* supervisor, CBuildContext& description);
  CStaticText(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
              const CString& text, const CFont& font, std::int32_t alignX, std::int32_t alignY, bool wrap,
              bool groupTitle);
  ~CStaticText() override;

  // Each asks for a redraw of the visible pane.
  virtual void SetText(const CString& text);
  virtual void SetFont(const CFont& font);
  virtual void SetAlignX(std::int32_t align);
  virtual void SetAlignY(std::int32_t align);
  virtual void SetTrim(std::int32_t trim);
  virtual void SetHotkeyID(CObjID id);
  virtual void SetScrubID(CObjID id);
  virtual void SetWrap(bool wrap);
  virtual void SetGroupTitle(bool groupTitle);
  virtual CPane* GetHotkeyTarget() const;
  virtual CPane* GetScrubTarget() const;
  bool CanScrub() const override;

  void Draw(const CUpdateArea& area) override;
  // The natural size, measured once in a window and kept until the text or its look changes.
  CPointL GetMinimumSize() const override;
  // The mnemonic: activates the hotkey target, or the next sibling when the label is its own target.
  bool HandleShortcut(const CKeyboardMessage& message) override;

  // The scrub cursor over a live label that can scrub.
  void AdjustCursor(const CMouseEvent& event) override;
  // On a live label that can scrub, a view tracker follows the drag.
  void Click(const CMouseClick& click) override;
  bool BeginTracking(CViewTracker& tracker) override;
  bool TrackMouseMoved(CViewTracker& tracker, bool moved, bool modifiersChanged) override;
  bool TrackIdle(CViewTracker& tracker, CSystemTime now) override;
  void EndTracking(CViewTracker& tracker, bool cancelled) override;

  // What a drag on a label that can scrub does; the tracker hooks call these. The begin, move and end forward to the
  // scrub target with phases 6, 7 and 8; a move is sent only when it moved horizontally or is forced. An idle step
  // passes the target a phase 9 value message from the label.
  virtual bool BeginScrub(const CPointD& mouse);
  virtual void ContinueScrub(const CPointD& mouse, bool force);
  virtual void IdleScrub();
  virtual void EndScrub(const CPointD& mouse);

  const CString& GetText() const { return text_; }
  std::int32_t GetTrim() const { return trim_; }
  CObjID GetHotkeyID() const { return hotkeyID_; }
  CObjID GetScrubID() const { return scrubID_; }
  bool IsWrap() const { return wrap_; }

 private:
  // The text as drawn and measured, and its options: the mnemonic marker goes when there is a hotkey.
  CString DisplayText(std::uint32_t& options) const;
  void ClearMeasured() { measured_ = false; }

  CString text_;
  CFont font_;
  std::int32_t alignX_ = kAlign_Default;
  std::int32_t alignY_ = kAlign_Default;
  std::int32_t trim_ = kTrim_None;
  CObjID hotkeyID_;
  CObjID scrubID_;
  bool wrap_ = false;
  bool groupTitle_ = false;
  mutable CPointL measuredSize_;
  mutable bool measured_ = false;
  double lastScrubX_ = 0;
};

// The size of a label's text as the layout measures it: "width" unset measures it whole (wrapped at 256), a given
// width wraps at that width less 2.
struct LabelMeasure {
  CString text;
  CFont font;
  bool wrap = false;
  bool hotkey = false;
};
CPointL MeasureLabel(CSystemPort& port, const LabelMeasure& label, std::int32_t givenWidth);

class CStaticTextBuilder : public CPaneBuilder<CStaticText, CPaneBuilder<CPane>> {
 public:
  using CPaneBuilder<CStaticText, CPaneBuilder<CPane>>::CPaneBuilder;
  void MeasureSpec(CView* parent, CBuildContext& context) override;
};

CViewBuilderBase* CStaticTextBuilderAnchor();

}  // namespace Tarvo
