#pragma once
// A text editor of the offscreen twin: the text, the selection and the undo stack in memory; the test types into it.

#include "os/screen/edit_history.h"
#include "os/screen/editor.h"

namespace Tarvo::os::screen {

class OffscreenScreen;

class OffscreenEditor final : public Editor {
 public:
  OffscreenEditor(OffscreenScreen& screen, EditorKind kind, EditorListener* listener);
  ~OffscreenEditor() override;

  EditorKind Kind() const override { return kind_; }
  void SetFrame(const Rect& frame) override { frame_ = frame; }
  Rect Frame() const override { return frame_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  void SetEditable(bool editable) override { editable_ = editable; }
  bool IsEditable() const override { return editable_; }
  void SetFont(const std::string& family, double pixelSize, bool bold) override;
  void SetTextColour(uint32_t rgb) override { textColour_ = rgb; }
  void SetSelectionColour(uint32_t rgb) override { selectionColour_ = rgb; }
  void SetAlignment(ParagraphAlignment alignment) override { alignment_ = alignment; }
  // Wrapped as the screen's text is measured, in the font given last.
  int32_t LineCount() const override;
  void SetText(const std::string& utf8) override;
  std::string Text() const override { return state_.text; }
  void SetSelection(int32_t start, int32_t end) override;
  std::pair<int32_t, int32_t> Selection() const override { return {state_.selectionStart, state_.selectionEnd}; }
  void Focus() override;
  bool HasFocus() const override;
  void Cut() override;
  void Copy() override;
  void Paste() override;
  void Clear() override { ReplaceSelection(""); }
  void SelectAll() override { SetSelection(0, -1); }
  void Undo() override;
  void Redo() override;
  bool CanUndo() const override { return history_.CanUndo(); }
  bool CanRedo() const override { return history_.CanRedo(); }

  // Types each character as a key press that the listener sees first; a line break ends a single-line edit.
  void Type(const std::string& utf8);
  // Takes the focus away, as a click elsewhere would; the listener may refuse.
  void Blur();
  const std::string& FontFamily() const { return fontFamily_; }
  uint32_t TextColour() const { return textColour_; }
  uint32_t SelectionColour() const { return selectionColour_; }
  ParagraphAlignment Alignment() const { return alignment_; }
  EditorListener* Listener() const { return listener_; }
  bool IsVisible() const { return visible_; }

 private:
  void ReplaceSelection(const std::string& utf8);
  void Restore(const EditState& state);

  OffscreenScreen& screen_;
  EditorKind kind_;
  EditorListener* listener_;
  Rect frame_;
  bool visible_ = true;
  bool editable_ = true;
  std::string fontFamily_;
  double fontSize_ = 0;
  bool fontBold_ = false;
  uint32_t textColour_ = 0;
  uint32_t selectionColour_ = 0;
  ParagraphAlignment alignment_ = ParagraphAlignment::kNatural;
  EditState state_;
  EditHistory history_;
};

}  // namespace Tarvo::os::screen
