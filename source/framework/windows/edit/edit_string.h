// CEditString: the text-entry pane. It owns one native editor of the screen layer (a single-line field, a secure
// field or a multi-line text view), decides which keys the editor may have and which go to the framework's keyboard
// routing, turns editing into value and command messages, validates the text before editing may end, grows with its
// text and paints its own frame. Number fields and the combo box's field derive from it.
//
// Until the window has its platform window the text is kept here and the native editor is made on first need; a
// run without a display never makes one.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/geometry/rect.h"
#include "framework/core/messaging/flags.h"
#include "framework/core/process/timer.h"
#include "framework/core/text/string.h"
#include "framework/drawing/font.h"
#include "framework/layout/view_builder.h"
#include "framework/windows/native/system_control.h"
#include "os/native_event.h"

namespace Tarvo {

class CCommandMessage;
class CKeyboardMessage;
class CMenuMessage;
class CocoaEditorView;
struct CFontMetrics;

// Text options of layouts and constructors.
inline constexpr std::uint32_t kEdit_NoOptions = 0;
inline constexpr std::uint32_t kEdit_MultiLine = 0x1;
inline constexpr std::uint32_t kEdit_AutoGrow = 0x2;
inline constexpr std::uint32_t kEdit_NoFrame = 0x4;
inline constexpr std::uint32_t kEdit_ReadOnly = 0x8;
inline constexpr std::uint32_t kEdit_Password = 0x10;
inline constexpr std::uint32_t kEdit_CanScroll = 0x20;
inline constexpr std::uint32_t kEdit_ReturnIsEnter = 0x40;
inline constexpr std::uint32_t kEdit_IgnoreFKeys = 0x80;
inline constexpr std::uint32_t kEdit_NoRangeAlert = 0x100;
inline constexpr std::uint32_t kEdit_NoInvalidValueAlert = 0x200;

// The edit string's flag word.
namespace EditFlag {
inline constexpr std::uint32_t kEditing = 0x1;
inline constexpr std::uint32_t kMultiLine = 0x2;
inline constexpr std::uint32_t kAutoGrow = 0x4;
inline constexpr std::uint32_t kFramed = 0x8;
inline constexpr std::uint32_t kReadOnly = 0x10;
inline constexpr std::uint32_t kPassword = 0x20;
inline constexpr std::uint32_t kCanScroll = 0x40;
inline constexpr std::uint32_t kReturnIsEnter = 0x80;
inline constexpr std::uint32_t kIgnoreFunctionKeys = 0x100;
inline constexpr std::uint32_t kPassTab = 0x200;
inline constexpr std::uint32_t kPassEnter = 0x400;
inline constexpr std::uint32_t kPassReturn = 0x800;
inline constexpr std::uint32_t kPassCancel = 0x1000;
inline constexpr std::uint32_t kPassHorizontalArrows = 0x2000;
inline constexpr std::uint32_t kPassVerticalArrows = 0x4000;
inline constexpr std::uint32_t kUseKeyTest = 0x8000;
inline constexpr std::uint32_t kProgramChange = 0x10000;
inline constexpr std::uint32_t kCommitting = 0x20000;
inline constexpr std::uint32_t kResizing = 0x40000;
inline constexpr std::uint32_t kNoRangeAlert = 0x80000;
inline constexpr std::uint32_t kNoInvalidValueAlert = 0x100000;
}  // namespace EditFlag

class CEditString : public CSystemControl, public CTimer {
 public:
  // Answers whether editing may end; interactive is true only when the user can see an alert.
  using Validator = bool (*)(CEditString* edit, void* userData, bool interactive);

  static constexpr std::int32_t kEventNotHandled = -9874;

  CEditString(CView* supervisor, CBuildContext& description);
  CEditString(CView* supervisor, CBuildContext& description, const CRectL& frame, const CRectL& whiteSpace,
              std::uint32_t options, std::uint32_t binding, CObjID id, std::uint32_t textOptions, const CFont& font,
              std::int32_t alignment, std::int32_t maxCharacters);
  CEditString(CView* supervisor, const CRectL& frame, const CRectL& whiteSpace, std::uint32_t options,
              std::uint32_t binding, CObjID id, std::uint32_t textOptions, const CFont& font, std::int32_t alignment,
              std::int32_t maxCharacters);
  ~CEditString() override;

  // Sizes that number fields, edit sliders and combo boxes share.
  static CRectL GetCompactInsets() { return {1, 1, 1, 2}; }
  static CRectL GetDefaultInsets() { return {2, 2, 2, 2}; }
  static std::int32_t WidthPadding(std::int32_t margin) { return 4 * margin + 2; }
  static std::int32_t HeightForLines(const CFontMetrics& metrics, std::int32_t lines, std::int32_t margin);
  static std::int32_t PreferredWidth(const CBuildContext& description, const CView* view, const CFont& font,
                                     const CFontMetrics& metrics, const CRectL& frameInsets, const CRectL& whiteSpace);
  static std::int32_t PreferredHeight(const CBuildContext& description, const CFontMetrics& metrics,
                                      const CRectL& frameInsets, const CRectL& whiteSpace);

  // The view's window; the timer part has none.
  CWindow* GetWindow() const { return CView::GetWindow(); }
  CFlags<std::uint32_t> GetEditFlags() const { return flags_; }
  bool IsMultiLine() const { return flags_.Has(EditFlag::kMultiLine); }
  bool IsReadOnly() const { return flags_.Has(EditFlag::kReadOnly); }
  const CRectL& GetWhiteSpace() const { return whiteSpace_; }
  const CRectL& GetDeclaredWhiteSpace() const { return declaredWhiteSpace_; }
  std::int32_t GetAlignment() const { return alignment_; }
  std::int32_t GetMaxCharacters() const { return maxCharacters_; }
  const CFont& GetTextFont() const { return textFont_; }
  CocoaEditorView* GetEditorView() const { return native_.get(); }

  virtual bool IsEditing() const { return flags_.Has(EditFlag::kEditing); }
  virtual void SetFocus(bool on);
  virtual CString GetText() const;
  virtual void SetText(const CString& text, bool localize);
  virtual std::uint32_t GetTextLength() const { return GetText().GetLength(); }
  virtual bool HasRoomForCharacter() const;
  virtual bool HasSelection() const;
  virtual void GetSelection(std::int32_t& start, std::int32_t& end) const;
  virtual void SetSelection(std::int32_t start, std::int32_t end);
  virtual void SelectAll() { SetSelection(0, 0x7fffffff); }
  virtual void MakeFirstResponder();
  void DidFocus() override { SelectAll(); }
  virtual bool IsAutoGrow() const { return flags_.Has(EditFlag::kAutoGrow); }
  virtual void SetAutoGrow(bool on);
  virtual void SetGrowLimits(std::int32_t anchor, std::int32_t minWidth, std::int32_t maxWidth, std::int32_t minLines,
                             std::int32_t maxLines);
  virtual void SetValidator(Validator validator, void* userData);
  virtual void ClearValidator() { SetValidator(nullptr, nullptr); }
  virtual void SetReturnIsEnter(bool on) { flags_.Set(EditFlag::kReturnIsEnter, on); }
  virtual void SetIgnoreFunctionKeys(bool on) { flags_.Set(EditFlag::kIgnoreFunctionKeys, on); }
  virtual void SetNoRangeAlert(bool on) { flags_.Set(EditFlag::kNoRangeAlert, on); }
  virtual void SetNoInvalidValueAlert(bool on) { flags_.Set(EditFlag::kNoInvalidValueAlert, on); }
  virtual void SetPassTab(bool on) { flags_.Set(EditFlag::kPassTab, on); }
  virtual void SetPassEnter(bool on) { flags_.Set(EditFlag::kPassEnter, on); }
  virtual void SetPassReturn(bool on) { flags_.Set(EditFlag::kPassReturn, on); }
  virtual void SetPassCancel(bool on) { flags_.Set(EditFlag::kPassCancel, on); }
  virtual void SetPassHorizontalArrows(bool on) { flags_.Set(EditFlag::kPassHorizontalArrows, on); }
  virtual void SetPassVerticalArrows(bool on) { flags_.Set(EditFlag::kPassVerticalArrows, on); }
  virtual void SetUseKeyTest(bool on) { flags_.Set(EditFlag::kUseKeyTest, on); }
  virtual void SetAlignment(std::int32_t alignment);
  virtual bool CanUndo() const { return !IsReadOnly(); }
  virtual bool CanPaste() const { return !IsReadOnly(); }
  virtual void Undo();
  virtual void Cut();
  virtual void Copy();
  virtual void Paste();
  virtual void Clear();
  // The Edit menu's enabling while editing.
  bool DoMenu(CMenuMessage& message) override;
  // The edit commands while editing.
  bool DoCommand(CCommandMessage& message) override;
  // Keys reach an edit string only through its native editor.
  bool HandleKeyboard(CKeyboardMessage&) override { return false; }
  bool DoKeyboard(CKeyboardMessage&) override { return false; }
  virtual std::int32_t HandleEvent(const os::NativeEvent& event);
  virtual bool GetColors(std::uint32_t& text, std::uint32_t& background, std::uint32_t& selection) const;
  virtual void DidBeginEditing();
  virtual void DidEndEditing();
  void TargetAcquired() override;
  void TargetLost() override;
  void OnTargetChanged() override {}
  virtual void TextChanged();
  // Validates the text and sends the committed notice; false keeps the field editing.
  virtual bool Commit();
  // A field whose validator refuses its text keeps the target.
  bool CanResignTarget(bool force) override;
  // Sends the field's command; true when a supervisor handled it.
  virtual bool SendCommand();
  virtual bool IsFrameworkKey(const CKeyboardMessage& message);
  // The per-key filter; every key is acceptable here.
  virtual bool IsKeyAcceptable(const CKeyboardMessage&) { return true; }
  virtual bool HandleEditKey(CKeyboardMessage& message, bool& passOn);
  virtual std::int32_t HandleKey(const os::NativeEvent& event);
  virtual std::int32_t HandleChar(const os::NativeEvent& event);
  // The native editor changed the text: grow, then the typing notice.
  virtual void NativeTextChanged();

  // Pane and view behaviour over the native editor.
  void AdjustBounds(const CRectL& frameDelta) override;
  void DidShow() override;
  void DidHide() override;
  void DidEnable() override;
  void DidDisable() override;
  void DidActivate() override;
  void DidDeactivate() override;
  void Draw(const CUpdateArea& area) override;
  CBrush GetBrush(CPointL* patternOrigin) const override;
  CPointL GetMinimumSize() const override;
  CPointL GetPreferredSize() const override;
  void AdjustCursor(const CMouseEvent& event) override;
  void Detach() override;
  // Only the text font changes; the control font stays, and a backing-scale change applies it again.
  void SetFont(const CFont& font) override;

  // The native editor's frame in window coordinates, as the geometry rule places it; empty without a window.
  CRectL GetNativeFrame() const;
  // Makes the native editor now when the window has its platform window; false when it cannot yet.
  bool EnsureNativeView();

 protected:
  void Fire(CSystemTime, CSystemTime) override {}
  // Runs the auto-grow rule after a change of text, focus or grow settings.
  void AutoGrow();
  void SendValue(std::int32_t value);
  void PassOn(CKeyboardMessage& message);
  void SetEditFlags(std::uint32_t bits, bool on) { flags_.Set(bits, on); }

 private:
  void Construct(std::uint32_t textOptions);
  void CreateSystemControl();
  void DestroySystemControl();
  void ApplyNativeState();
  void UpdateNativeVisibility();
  // The native editor writes its text in the field's text colour of the moment.
  void UpdateNativeColour();
  void ApplyNativeAlignment();
  bool IsInteractive() const;
  CPointL MeasureSize(const CString& text) const;

  CFlags<std::uint32_t> flags_;
  CRectL whiteSpace_;
  CRectL declaredWhiteSpace_;
  std::int32_t alignment_ = 0;
  std::int32_t maxCharacters_ = 0;
  std::int32_t growAnchor_ = 0;
  std::int32_t minGrowWidth_ = 3;
  std::int32_t maxGrowWidth_ = 128;
  std::int32_t minGrowLines_ = 1;
  std::int32_t maxGrowLines_ = 3;
  Validator validator_ = nullptr;
  void* validatorData_ = nullptr;
  CFont textFont_;
  CString pendingText_;
  std::unique_ptr<CocoaEditorView> native_;
  // The native editor already committed the text that the framework is about to end editing with.
  bool lastCommitRefused_ = false;
  bool skipNextCommit_ = false;

  friend class CocoaEditorView;
};

class CEditStringBuilder : public CPaneBuilder<CEditString, CSystemControlBuilder> {
 public:
  using CPaneBuilder<CEditString, CSystemControlBuilder>::CPaneBuilder;
  void MeasureSpec(CView* parent, CBuildContext& context) override;
};

CViewBuilderBase* GetEditStringBuilder();

}  // namespace Tarvo
