#pragma once
// A text editor of the GTK backend: an entry (single-line and secure) or a text view (multi-line, in a scrolled
// window without scroll bars) placed in the window's editor layer, with the toolkit's minimum sizes, padding,
// border and background taken away, and our own undo stack.

#include <gtk/gtk.h>

#include "os/screen/edit_history.h"
#include "os/screen/editor.h"

namespace Tarvo::os::screen {

class GtkScreenWindow;

class GtkEditor final : public Editor {
 public:
  GtkEditor(GtkScreenWindow& window, EditorKind kind, EditorListener* listener);
  ~GtkEditor() override;

  EditorKind Kind() const override { return kind_; }
  void SetFrame(const Rect& frame) override;
  Rect Frame() const override { return frame_; }
  void SetVisible(bool visible) override;
  void SetEditable(bool editable) override;
  bool IsEditable() const override;
  void SetFont(const std::string& family, double pixelSize, bool bold) override;
  void SetTextColour(uint32_t rgb) override;
  void SetSelectionColour(uint32_t rgb) override;
  void SetAlignment(ParagraphAlignment alignment) override;
  int32_t LineCount() const override;
  void SetText(const std::string& utf8) override;
  std::string Text() const override;
  void SetSelection(int32_t start, int32_t end) override;
  std::pair<int32_t, int32_t> Selection() const override;
  void Focus() override;
  bool HasFocus() const override;
  void Cut() override;
  void Copy() override;
  void Paste() override;
  void Clear() override;
  void SelectAll() override { SetSelection(0, -1); }
  void Undo() override;
  void Redo() override;
  bool CanUndo() const override { return history_.CanUndo(); }
  bool CanRedo() const override { return history_.CanRedo(); }

  // The backend's side.
  bool IsComposing() const { return composing_; }
  bool OfferKey(const NativeEvent& key);
  void Changed();
  void SetComposing(bool composing) { composing_ = composing; }
  bool FocusLeaving();
  void FocusArrived();

 private:
  EditState State() const;
  void Restore(const EditState& state);
  // The plain style with the font and the colour given so far.
  void Restyle();

  GtkScreenWindow& window_;
  EditorKind kind_;
  EditorListener* listener_;
  GtkWidget* widget_ = nullptr;
  // What the window's editor layer holds: the entry, or the scrolled window around the text view, which keeps the
  // view inside its frame whatever the length of its text.
  GtkWidget* outer_ = nullptr;
  GtkTextBuffer* buffer_ = nullptr;  // multi-line only
  GtkCssProvider* css_ = nullptr;
  std::string fontStyle_;
  // CSS colours given so far; empty until given.
  std::string textColour_;
  std::string selectionColour_;
  Rect frame_;
  EditState last_;
  EditHistory history_;
  bool programmatic_ = false;
  bool composing_ = false;
};

}  // namespace Tarvo::os::screen
