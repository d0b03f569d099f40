// The option dialogs of the formats and the path export on the offscreen twin: a dialog loaded from its layout in
// resources/, and the user's clicks on its radios, check boxes and push buttons.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "dialogs/base/p_dialog.h"
#include "dialogs/formats/option_controls.h"
#include "dialogs/layouts/layout_check.h"
#include "framework/core/messaging/message.h"
#include "framework/views/button_control.h"
#include "framework/windows/native/push_button.h"
#include "framework/windows/native/toggle_buttons.h"

namespace Project::testing {

class FormatDialogTest : public layout_check::LayoutTest {
 protected:
  // Builds the dialog from its layout; it initializes itself from the kept records.
  static void Load(PDialog& dialog, const std::string& layout) {
    const std::string text = layout_check::LayoutText(layout);
    ASSERT_FALSE(text.empty()) << layout;
    ASSERT_TRUE(dialog.LoadLayout(text.c_str())) << layout;
    ASSERT_NE(dialog.FindSubView(Tarvo::CObjID("Project/Dialog/OKButton"), true), nullptr) << layout;
  }

  // What a click does: a radio asks its group to select it, a check box toggles and reports, a push button sends
  // its command to the dialog.
  static void Click(PDialog& dialog, const char* id) {
    Tarvo::CView* view = dialog.FindSubView(Tarvo::CObjID(id), true);
    ASSERT_NE(view, nullptr) << id;
    ASSERT_TRUE(view->IsEnabled()) << id << " is disabled";
    if (auto* radio = dynamic_cast<Tarvo::CRadioButton*>(view)) {
      radio->Clicked({}, Tarvo::CSystemTime::Now());
    } else if (auto* check = dynamic_cast<Tarvo::CCheckButton*>(view)) {
      check->Toggle();
      check->Clicked({}, Tarvo::CSystemTime::Now());
    } else {
      Command(dialog, id);
    }
  }

  // A command without a view of its own, such as the close box.
  static void Command(PDialog& dialog, const char* id) {
    Tarvo::CCommandMessage message(&dialog, Tarvo::CObjID(id));
    dialog.HandleWindowCommand(message);
  }

  static bool On(PDialog& dialog, const char* id) { return IsButtonOn(dialog, Tarvo::CObjID(id)); }
  static bool Enabled(PDialog& dialog, const char* id) { return IsControlEnabled(dialog, Tarvo::CObjID(id)); }
  static void PressOK(PDialog& dialog) { Click(dialog, "Project/Dialog/OKButton"); }
  static void PressCancel(PDialog& dialog) { Click(dialog, "Project/Dialog/CancelButton"); }
};

}  // namespace Project::testing
