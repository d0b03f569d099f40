/*
 * Simulates a native text editor without a display. Typing, cutting and pasting all go through
 * ReplaceSelection, which edits the text, records the change for undo and tells the listener.
 * Focus and the clipboard belong to the screen, so editors of one screen share them. Selections
 * count characters, not bytes, and are converted to byte offsets before the UTF-8 text is cut.
 */
#include "os/screen/offscreen/offscreen_editor.h"

#include <algorithm>

#include "os/screen/offscreen/offscreen_screen.h"

namespace Tarvo::os::screen {

namespace {

constexpr char16_t kReturn = 13;
constexpr uint16_t kReturnKeyCode = 36;

// The UTF-8 sequences of a text, one character each.
std::vector<std::string> Characters(const std::string& utf8) {
  std::vector<std::string> characters;
  for (size_t i = 0; i < utf8.size();) {
    // Continuation bytes have the form 10xxxxxx and stay with the byte before them, so C3 A9 is
    // one character. Starting at i + 1 makes the loop advance even on malformed text.
    size_t next = i + 1;
    while (next < utf8.size() && (static_cast<unsigned char>(utf8[next]) & 0xC0) == 0x80) ++next;
    characters.push_back(utf8.substr(i, next - i));
    i = next;
  }
  return characters;
}

NativeEvent KeyFor(const std::string& character, double time) {
  NativeEvent key;
  key.type = NativeEventType::kKeyDown;
  key.timestamp = time;
  // A newline is sent as the Return key, with its character and key code; other characters leave
  // the key code at its default.
  const char16_t unit = character == "\n" ? kReturn : static_cast<char16_t>(static_cast<unsigned char>(character[0]));
  key.character = unit;
  key.characterIgnoringModifiers = unit;
  if (character == "\n") key.keyCode = kReturnKeyCode;
  return key;
}

}  // namespace

OffscreenEditor::OffscreenEditor(OffscreenScreen& screen, EditorKind kind, EditorListener* listener)
    : screen_(screen), kind_(kind), listener_(listener) {}

// The screen is called here, so it must outlive its editors.
OffscreenEditor::~OffscreenEditor() { screen_.Forget(this); }

void OffscreenEditor::SetFont(const std::string& family, double pixelSize, bool bold) {
  fontFamily_ = family;
  fontSize_ = pixelSize;
  fontBold_ = bold;
}

int32_t OffscreenEditor::LineCount() const {
  if (kind_ != EditorKind::kMultiLine) return 1;
  const Font font = Font::FromFamily(fontFamily_, FontTraits{.bold = fontBold_}, fontSize_);
  // A frame without width still wraps at one pixel.
  return CountWrappedLines(font, state_.text, std::max(frame_.width, 1));
}

void OffscreenEditor::SetText(const std::string& utf8) {
  state_ = EditState{utf8, 0, 0};
  // Undo must not lead back into the replaced text. The listener is not told of text set this way.
  history_.Clear();
}

void OffscreenEditor::SetSelection(int32_t start, int32_t end) {
  const int32_t count = CharacterCount(state_.text);
  // A negative or too large end means the end of the text, and start is then held within 0 to end.
  // In "hello", 2 and -1 select 2 to 5, while 4 and 2 give an empty selection at 2.
  if (end < 0 || end > count) end = count;
  start = std::clamp(start, 0, end);
  state_.selectionStart = start;
  state_.selectionEnd = end;
}

void OffscreenEditor::Focus() { screen_.MoveFocusTo(this); }

bool OffscreenEditor::HasFocus() const { return screen_.FocusedEditor() == this; }

void OffscreenEditor::Cut() {
  // Copy refuses a secure editor too; without this test the text would be deleted without reaching
  // the clipboard.
  if (kind_ == EditorKind::kSecure) return;
  Copy();
  ReplaceSelection("");
}

void OffscreenEditor::Copy() {
  if (kind_ == EditorKind::kSecure || state_.selectionStart == state_.selectionEnd) return;
  const size_t from = ByteOffsetOf(state_.text, state_.selectionStart);
  const size_t to = ByteOffsetOf(state_.text, state_.selectionEnd);
  screen_.SetClipboardText(state_.text.substr(from, to - from));
}

void OffscreenEditor::Paste() {
  std::optional<std::string> text = screen_.ClipboardText();
  if (!text) return;
  if (kind_ != EditorKind::kMultiLine) std::replace(text->begin(), text->end(), '\n', ' ');
  ReplaceSelection(*text);
}

void OffscreenEditor::Undo() {
  if (!editable_) return;
  if (std::optional<EditState> previous = history_.Undo(state_)) Restore(*previous);
}

void OffscreenEditor::Redo() {
  if (!editable_) return;
  if (std::optional<EditState> next = history_.Redo(state_)) Restore(*next);
}

void OffscreenEditor::Type(const std::string& utf8) {
  for (const std::string& character : Characters(utf8)) {
    const NativeEvent key = KeyFor(character, screen_.Now());
    // The listener sees each key first, and one it takes adds no text.
    if (listener_ != nullptr && listener_->KeyPressed(key)) continue;
    if (character == "\n" && kind_ != EditorKind::kMultiLine) {
      Blur();
      continue;
    }
    ReplaceSelection(character);
  }
}

void OffscreenEditor::Blur() {
  if (HasFocus()) screen_.MoveFocusTo(nullptr);
}

void OffscreenEditor::ReplaceSelection(const std::string& utf8) {
  if (!editable_) return;
  // Kept for the history and for the comparison below, so it must be taken before the edit.
  const EditState before = state_;
  const size_t from = ByteOffsetOf(state_.text, state_.selectionStart);
  const size_t to = ByteOffsetOf(state_.text, state_.selectionEnd);
  state_.text.replace(from, to - from, utf8);
  // The caret lands after the new text: replacing 1 to 3 of "hello" with "XY" gives "hXYlo" and a
  // caret at 3.
  state_.selectionStart += CharacterCount(utf8);
  state_.selectionEnd = state_.selectionStart;
  // Replacing text with the same text still collapses the selection, but makes no undo step and no
  // notification.
  if (state_.text == before.text) return;
  history_.Record(before, state_);
  if (listener_ != nullptr) listener_->TextChanged();
}

// Sets the state directly, not through ReplaceSelection, so that an undo or redo is not recorded
// as a new edit.
void OffscreenEditor::Restore(const EditState& state) {
  state_ = state;
  if (listener_ != nullptr) listener_->TextChanged();
}

}  // namespace Tarvo::os::screen
