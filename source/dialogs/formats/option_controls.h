// What the option dialogs of the formats and the path export do to their radio groups, radio buttons, check boxes
// and push buttons, each found by identifier and class. A control that is missing or of another class is skipped:
// its query answers off and 0.
#pragma once

#include "framework/core/registry/identifiers.h"

namespace Tarvo {
class CButtonControl;
class CGroupPane;
class CValueMessage;
}  // namespace Tarvo

namespace Project {

class PDialog;

Tarvo::CGroupPane* FindGroup(PDialog& dialog, Tarvo::CObjID group);
Tarvo::CButtonControl* FindButton(PDialog& dialog, Tarvo::CObjID button);

bool IsButtonOn(PDialog& dialog, Tarvo::CObjID button);
void SetButtonOn(PDialog& dialog, Tarvo::CObjID button, bool on);
bool IsControlEnabled(PDialog& dialog, Tarvo::CObjID control);
void EnableControl(PDialog& dialog, Tarvo::CObjID control, bool enabled);
// Turns the radio on and the group's other radios off, without a value message.
void SelectRadio(PDialog& dialog, Tarvo::CObjID group, Tarvo::CObjID radio);

// The radio that a group's change of selection names; 0 for any other message.
Tarvo::CObjID SelectedRadioOf(const Tarvo::CValueMessage& message, Tarvo::CObjID group);

}  // namespace Project
