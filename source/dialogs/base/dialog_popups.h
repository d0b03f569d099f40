// The radio pop-ups that edit a dialog's own parameters: found by identifier and class, and filled with their items,
// each a string key that is localized as it is appended.
#pragma once

#include <span>

#include "framework/core/registry/identifiers.h"

namespace Tarvo {
class CRadioPopup;
class CView;
}  // namespace Tarvo

namespace Project {

// Null when the dialog holds no such pop-up, or the control is of another class.
Tarvo::CRadioPopup* FindPopup(Tarvo::CView& dialog, Tarvo::CObjID popup);
// Empties the pop-up and appends the items in order, a null item as a separator. Each change updates the pop-up
// when asked; none redraws it.
void FillPopup(Tarvo::CRadioPopup& popup, std::span<const char* const> items, bool update);

}  // namespace Project
