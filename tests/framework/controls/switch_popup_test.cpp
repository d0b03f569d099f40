/*
 * Loads a window that holds a switch pop-up and a switch pane with three cases, tied together by
 * the pane's identifier, and checks that the two stay in step. A choice is simulated by scripting
 * the menu's answer and then pressing the mouse on the pop-up; the window receives the value
 * message that follows and notes which case the pane shows at that moment. Items and cases both
 * count from one.
 */
#include "framework/controls/switch_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/controls/control_builders.h"
#include "framework/views/panes/switch_pane.h"
#include "framework/windows/native/native_fixture.h"

namespace Tarvo::testing {
namespace {

// A window that records the pop-up's value messages.
class RecorderWindow : public CWindow {
 public:
  RecorderWindow() : CWindow(nullptr, kWin_Document, 0, CWindowState(), 0, false) {}
  // Messages of other value types are not recorded, though true is returned for them as well.
  bool DoValue(CValueMessage& message) override {
    if (auto* index = dynamic_cast<CValMsg<unsigned int>*>(&message)) {
      values.push_back({index->GetPhase(), static_cast<double>(index->value), static_cast<double>(index->oldValue),
                        static_cast<double>(index->oldValue2)});
      // Reading the pane during the message is what proves the order: the old index here would
      // mean that the report came before the switch. Without a pane it stays at -1.
      shownWhenReported = switchPane != nullptr ? switchPane->GetCurrentIndex() : -1;
    }
    return true;
  }
  std::vector<RecorderPane::Value> values;
  // Set at the end of Load, so a message sent while the layout loads finds null here.
  CSwitchPane* switchPane = nullptr;
  std::int32_t shownWhenReported = -1;
};

class SwitchPopupTest : public NativeTest {
 protected:
  SwitchPopupTest() { LinkControlBuilders(); }
  // The pane's identifier is always 'Test/Switch'; another switchId gives a pop-up that finds no
  // pane. The pane starts with case B, the second.
  void Load(const char* switchId) {
    const std::string text = std::string(
                                 "CWindow(width: 300, height: 200) { CSwitchPopup(view_id: 'Test/Popup', "
                                 "width: 120, switch_id: '") +
                             switchId +
                             "'); CSwitchPane(view_id: 'Test/Switch', case_id: 'B', width: 100, height: 100) {"
                             " CCasePane(view_id: 'A', title: 'First'); CCasePane(view_id: 'B', title: 'Second');"
                             " CCasePane(view_id: 'C', title: 'Third'); } }";
    ASSERT_TRUE(holder->LoadLayout(text.c_str()));
    popup = dynamic_cast<CSwitchPopup*>(holder->FindSubView(CObjID("Test/Popup"), true));
    switchPane = dynamic_cast<CSwitchPane*>(holder->FindSubView(CObjID("Test/Switch"), true));
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(switchPane, nullptr);
    holder->switchPane = switchPane;
  }
  void Choose(std::uint32_t entry) {
    // The answer must be scripted before the mouse press, since the press opens the menu that asks
    // for it.
    twin_.ScriptMenuChoice(entry);
    CRectL content;
    holder->GetContentRect(content);
    const CRectD frame = popup->GetPopupView()->GetFrame();
    // The point lies 5 pixels inside the pop-up's own view, whose frame is offset by the content's
    // corner.
    holder->GetContentView()->Dispatch(EventAt(*holder, os::NativeEventType::kLeftMouseDown,
                                               content.left + frame.left + 5, content.top + frame.top + 5));
  }

  // Owns the window; the two pointers below refer to views inside it and are valid after Load.
  std::unique_ptr<RecorderWindow> holder = std::make_unique<RecorderWindow>();
  CSwitchPopup* popup = nullptr;
  CSwitchPane* switchPane = nullptr;
};

TEST_F(SwitchPopupTest, ItsItemsAreTheCaseTitlesAndItsValueTheShownCase) {
  Load("Test/Switch");
  ASSERT_EQ(popup->GetCount(), 3u);
  EXPECT_EQ(popup->GetItemText(1), CString("First"));
  EXPECT_EQ(popup->GetItemText(3), CString("Third"));
  EXPECT_EQ(popup->GetSelection(), 2u);
  EXPECT_EQ(popup->GetCurrentCaseId(), CObjID("B"));
}

TEST_F(SwitchPopupTest, ChoosingAnItemShowsItsCaseBeforeTheChoiceIsReported) {
  Load("Test/Switch");
  Choose(3);
  EXPECT_EQ(switchPane->GetCurrentCaseId(), CObjID("C"));
  EXPECT_TRUE(switchPane->GetCase(3)->IsShown());
  EXPECT_FALSE(switchPane->GetCase(2)->IsShown());
  // Phase 2, the new value 3 for C, and 2 for B as both old values; exactly one message is sent.
  EXPECT_EQ(holder->values, (std::vector<RecorderPane::Value>{{2, 3, 2, 2}}));
  EXPECT_EQ(holder->shownWhenReported, 3);
  // The selection set from code does not switch.
  popup->SetSelection(1, false);
  EXPECT_EQ(switchPane->GetCurrentCaseId(), CObjID("C"));
  // Unlike SetSelection, this moves the pane to A and the pop-up's selection with it.
  popup->SetCaseIndex(1);
  EXPECT_EQ(switchPane->GetCurrentCaseId(), CObjID("A"));
  EXPECT_EQ(popup->GetSelection(), 1u);
}

TEST_F(SwitchPopupTest, WithoutItsSwitchPaneThePopupIsEmpty) {
  Load("Test/Nothing");
  EXPECT_EQ(popup->GetCount(), 0u);
  // Zero means no selection, as the items start at 1.
  EXPECT_EQ(popup->GetSelection(), 0u);
  EXPECT_EQ(popup->GetCurrentIndex(), 0);
}

}  // namespace
}  // namespace Tarvo::testing
