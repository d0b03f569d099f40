#pragma once
// A native text editor inside a window: single-line, secure (shows bullets) or multi-line. Keys reach the
// listener before the editor, except while an input method is composing. Selections count characters, not bytes.
// The program's own SetText() sends no change notice and clears the undo stack.

#include <cstdint>
#include <string>
#include <utility>

#include "os/native_event.h"
#include "os/screen/geometry.h"
#include "os/screen/text_layout.h"

namespace Tarvo::os::screen {

enum class EditorKind { kSingleLine, kSecure, kMultiLine };

class EditorListener {
 public:
  virtual ~EditorListener() = default;
  // A key for the editor; answering true keeps it from the editor.
  virtual bool KeyPressed(const NativeEvent& /*key*/) { return false; }
  // The user changed the text (typing, cut, paste, undo).
  virtual void TextChanged() {}
  // The editor took the focus; answering false refuses it, and the editor gives the focus up again.
  virtual bool FocusGained() { return true; }
  // The editor is about to lose the focus; answering false keeps the focus in it.
  virtual bool EndEditing() { return true; }
};

class Editor {
 public:
  virtual ~Editor() = default;

  virtual EditorKind Kind() const = 0;
  // In the content coordinates of the window; the editor clips to it.
  virtual void SetFrame(const Rect& frame) = 0;
  virtual Rect Frame() const = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetEditable(bool editable) = 0;
  virtual bool IsEditable() const = 0;
  // A font by family and absolute size in pixels; an unknown family gives the system font.
  virtual void SetFont(const std::string& family, double pixelSize, bool bold) = 0;
  // The colour of the text and the caret, as 0xRRGGBB; the field under the editor draws the background.
  virtual void SetTextColour(uint32_t rgb) = 0;
  // The colour under selected text, as 0xRRGGBB; the selected text keeps the text colour.
  virtual void SetSelectionColour(uint32_t rgb) = 0;
  // Where the text sits across the frame; a single line is never stretched, so justified is left there.
  virtual void SetAlignment(ParagraphAlignment alignment) = 0;
  // The lines of the text as the editor lays it out in its frame's width: a multi-line editor wraps at words, and
  // a line break at the very end starts a last, empty line; a single-line editor has one.
  virtual int32_t LineCount() const = 0;

  virtual void SetText(const std::string& utf8) = 0;
  virtual std::string Text() const = 0;
  // Characters from start to end; an end past the text (or negative) means the end of the text.
  virtual void SetSelection(int32_t start, int32_t end) = 0;
  virtual std::pair<int32_t, int32_t> Selection() const = 0;

  virtual void Focus() = 0;
  virtual bool HasFocus() const = 0;

  virtual void Cut() = 0;
  virtual void Copy() = 0;
  virtual void Paste() = 0;
  virtual void Clear() = 0;  // deletes the selection
  virtual void SelectAll() = 0;
  virtual void Undo() = 0;
  virtual void Redo() = 0;
  virtual bool CanUndo() const = 0;
  virtual bool CanRedo() const = 0;
};

}  // namespace Tarvo::os::screen
