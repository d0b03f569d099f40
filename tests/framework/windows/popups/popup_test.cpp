/*
 * Follows pop-ups through opening, tracking, keys and closing, with events dispatched straight
 * into windows of the twin. The fixture installs the pop-up hooks, then opens an owner window and
 * a second, unrelated one; the owner's pane hears of closed pop-ups and counts them. Open pop-ups
 * form one chain for the whole program, from the oldest to the newest in order of opening.
 * Presses, keys and the loss of the key window each close a part of that chain or all of it.
 */
#include "framework/windows/popups/popup.h"
#include "framework/views/view_tracker.h"

#include <gtest/gtest.h>

#include <chrono>

#include "framework/core/messaging/message.h"
#include "framework/layout/build_context.h"
#include "framework/layout/view_builder.h"
#include "framework/views/menu.h"
#include "framework/views/pane.h"
#include "framework/views/tracker.h"
#include "framework/views/update_area.h"
#include "framework/windows/window_button.h"
#include "framework/windows/window_fixture.h"

namespace Tarvo::testing {
namespace {

// These are macOS virtual key codes. They name a key and not its character, so Key() takes the
// character as well.
constexpr std::uint16_t kReturnKey = 36;
constexpr std::uint16_t kEscapeKey = 53;

// A pane that owns pop-ups and hears when one closes.
class OwnerPane : public ClickPane {
 public:
  using ClickPane::ClickPane;
  // Answers true for all messages, not just the one it counts.
  bool DoCommand(CCommandMessage& message) override {
    if (message.GetWhat() == CObjID("Tarvo/Message/PopupClosed")) ++closedNotices;
    return true;
  }
  int closedNotices = 0;
};

// The owner's default and cancel button, which Return and Escape in a pop-up must not reach.
class CountingButton : public CWindowButton {
 public:
  bool IsLiveButton() const override { return true; }
  bool IsButtonTarget() const override { return false; }
  bool IsDefault() const override { return true; }
  bool IsCancel() const override { return true; }
  // The setters do nothing, so the window cannot take either role away; one counter then serves
  // Return and Escape alike.
  void SetDefault(bool) override {}
  void SetCancel(bool) override {}
  void SetReturnHighlight(bool) override {}
  // After the increment the count is at least 1, so this counts the push and answers true in one
  // expression.
  bool Push() override { return ++pushes > 0; }
  int pushes = 0;
};

// A pane that counts how often it is drawn.
class DrawnPane : public CPane {
 public:
  DrawnPane(CView* supervisor, const CRectL& frame) : CPane(supervisor, frame, 0, 0, 0) {}
  void Draw(const CUpdateArea&) override { ++draws; }
  int draws = 0;
};

class Popups : public WindowTest {
 protected:
  Popups() {
    WindowInputHooks hooks;
    InstallPopupHooks(hooks);
    SetWindowInputHooks(hooks);
    owner->CExecutable::Open();
    other->CExecutable::Open();
    // A pane that pops something up can take the keyboard, as its pop-up then does.
    pane->CMessenger::SetActive(true);
    pane->CMessenger::SetEnabled(true);
    // The list of presses is shared by all click panes, so entries of an earlier test would spoil
    // the counts.
    ClickPane::Presses().clear();
  }
  // Members are destroyed after this body, so a pop-up still open here closes while its owner
  // window exists.
  ~Popups() override { CPopup::CloseAll(false); }

  std::unique_ptr<CPopup> MakePopup() { return std::make_unique<CPopup>(pane, kWin_CanTarget, CWindowState(), 0); }
  static void OpenAt(CPopup& popup, std::int32_t x, std::int32_t y) {
    // A failed ASSERT leaves just this helper, and the test itself goes on. It also needs a
    // function that returns void.
    ASSERT_TRUE(popup.OpenAt({x, y}, RoundToNearest, 0, 0));
  }
  // The point is in screen coordinates: (460, 310) lies 10 in and 10 down in a pop-up opened at
  // (450, 300). The caller names the window that gets the press.
  static void Press(CWindow& window, double x, double y) {
    window.GetContentView()->Dispatch(EventAt(window, os::NativeEventType::kLeftMouseDown, x, y));
  }
  // Keys go to the owner window even while a pop-up holds the keyboard, because the pop-up never
  // becomes the key window.
  void Key(std::uint16_t code, char16_t character) {
    os::NativeEvent event = EventAt(*owner, os::NativeEventType::kKeyDown, 0, 0);
    event.keyCode = code;
    event.character = event.characterIgnoringModifiers = character;
    owner->GetContentView()->Dispatch(event);
  }
  // Turns the loop until the condition holds, for at most two seconds.
  static bool TurnUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    os::EventLoop::Main().RunUntil([&] { return condition() || std::chrono::steady_clock::now() > deadline; });
    // Asked once more, because the loop also ends when the time is up.
    return condition();
  }

  std::unique_ptr<CWindow> owner = MakeWindow(kWin_Document, kWin_CanTarget, CWindowState(1, {100, 100}, {50, 50}));
  std::unique_ptr<CWindow> other = MakeWindow(kWin_Document, kWin_CanTarget, CWindowState(1, {100, 100}, {600, 50}));
  // Must follow owner, which its initialiser uses. MakePopup() hands this pane to each pop-up as
  // its owner.
  OwnerPane* pane = new OwnerPane(owner.get(), {10, 10, 60, 40});
};

TEST_F(Popups, OpenAtPlacesTheFractionOfTheSizeOnTheAnchorAndOpensOnlyOnce) {
  auto popup = MakePopup();
  ASSERT_TRUE(popup->OpenAt({300, 200}, RoundToNearest, 0.5, 0));
  CRectL frame;
  popup->GetContentRect(frame);
  // The pop-up is 100 wide, so half of it lies left of the anchor: 300 - 50 = 250. The fraction 0
  // leaves the top at 200.
  EXPECT_EQ(frame, (CRectL{250, 200, 350, 300}));
  // A second call is refused while the pop-up is open and must not move it.
  EXPECT_FALSE(popup->OpenAt({500, 500}, RoundToNearest, 0, 0));
  popup->GetContentRect(frame);
  EXPECT_EQ(frame.left, 250);
  EXPECT_EQ(CPopup::GetNewestOpen(), popup.get());
  EXPECT_EQ(popup->GetWindowStateBits().Has(window_state_bit::kPopupLayer), true);
  EXPECT_FALSE(Screen(*popup).IsKey()) << "a pop-up never takes the focus";
}

TEST_F(Popups, APopupNearTheScreensEdgeIsMovedInsideItWithoutResizing) {
  auto popup = MakePopup();
  // At this point the pop-up would reach to 1060 and 860, past the limits of 1000 and 800 below,
  // so it has to move on both axes.
  OpenAt(*popup, 960, 760);
  CRectL frame;
  popup->GetContentRect(frame);
  EXPECT_EQ(frame.Width(), 100);
  EXPECT_EQ(frame.Height(), 100);
  EXPECT_LE(frame.right, 1000);
  EXPECT_LE(frame.bottom, 800);
}

TEST_F(Popups, TheOpeningClickIsTrackedInThePopupWhichTakesTheKeyboard) {
  auto popup = MakePopup();
  auto* face = new DrawnPane(popup.get(), {0, 0, 100, 100});
  CMouseClick click;
  click.where = {320, 330};  // global, as a pane hands it over
  popup->OpenAndClick(click, {300, 300}, RoundToNearest, 0, 0);
  ASSERT_TRUE(popup->IsOpen());
  EXPECT_GT(face->draws, 0) << "the pop-up is drawn before the click is tracked, without waiting for the loop";
  EXPECT_TRUE(popup->IsTarget());
  const auto tracker = GetCurrentTracker();
  ASSERT_NE(tracker, nullptr);
  EXPECT_EQ(tracker->GetTrackedView(), popup.get());
  // The global point (320, 330) less the pop-up's corner (300, 300).
  EXPECT_EQ(tracker->GetClick().where, (CPointD{20, 30})) << "in the pop-up's own coordinates";
  const auto opening = std::dynamic_pointer_cast<CViewTracker>(tracker);
  ASSERT_NE(opening, nullptr);
  EXPECT_EQ(opening->GetClientValue(), 1);
  // Ended first, so that the tracker found after the next click can only be the new one.
  AbortCurrentTracker();
  // A later click inside the open pop-up is followed with the value false.
  CMouseClick inside;
  // Click() takes the pop-up's own coordinates, unlike OpenAndClick(), so this point comes out
  // unchanged.
  inside.where = {5, 6};
  popup->Click(inside);
  const auto later = std::dynamic_pointer_cast<CViewTracker>(GetCurrentTracker());
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(later->GetClientValue(), 0);
  EXPECT_EQ(later->GetClick().where, (CPointD{5, 6}));
  AbortCurrentTracker();
}

TEST_F(Popups, TheChainClosesAboveAndThroughAPopupNewestFirstAndTellsTheOwner) {
  auto first = MakePopup(), second = MakePopup(), third = MakePopup();
  OpenAt(*first, 300, 300);
  OpenAt(*second, 400, 300);
  OpenAt(*third, 500, 300);
  EXPECT_EQ(CPopup::GetOldestOpen(), first.get());
  EXPECT_EQ(first->GetNewer(), second.get());
  EXPECT_EQ(third->GetOlder(), second.get());

  // CloseAbove() spares the pop-up it is given and answers whether it closed anything. Nothing is
  // newer than the third, so the answer is false; above the first it closes two, which makes two
  // notices.
  EXPECT_FALSE(CPopup::CloseAbove(third.get(), true));
  EXPECT_TRUE(third->IsOpen());
  EXPECT_TRUE(CPopup::CloseAbove(first.get(), true));
  EXPECT_FALSE(second->IsOpen());
  EXPECT_FALSE(third->IsOpen());
  EXPECT_EQ(CPopup::GetNewestOpen(), first.get());
  EXPECT_EQ(pane->closedNotices, 2);

  // A closed pop-up can be opened again and joins the chain as the newest.
  OpenAt(*second, 400, 300);
  // CloseThrough() closes the given pop-up too, which empties the chain; CloseAll() then has
  // nothing to close and answers false.
  EXPECT_TRUE(CPopup::CloseThrough(first.get(), false));
  EXPECT_FALSE(CPopup::AnyOpen());
  EXPECT_EQ(first->GetNewer(), nullptr);
  EXPECT_FALSE(CPopup::CloseAll(true));
}

TEST_F(Popups, ADeletedPopupLeavesTheChainWithoutClosingTheOthers) {
  auto first = MakePopup(), second = MakePopup(), third = MakePopup();
  OpenAt(*first, 300, 300);
  OpenAt(*second, 400, 300);
  OpenAt(*third, 500, 300);
  // Taken out of the middle, so both neighbours must be linked to each other. A link left as it
  // was would point to a deleted pop-up.
  second.reset();
  EXPECT_EQ(first->GetNewer(), third.get());
  EXPECT_EQ(third->GetOlder(), first.get());
  EXPECT_TRUE(third->IsOpen());
}

// The window a press lands in decides what closes: nothing for the newest pop-up or the owner
// pane, the newer ones for an older pop-up, and the whole chain for an unrelated window.
TEST_F(Popups, APressElsewhereClosesThePopupsItLeavesBehind) {
  auto older = MakePopup(), newer = MakePopup();
  OpenAt(*older, 300, 300);
  OpenAt(*newer, 450, 300);

  Press(*newer, 460, 310);
  EXPECT_TRUE(newer->IsOpen()) << "a press in the newest pop-up goes on";
  Press(*owner, 80, 95);  // on the owner pane: left to the pane
  EXPECT_TRUE(older->IsOpen());
  EXPECT_TRUE(newer->IsOpen());
  ASSERT_EQ(ClickPane::Presses().size(), 1u);

  Press(*older, 310, 310);
  EXPECT_TRUE(older->IsOpen());
  EXPECT_FALSE(newer->IsOpen());

  // Opened again so that the press in the other window has two pop-ups to close.
  OpenAt(*newer, 450, 300);
  Press(*other, 650, 100);
  EXPECT_FALSE(older->IsOpen());
  EXPECT_FALSE(newer->IsOpen());
  EXPECT_EQ(ClickPane::Presses().size(), 1u) << "the other window has no pane";
}

// A pop-up that refuses presses outside it uses the press up in closing.
class RefusingPopup : public CPopup {
 public:
  using CPopup::CPopup;
  bool WantsClick(const CPointD&) override { return false; }
};

TEST_F(Popups, APopupThatRefusesAnOutsidePressClosesAndTheWindowNeverSeesThePress) {
  RefusingPopup popup(pane, kWin_CanTarget, CWindowState(), 0);
  OpenAt(popup, 300, 300);
  // The same press reached the owner pane in the test before; here the pop-up's refusal keeps it
  // from the pane.
  Press(*owner, 80, 95);
  EXPECT_FALSE(popup.IsOpen());
  EXPECT_TRUE(ClickPane::Presses().empty());
}

TEST_F(Popups, ReturnAndEscapeCloseThePopupOnceTheKeyIsHandledWithoutReachingTheWindow) {
  CountingButton button;
  // Added after the fixture has opened the window, since opening a window starts it without push
  // buttons.
  owner->AddPushButton(&button);
  for (const auto& [code, character] : {std::pair{kReturnKey, u'\r'}, std::pair{kEscapeKey, u'\x1b'}}) {
    auto popup = MakePopup();
    OpenAt(*popup, 300, 300);
    // The pop-up closes on these keys as the keyboard target, so it must take the keyboard first.
    ASSERT_TRUE(popup->BecomeTarget(false));
    const int notices = pane->closedNotices;
    Key(code, character);
    // The pop-up does not close within the key's own dispatch but on a later turn of the loop, so
    // a check right after Key() could still find it open.
    EXPECT_TRUE(TurnUntil([&] { return !popup->IsOpen(); })) << "key " << code;
    EXPECT_EQ(pane->closedNotices, notices + 1);
  }
  EXPECT_EQ(button.pushes, 0);
  Key(kEscapeKey, u'\x1b');
  EXPECT_EQ(button.pushes, 1) << "without a pop-up Escape reaches the owner's cancel button";
  // The button is a local and the window outlives it, so the window must let go of its pointer
  // here.
  owner->RemovePushButton(&button);
}

TEST_F(Popups, LosingTheKeyWindowClosesEveryPopup) {
  auto first = MakePopup(), second = MakePopup();
  OpenAt(*first, 300, 300);
  OpenAt(*second, 400, 300);
  // The owner is made the key window first, so that the second call is a real loss.
  Screen(*owner).ChangeKeyStatus(true);
  Screen(*owner).ChangeKeyStatus(false);
  EXPECT_FALSE(CPopup::AnyOpen());
}

TEST_F(Popups, LosingTheKeyWindowToOneOfOurMenusLeavesThePopupsOpen) {
  auto popup = MakePopup();
  OpenAt(*popup, 300, 300);
  Screen(*owner).ChangeKeyStatus(true);
  CMenu menu(CMenuID(0x6d656e75), 0);
  bool openWhileMenuUp = false;
  // PopUp() returns only when the menu is gone, so the loss of the key window is played from
  // inside it, and the state at that moment is kept for the check below.
  twin_.SetWhileModal([&] {
    Screen(*owner).ChangeKeyStatus(false);
    openWhileMenuUp = popup->IsOpen();
  });
  menu.PopUp(popup.get(), {310, 310});
  // The callback refers to locals of this test, and the twin lives longer than they do.
  twin_.SetWhileModal({});
  EXPECT_TRUE(openWhileMenuUp);
  EXPECT_TRUE(popup->IsOpen());
}

TEST_F(Popups, ReturnInAToolbarHandsTheKeyboardBackAndBothKindsAreBuiltFromLayouts) {
  CBuildContext context;
  // The builder is looked up by class name, and the cast makes sure that it is one that can make
  // windows.
  auto* builder = dynamic_cast<CWindowBuilderBase*>(FindViewBuilder("CToolbar"));
  ASSERT_NE(builder, nullptr);
  // CreateWindow() returns a plain pointer, and the caller takes ownership of the window.
  std::unique_ptr<CWindow> toolbar(builder->CreateWindow(nullptr, context));
  ASSERT_NE(dynamic_cast<CToolbar*>(toolbar.get()), nullptr);
  EXPECT_EQ(toolbar->GetKind(), kWin_Toolbar);
  auto* field = new ClickPane(toolbar.get(), {0, 0, 50, 20});
  toolbar->CExecutable::Open();
  field->CMessenger::SetActive(true);
  field->CMessenger::SetEnabled(true);
  ASSERT_TRUE(field->BecomeTarget(false));
  // Built by hand because Key() sends to the owner window, while this key must arrive in the
  // toolbar.
  os::NativeEvent event = EventAt(*toolbar, os::NativeEventType::kKeyDown, 0, 0);
  event.keyCode = kReturnKey;
  event.character = event.characterIgnoringModifiers = u'\r';
  toolbar->GetContentView()->Dispatch(event);
  EXPECT_FALSE(field->IsTarget());

  auto* popupBuilder = dynamic_cast<CWindowBuilderBase*>(FindViewBuilder("CPopup"));
  ASSERT_NE(popupBuilder, nullptr);
  std::unique_ptr<CWindow> built(popupBuilder->CreateWindow(nullptr, context));
  auto* popup = dynamic_cast<CPopup*>(built.get());
  ASSERT_NE(popup, nullptr);
  // A pop-up built this way gets no pane, so code that uses GetOwnerPane() must expect null.
  EXPECT_EQ(popup->GetOwnerPane(), nullptr);
  EXPECT_EQ(popup->GetKind(), kWin_Popup);
}

}  // namespace
}  // namespace Tarvo::testing
