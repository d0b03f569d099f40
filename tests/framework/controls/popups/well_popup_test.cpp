/*
 * Sends native mouse events to a CWellPopup inside a test window and checks its part rectangles,
 * its pressed state, its menu and the commands it sends. The wells are built from layout text
 * under a Holder, which records the commands that reach it. At turns a point of the well into a
 * global one and Send dispatches it to the window's content view, so a test can read the state and
 * the commands straight afterwards.
 */
#include "framework/controls/popups/well_popup.h"

#include <gtest/gtest.h>

#include "framework/controls/control_builders.h"
#include "framework/core/messaging/message.h"
#include "framework/core/process/process.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/menu_text_item.h"
#include "framework/windows/window_fixture.h"

namespace Tarvo::testing {
namespace {

using Type = os::NativeEventType;

class Holder : public CPane {
 public:
  Holder(CView* supervisor, const CRectL& frame) : CPane(supervisor, frame, 0, 0, 0) {}
  ~Holder() override { Detach(); }
  // Records commands in the order they arrive and answers true for each, so tests can check both
  // how many came and which.
  bool DoCommand(CCommandMessage& message) override {
    commands.push_back(message.GetWhat());
    return true;
  }
  std::vector<std::uint32_t> commands;
};

class WellPopups : public WindowTest {
 protected:
  // The members are already built when this body runs, so holder can serve as the parent for the
  // layout. At depends on the content rectangle read here.
  WellPopups() {
    LinkControlBuilders();
    window->CExecutable::Open();
    window->GetContentRect(content);
    context.defaultParent = holder;
    context.currentParent = holder;
  }
  // Runs before the members are destroyed, so a press left under way by a failed assertion is
  // ended while the window and its views still exist.
  ~WellPopups() override { AbortCurrentTracker(); }

  // Gives null when the text does not yield a CWellPopup, so tests assert on the result before
  // using it.
  CWellPopup* Build(const char* text) { return dynamic_cast<CWellPopup*>(BuildFromLayoutText(context, text)); }
  // A point of the pane, global.
  CPointD At(const CWellPopup& well, double x, double y) const {
    // 20 and 30 are the left and top of holder's frame in the window and must change together with
    // it.
    const CRectL frame = well.GetFrame();
    return {content.left + 20.0 + frame.left + x, content.top + 30.0 + frame.top + y};
  }
  void Send(Type type, const CPointD& global) {
    os::NativeEvent event = EventAt(*window, type, global.x, global.y);
    window->GetContentView()->Dispatch(event);
  }

  // The process that was current before the test's own comes back once that one has gone.
  struct ProcessRestorer {
    CProcess* previous;
    ~ProcessRestorer() { SetProcess(previous); }
  } restorer_{GetProcess()};
  // Members are destroyed in reverse order: the window goes while this process still exists, and
  // restorer_, declared before it, runs once it has gone.
  CProcess process;
  std::unique_ptr<CWindow> window = MakeWindow(kWin_Document, kWin_CanTarget, CWindowState(1, {300, 200}, {50, 50}));
  Holder* holder = new Holder(window.get(), {20, 30, 220, 130});
  CBuildContext context;
  CRectL content;
};

TEST_F(WellPopups, TheArrowPartIsEighteenWideBelowTwentyTwoPixelsOfHeightAndTwentyTwoFromThere) {
  struct Case {
    std::int32_t height;
    std::int32_t arrow;
  };
  // 21 and 22 sit on either side of the switch. For an image 60 wide and 22 high the arrow takes
  // the last 22 pixels, the well the first 38, and the swatch, 2 pixels in on every side, is 34 by
  // 18.
  for (const Case c : {Case{21, 18}, Case{22, 22}, Case{30, 22}, Case{12, 18}}) {
    const std::string layout = "CWellPopup(width: 60, height: " + std::to_string(c.height) + ");";
    CWellPopup* well = Build(layout.c_str());
    ASSERT_NE(well, nullptr);
    const CRectL image = well->GetImageRect();
    EXPECT_EQ(well->GetArrowRect(), (CRectL{image.right - c.arrow, image.top, image.right, image.bottom}));
    EXPECT_EQ(well->GetWellRect(), (CRectL{image.left, image.top, image.right - c.arrow, image.bottom}));
    EXPECT_EQ(well->GetSwatchRect(),
              (CRectL{image.left + 2, image.top + 2, image.right - c.arrow - 2, image.bottom - 2}));
    delete well;
  }
}

TEST_F(WellPopups, APressOnTheSwatchSendsTheCommandOnlyWhenReleasedOnIt) {
  CWellPopup* well = Build("CWellPopup(width: 60, height: 22, view_id: 1234);");
  ASSERT_NE(well, nullptr);
  std::uint32_t state = 0;

  Send(Type::kLeftMouseDown, At(*well, 10, 10));
  well->GetPopupState(state);
  EXPECT_EQ(state & CWellPopup::kPressed, CWellPopup::kPressed);
  // y = 80 is far below the 22-pixel well: the press goes on, but the release there must send
  // nothing.
  Send(Type::kLeftMouseDragged, At(*well, 10, 80));
  well->GetPopupState(state);
  EXPECT_EQ(state & CWellPopup::kPressed, 0u) << "drawn up while the pointer is off the swatch";
  Send(Type::kLeftMouseUp, At(*well, 10, 80));
  EXPECT_TRUE(holder->commands.empty());

  // Leaving the swatch does not end the press: coming back and releasing on it sends one command,
  // whose number is the view_id.
  Send(Type::kLeftMouseDown, At(*well, 10, 10));
  Send(Type::kLeftMouseDragged, At(*well, 10, 80));
  Send(Type::kLeftMouseDragged, At(*well, 12, 12));
  Send(Type::kLeftMouseUp, At(*well, 12, 12));
  EXPECT_EQ(holder->commands, (std::vector<std::uint32_t>{CObjID(1234)}));
  well->GetPopupState(state);
  EXPECT_EQ(state & CWellPopup::kPressed, 0u);

  Send(Type::kLeftMouseDown, At(*well, 1, 10));  // the well's margin around the swatch
  Send(Type::kLeftMouseUp, At(*well, 1, 10));
  // The count is still the 1 from the press before, so the margin added nothing.
  EXPECT_EQ(holder->commands.size(), 1u);
}

TEST_F(WellPopups, TheArrowPopsTheMenuUpAtTheBottomLeftAndDoesNothingWithoutOne) {
  CWellPopup* well = Build("CWellPopup(width: 60, height: 22);");
  ASSERT_NE(well, nullptr);
  // x = 50 falls in the arrow part, which is 22 wide at this height and so starts at 38.
  Send(Type::kLeftMouseDown, At(*well, 50, 10));
  Send(Type::kLeftMouseUp, At(*well, 50, 10));
  EXPECT_TRUE(twin_.MenuPoints().empty());

  CMenu menu(CMenuID(0x77656c6c), 0);
  new CCommandItem(&menu, "Swatches", 0x53776174, MenuFlags::kDefaultEnabled);
  well->SetMenu(&menu);
  std::uint32_t during = 0;
  // The state is read while the menu is up, because the pressed bit is gone again by the time Send
  // returns. The hook and the scripted choice must both be in place before the press.
  twin_.SetWhileModal([&] { well->GetPopupState(during); });
  twin_.ScriptMenuChoice(0x53776174);
  Send(Type::kLeftMouseDown, At(*well, 50, 10));
  Send(Type::kLeftMouseUp, At(*well, 50, 10));
  // The hook refers to locals of this test, so it is cleared before they go out of scope.
  twin_.SetWhileModal({});
  ASSERT_EQ(twin_.MenuPoints().size(), 1u);
  const CPointD corner = At(*well, 0, 22);
  // The menu opens 4 pixels below the well's bottom left corner.
  EXPECT_EQ(twin_.MenuPoints()[0], (os::screen::Point{corner.x, corner.y + 4}));
  EXPECT_EQ(during & CWellPopup::kPressed, CWellPopup::kPressed);
  EXPECT_EQ(holder->commands, (std::vector<std::uint32_t>{0x53776174}));
  std::uint32_t after = 0;
  well->GetPopupState(after);
  EXPECT_EQ(after, 0u);
  // The menu is a local that ends with the test, while the well lives on under holder until the
  // fixture is torn down, so it must let go of the menu here.
  well->SetMenu(nullptr);
}

TEST_F(WellPopups, PressWellSendsTheCommandOnlyFromALivePane) {
  CWellPopup* well = Build("CWellPopup(width: 60, height: 22, view_id: 1234);");
  ASSERT_NE(well, nullptr);
  well->SetViewEnabled(false);
  EXPECT_FALSE(well->PressWell());
  // Enabled again before hiding, so that each refusal has a single cause.
  well->SetViewEnabled(true);
  well->Hide();
  EXPECT_FALSE(well->PressWell());
  EXPECT_TRUE(holder->commands.empty());
  well->Show();
  EXPECT_TRUE(well->PressWell());
  EXPECT_EQ(holder->commands, (std::vector<std::uint32_t>{CObjID(1234)}));
  std::uint32_t state = 0;
  well->GetPopupState(state);
  EXPECT_EQ(state & CWellPopup::kPressed, 0u);
}

}  // namespace
}  // namespace Tarvo::testing
