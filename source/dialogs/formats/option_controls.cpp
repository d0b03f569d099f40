/*
 * Wraps the lookup of a control and its null test, so that option dialogs can query or set one in
 * a single call. FindButton alone hands the null on to its caller.
 */
#include "dialogs/formats/option_controls.h"

#include "dialogs/base/p_dialog.h"
#include "framework/views/button_control.h"
#include "framework/views/value_message.h"

namespace Project {

Tarvo::CButtonControl* FindButton(PDialog& dialog, Tarvo::CObjID button) {
  return dynamic_cast<Tarvo::CButtonControl*>(dialog.FindSubView(button, true));
}

bool IsButtonOn(PDialog& dialog, Tarvo::CObjID button) {
  const Tarvo::CButtonControl* control = FindButton(dialog, button);
  return control != nullptr && control->IsOn();
}

void SetButtonOn(PDialog& dialog, Tarvo::CObjID button, bool on) {
  if (Tarvo::CButtonControl* control = FindButton(dialog, button)) control->SetOn(on);
}

// Works on the plain view without a cast, so it serves controls that are not buttons too.
bool IsControlEnabled(PDialog& dialog, Tarvo::CObjID control) {
  const Tarvo::CView* view = dialog.FindSubView(control, true);
  return view != nullptr && view->IsEnabled();
}

void EnableControl(PDialog& dialog, Tarvo::CObjID control, bool enabled) {
  if (Tarvo::CView* view = dialog.FindSubView(control, true)) view->SetViewEnabled(enabled);
}

Tarvo::CObjID SelectedRadioOf(const Tarvo::CValueMessage& message, Tarvo::CObjID group) {
  const auto* selection = dynamic_cast<const Tarvo::CValMsg<Tarvo::CObjID>*>(&message);
  // Both type and sender must match: a selection made in another group gives the empty identifier,
  // just as a message of another type does.
  return selection != nullptr && message.GetWhat() == group ? selection->value : Tarvo::CObjID{};
}

}  // namespace Project
