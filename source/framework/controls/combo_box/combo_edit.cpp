/*
 * Passes the text field's events on to its combo box, which holds the logic. Two edit flags keep
 * this from looping: one silences changes made while it is set, the other marks a commit in
 * progress.
 */
#include "framework/controls/combo_box/combo_box.h"

#include "framework/core/messaging/keyboard_message.h"
#include "framework/views/view_flags.h"
#include "os/native_event.h"

namespace Tarvo {
namespace {

constexpr CRectL kWhiteSpace{1, 1, 1, 1};
constexpr std::uint32_t kEditBinding = Bind::kXSizeable | Bind::kYSizeable;
using os::key_code::kDownArrow;
using os::key_code::kUpArrow;
constexpr std::int32_t kLeftAligned = 0;

}  // namespace

CComboEdit::CComboEdit(CComboBox& combo, const CRectL& frame, const CFont& font, std::int32_t maxCharacters)
    : CEditString(&combo, frame, kWhiteSpace, ViewOption::kTabStop, kEditBinding, CComboBox::EditID(), kEdit_NoFrame,
                  font, kLeftAligned, maxCharacters),
      combo_(combo) {}

CComboEdit::~CComboEdit() { Detach(); }

// Typing reports the change in progress, then the combo box matches the text against its items.
void CComboEdit::TextChanged() {
  // While this flag is set the combo box hears nothing, so such a change sends no message and
  // matches no item.
  if (GetEditFlags().Has(EditFlag::kProgramChange)) return;
  combo_.SendTextChanging();
  combo_.TextChangeHook();
  combo_.TextChanged();
}

bool CComboEdit::Commit() {
  // A commit that starts again from inside TextCommitted returns true at once, so the combo box
  // handles each commit only once.
  if (GetEditFlags().Has(EditFlag::kCommitting)) return true;
  SetEditFlags(EditFlag::kCommitting, true);
  const bool valid = combo_.TextCommitted();
  SetEditFlags(EditFlag::kCommitting, false);
  return valid;
}

bool CComboEdit::SendCommand() { return combo_.SendCommand(); }

bool CComboEdit::HandleEditKey(CKeyboardMessage& message, bool& passOn) {
  return combo_.HandleEditShortcut(message, passOn);
}

std::int32_t CComboEdit::HandleKey(const os::NativeEvent& event) {
  // Returns 0 for the press without the base class seeing it, so the caret does not move.
  if (event.type == os::NativeEventType::kKeyDown && (event.keyCode == kDownArrow || event.keyCode == kUpArrow)) {
    return 0;
  }
  return CEditString::HandleKey(event);
}

}  // namespace Tarvo
