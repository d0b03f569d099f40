#pragma once
// The undo stack of a text editor (the toolkit keeps none): snapshots of text and selection. Typing that extends
// the last change coalesces into one step, as users expect from a text field.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "os/screen/library_shared.h"

namespace Tarvo::os::screen {

struct EditState {
  std::string text;  // UTF-8
  int32_t selectionStart = 0;
  int32_t selectionEnd = 0;
  friend bool operator==(const EditState&, const EditState&) = default;
};

class LV_SCREEN_SHARED EditHistory {
 public:
  // Called after each change by the user with the state before and after it.
  void Record(const EditState& before, const EditState& after);
  // The state to go back to, or none; `current` becomes the redo step.
  std::optional<EditState> Undo(const EditState& current);
  std::optional<EditState> Redo(const EditState& current);
  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  void Clear();

 private:
  std::vector<EditState> undo_;
  std::vector<EditState> redo_;
  std::optional<EditState> lastAfter_;  // the state the last typing step left, for coalescing
};

// Character counts and offsets in UTF-8 text.
LV_SCREEN_SHARED int32_t CharacterCount(const std::string& utf8);
LV_SCREEN_SHARED size_t ByteOffsetOf(const std::string& utf8, int32_t characters);

}  // namespace Tarvo::os::screen
