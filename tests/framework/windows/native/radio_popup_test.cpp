/*
 * Drives radio pop-ups through a scripted native menu and checks what they select, show and send.
 * MakePopup loads a layout into a RecorderWindow and fills the pop-up, Choose scripts an entry and
 * presses on it, and the value message that results climbs to the window, whose list the tests
 * read through Values. Selections count from 1, with 0 for none, while the native menu's items and
 * the native button's index count from 0. Pop-ups with the same id share one native menu.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "framework/layout/build_context.h"
#include "framework/windows/native/radio_popup.h"
#include "native_fixture.h"
#include "os/screen/font.h"

namespace Tarvo::testing {
namespace {

using Value = RecorderPane::Value;

// A window that records the value messages that climb to it.
class RecorderWindow : public CWindow {
 public:
  RecorderWindow() : CWindow(nullptr, kWin_Document, 0, CWindowState(), 0, false) {}
  // The cast lets through only messages that carry an unsigned int, the type a pop-up's choice
  // arrives in. A record holds phase, new value, old value and second old value.
  bool DoValue(CValueMessage& message) override {
    if (auto* index = dynamic_cast<CValMsg<unsigned int>*>(&message)) {
      values.push_back({index->GetPhase(), static_cast<double>(index->value), static_cast<double>(index->oldValue),
                        static_cast<double>(index->oldValue2)});
    }
    return true;
  }
  std::vector<Value> values;
};

class RadioPopupTest : public NativeTest {
 protected:
  // A pop-up built from a layout into the recorder, with the items given.
  CRadioPopup* MakePopup(std::uint32_t id, const char* extra = "",
                         std::vector<const char*> items = {"Low", "Medium", "High"}) {
    CBuildContext context;
    std::string text = "CWindow(width: 300, height: 200) { CRadioPopup(view_id: " + std::to_string(id) +
                       ", width: 120, left: 10, top: 10" + extra + "); }";
    auto* holder = new RecorderWindow;
    // The vector takes ownership before the layout loads. Tests rely on the order of creation:
    // windows[0] holds the first pop-up made.
    windows.emplace_back(holder);
    EXPECT_TRUE(holder->LoadLayout(text.c_str()));
    auto* popup = dynamic_cast<CRadioPopup*>(holder->GetChild(0));
    EXPECT_NE(popup, nullptr);
    for (const char* item : items) popup->AppendTextItem(item, true, false);
    return popup;
  }
  // Chooses an entry (counted from 1) through the native menu, as a press on the pop-up does.
  void Choose(CRadioPopup& popup, std::uint32_t entry) {
    // The choice has to be scripted before the press, because the menu opens and returns its entry
    // inside Dispatch. The entry counts through the whole shared menu, not just this pop-up's
    // items.
    twin_.ScriptMenuChoice(entry);
    CWindow& owner = *popup.GetWindow();
    CRectL content;
    owner.GetContentRect(content);
    const CRectD frame = popup.GetPopupView()->GetFrame();
    owner.GetContentView()->Dispatch(EventAt(owner, os::NativeEventType::kLeftMouseDown, content.left + frame.left + 5,
                                             content.top + frame.top + 5));
  }
  static std::vector<Value>& Values(CRadioPopup& popup) {
    return static_cast<RecorderWindow*>(popup.GetWindow())->values;
  }
  std::vector<std::unique_ptr<CWindow>> windows;
};

TEST_F(RadioPopupTest, InsertingAndRemovingItemsKeepsTheSameItemSelected) {
  CRadioPopup* popup = MakePopup(31);
  // Medium is item 2. Lowest goes in at 1, so Medium moves to 3; removing item 3 then takes the
  // selected item away and the selection falls back to 2, which is Low.
  popup->SetSelection(2, false);
  popup->InsertItem(new CRadioPopupItem(popup, "Lowest", 0, 0), 1, true, false);
  EXPECT_EQ(popup->GetSelection(), 3u);
  EXPECT_EQ(popup->GetItemText(3).ToNative(), "Medium");
  popup->RemoveItem(3, true, false);
  EXPECT_EQ(popup->GetSelection(), 2u);
  EXPECT_EQ(popup->GetNativeMenu()->Count(), 3);
  popup->RemoveAllItems(true, false);
  EXPECT_EQ(popup->GetSelection(), 0u);
  // The native index reads 0 with nothing selected, the same as for the first item, so the
  // selection has to be checked as well.
  EXPECT_EQ(popup->GetPopupView()->GetIndexOfSelectedItem(), 0);
  EXPECT_EQ(popup->GetNativeMenu()->Count(), 0);
}

TEST_F(RadioPopupTest, AChoiceIsReportedOnceUnlessEveryChoiceIsAskedFor) {
  CRadioPopup* popup = MakePopup(31);
  Choose(*popup, 2);
  Choose(*popup, 2);
  // The second press picks the item that is already selected and adds no record. With
  // radio_options at 2 it does, with 1 as both old values: {2, 1, 1, 1}.
  EXPECT_EQ(Values(*popup), (std::vector<Value>{{2, 2, 0, 0}}));
  EXPECT_EQ(popup->GetSelection(), 2u);
  CRadioPopup* all = MakePopup(32, ", radio_options: 2");
  Choose(*all, 1);
  Choose(*all, 1);
  EXPECT_EQ(Values(*all), (std::vector<Value>{{2, 1, 0, 0}, {2, 1, 1, 1}}));
}

TEST_F(RadioPopupTest, APopupWithoutAnIdAndAChoiceBeyondItsOwnItemsSendNothing) {
  CRadioPopup* unnamed = MakePopup(0);
  Choose(*unnamed, 1);
  EXPECT_TRUE(Values(*unnamed).empty());
  CRadioPopup* first = MakePopup(33, "", {"A", "B"});
  CRadioPopup* second = MakePopup(33, "", {"C", "D", "E"});
  ASSERT_EQ(first->GetNativeMenu(), second->GetNativeMenu());
  ASSERT_EQ(first->GetNativeMenu()->Count(), 5);
  // The shared menu holds A, B, C, D, E, so entry 4 is D and lies past the two items of the pop-up
  // that is pressed.
  Choose(*first, 4);
  EXPECT_TRUE(Values(*first).empty()) << "the fourth entry is the other pop-up's";
  EXPECT_EQ(first->GetSelection(), 0u);
}

// The menu marks the selected item while it is open, and none when nothing is selected; closed, it marks none.
TEST_F(RadioPopupTest, TheOpenMenuMarksTheSelectedItemOnly) {
  CRadioPopup* popup = MakePopup(35);
  const os::screen::Menu& menu = *popup->GetNativeMenu();
  auto marks = [&menu] {
    std::string shown;
    for (int i = 0; i < menu.Count(); ++i) shown += menu.Item(i).checked ? 'x' : '-';
    return shown;
  };
  std::vector<std::string> open;
  auto choose = [&](std::uint32_t entry) {
    // The callback runs while the menu is open, before the choice takes effect, so each string
    // shows the selection from before that press.
    twin_.SetWhileModal([&] { open.push_back(marks()); });
    Choose(*popup, entry);
  };
  choose(3);  // nothing selected yet
  choose(1);  // the third item, chosen just now
  popup->SetSelection(2, false);
  choose(2);
  EXPECT_EQ(open, (std::vector<std::string>{"---", "--x", "-x-"}));
  EXPECT_EQ(marks(), "---");
}

TEST_F(RadioPopupTest, PopupsWithOneIdShareTheMenuUntilTheLastGoes) {
  CRadioPopup* first = MakePopup(34);
  CRadioPopup* second = MakePopup(34);
  os::screen::Menu* shared = first->GetNativeMenu();
  EXPECT_EQ(second->GetNativeMenu(), shared);
  EXPECT_EQ(CRadioPopup::FirstInChain(), second);
  windows[0].reset();
  EXPECT_EQ(second->GetNativeMenu(), shared);
  EXPECT_EQ(CRadioPopup::FirstInChain(), second);
  windows[1].reset();
  EXPECT_EQ(CRadioPopup::FirstInChain(), nullptr);
}

TEST_F(RadioPopupTest, TheMenuNameSpellsTheIdAndUnsetMaximumsBecome32) {
  // Eight letters stand for the hexadecimal digits, A for 0 to P for 15, highest digit first: 31
  // is 0x0000001F, giving six As, B and P.
  EXPECT_EQ(RadioPopupMenuName(31), "tarvoradiopopup_AAAAAABP");
  EXPECT_EQ(RadioPopupMenuName(0xFFFFFFFF), "tarvoradiopopup_PPPPPPPP");
  CRadioPopup* popup = MakePopup(35, ", max_items: 0");
  EXPECT_EQ(popup->GetMaxItems(), 32);
  EXPECT_FALSE(popup->HasTabStopOption());
  EXPECT_TRUE(popup->IsNoFocusOnClick());
}

TEST_F(RadioPopupTest, ThePopupMeasuresItsWidestItemAndALayoutFillsItsUnsetSize) {
  CRadioPopup* popup = MakePopup(36, "", {"Low", "Much longer item", "High"});
  CFontMetrics metrics;
  CWindow& owner = *popup->GetWindow();
  owner.GetFontMetrics(popup->GetControlFont(), metrics);
  // A control font no larger than the small system font takes 2 off the height.
  const bool small =
      os::screen::SystemFontSize(os::screen::SystemFont::kSmallSystem) >= popup->GetControlFont().GetSize();
  const std::int32_t height = metrics.ascent + metrics.descent + metrics.leading + 8 - (small ? 2 : 0);
  const CPointL size{owner.TextWidth("Much longer item", popup->GetControlFont(), 1) + 14, height};
  EXPECT_EQ(popup->GetMinimumSize(), size);
  EXPECT_EQ(popup->GetPreferredSize(), size);
  auto holder = MakeWindow(kWin_Document, 0);
  ASSERT_TRUE(holder->LoadLayout("CWindow(width: 300, height: 200) { CRadioPopup(view_id: 37, pad_width: 4); }"));
  auto* built = dynamic_cast<CRadioPopup*>(holder->GetChild(0));
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->GetFrame().Width(), 4 + 14 + 32);
  EXPECT_EQ(built->GetFrame().Height(), height);
}

// The selection rules written out on their own and run against the pop-up through random inserts and removals:
// the same item stays selected, removing it selects the one before, and the native button follows.
TEST_F(RadioPopupTest, RandomInsertsAndRemovalsMoveTheSelectionAsTheRulesSay) {
  CRadioPopup* popup = MakePopup(31, "", {});
  std::mt19937 random(20261230);
  std::uint32_t count = 0;
  std::uint32_t selection = 0;
  for (int step = 0; step < 3000; ++step) {
    // The index runs from 0 to count + 2, so it also reaches 0 and places past the end, which the
    // pop-up must pull into range.
    const std::uint32_t index = random() % (count + 3);
    switch (random() % 5) {
      case 0:
      case 1: {
        const std::uint32_t position = index == 0 ? 1 : std::min(index, count + 1);
        popup->InsertItem(new CRadioPopupItem(popup, "Item", 0, 0), index, true, false);
        ++count;
        // Items at or after the new one move up by one. With 3 items and item 2 selected, index 0
        // counts as 1 and moves the selection to 3, while index 5 becomes 4 and leaves it. A
        // selection of 0 stays 0.
        if (selection >= position) ++selection;
        break;
      }
      case 2: {
        if (count > 0) {
          const std::uint32_t position = index == 0 ? 1 : std::min(index, count);
          --count;
          // The same step covers an earlier item going and the selected one going. Removing item 1
          // while it is selected gives 0, nothing selected, even if other items remain.
          if (selection >= position) --selection;
        }
        popup->RemoveItem(index, true, false);
        break;
      }
      case 3:
        selection = std::min(index, count);
        popup->SetSelection(index, false);
        break;
      default:
        if (random() % 8 == 0) {
          popup->RemoveAllItems(true, false);
          count = 0;
          selection = 0;
        }
    }
    ASSERT_EQ(popup->GetCount(), count) << step;
    ASSERT_EQ(popup->GetSelection(), selection) << step;
    ASSERT_EQ(popup->GetNativeMenu()->Count(), static_cast<int>(count)) << step;
    ASSERT_EQ(popup->GetPopupView()->GetIndexOfSelectedItem(), selection == 0 ? 0 : static_cast<int>(selection) - 1)
        << step;
  }
  for (std::uint32_t id : {0u, 31u, 0xFFFFFFFFu, 0x12345678u, 0x80000001u}) {
    std::string name = "tarvoradiopopup_";
    for (int group = 7; group >= 0; --group) name += static_cast<char>('A' + ((id / (1u << (4 * group))) % 16));
    EXPECT_EQ(RadioPopupMenuName(id), name);
  }
}

}  // namespace
}  // namespace Tarvo::testing
