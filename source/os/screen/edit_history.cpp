/*
 * Keeps undo and redo as two stacks of whole snapshots. Record pushes the state before a change
 * unless the change continues typing; Undo and Redo put the caller's current state on the opposite
 * stack and return the top of their own. Both also forget lastAfter_, so typing after them starts
 * a new step.
 */
#include "os/screen/edit_history.h"

#include <algorithm>

namespace Tarvo::os::screen {

namespace {

bool IsContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// One more character typed at the caret that the last step left.
bool ExtendsTyping(const EditState& previousAfter, const EditState& before, const EditState& after) {
  // A caret moved since the last step makes these differ, which ends the run of typing.
  if (!(previousAfter == before)) return false;
  if (before.selectionStart != before.selectionEnd) return false;
  return after.selectionStart == after.selectionEnd && after.selectionEnd == before.selectionEnd + 1 &&
         CharacterCount(after.text) == CharacterCount(before.text) + 1;
}

}  // namespace

void EditHistory::Record(const EditState& before, const EditState& after) {
  if (before.text == after.text) return;
  const bool coalesce = lastAfter_ && ExtendsTyping(*lastAfter_, before, after);
  // Typing "a", "b", "c" into an empty field pushes only the empty state, so one Undo removes all
  // three.
  if (!coalesce) undo_.push_back(before);
  redo_.clear();
  const bool typed =
      after.selectionStart == after.selectionEnd && CharacterCount(after.text) == CharacterCount(before.text) + 1;
  lastAfter_ = typed ? std::optional<EditState>(after) : std::nullopt;
}

std::optional<EditState> EditHistory::Undo(const EditState& current) {
  if (undo_.empty()) return std::nullopt;
  EditState previous = undo_.back();
  undo_.pop_back();
  redo_.push_back(current);
  lastAfter_.reset();
  return previous;
}

std::optional<EditState> EditHistory::Redo(const EditState& current) {
  if (redo_.empty()) return std::nullopt;
  EditState next = redo_.back();
  redo_.pop_back();
  undo_.push_back(current);
  lastAfter_.reset();
  return next;
}

void EditHistory::Clear() {
  undo_.clear();
  redo_.clear();
  lastAfter_.reset();
}

int32_t CharacterCount(const std::string& utf8) {
  return static_cast<int32_t>(std::count_if(utf8.begin(), utf8.end(),
                                            [](char c) { return !IsContinuationByte(static_cast<unsigned char>(c)); }));
}

// In "aéb" character 2 is at byte 3, since "é" takes two bytes. A count past the end gives the
// size.
size_t ByteOffsetOf(const std::string& utf8, int32_t characters) {
  if (characters <= 0) return 0;
  int32_t seen = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    if (IsContinuationByte(static_cast<unsigned char>(utf8[i]))) continue;
    if (seen == characters) return i;
    ++seen;
  }
  return utf8.size();
}

}  // namespace Tarvo::os::screen
