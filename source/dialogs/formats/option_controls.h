// What the option dialogs of the formats and the path export do to their radio buttons, check boxes and push
// buttons, each found by identifier and class (a group's radio is selected by the bindings' `SelectRadio`). A control
// that is missing or of another class is skipped: its query answers off and 0.
#pragma once

#include "framework/core/registry/identifiers.h"

namespace Tarvo {
class CButtonControl;
class CValueMessage;
}  // namespace Tarvo

namespace Project {

class PDialog;

Tarvo::CButtonControl* FindButton(PDialog& dialog, Tarvo::CObjID button);

bool IsButtonOn(PDialog& dialog, Tarvo::CObjID button);
void SetButtonOn(PDialog& dialog, Tarvo::CObjID button, bool on);
bool IsControlEnabled(PDialog& dialog, Tarvo::CObjID control);
void EnableControl(PDialog& dialog, Tarvo::CObjID control, bool enabled);

// The radio that a group's change of selection names; 0 for any other message.
Tarvo::CObjID SelectedRadioOf(const Tarvo::CValueMessage& message, Tarvo::CObjID group);

}  // namespace Project
