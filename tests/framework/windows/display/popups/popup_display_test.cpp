#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "display_support.h"
#include "framework/core/errors/exception.h"
#include "framework/core/process/process.h"
#include "framework/core/services/reporter.h"
#include "framework/core/services/service.h"
#include "framework/drawing/brush.h"
#include "framework/views/pane.h"
#include "framework/views/tip.h"
#include "framework/views/tracker.h"
#include "framework/views/update_area.h"
#include "framework/views/view_builders.h"
#include "framework/windows/alerts/message_alert.h"
#include "framework/windows/alerts/system_alert.h"
#include "framework/windows/display/popups/shown_cursor.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/popups/popup.h"
#include "framework/windows/tips/tip_display.h"
#include "framework/windows/user_interface.h"
#include "framework/windows/window.h"
#include "framework/windows/window_builder.h"
#include "os/event_loop.h"
#include "os/screen/screen.h"

namespace Tarvo {
namespace {

using os::screen::testing::ScreenPixel;
using os::screen::testing::Screenshot;
using os::screen::testing::Shell;

using os::screen::testing::RunLoopUntil;

// Polls screenshots, without taking events, until the screen shows the colour at the point.
bool ShowsColour(std::int32_t x, std::int32_t y, std::uint32_t colour) {
  return os::screen::testing::WaitFor([&] {
    cairo_surface_t* shot = Screenshot();
    const bool shown = ScreenPixel(shot, x, y) == colour;
    cairo_surface_destroy(shot);
    return shown;
  });
}

std::string Number(std::int32_t value) { return std::to_string(value); }

// Where screenshots go for a look: the build's folder when the test runs from it.
std::string ShotPath(const char* name) {
  const char* folder = std::getenv("LUMENVALE_SHOTS");
  return std::string(folder != nullptr ? folder : "/tmp") + "/" + name;
}

class SolidPane : public CPane {
 public:
  SolidPane(CView* supervisor, const CRectL& frame, std::uint32_t colour)
      : CPane(supervisor, frame, 0, 0, 0), colour_(colour) {}
  void Draw(const CUpdateArea& area) override { area.GetPort()->FillRegion(area.Region(), CBrush(colour_, 0)); }

 private:
  std::uint32_t colour_;
};

// A view that leaves the cursor as it is.
class BusyPane : public SolidPane {
 public:
  BusyPane(CView* supervisor, const CRectL& frame) : SolidPane(supervisor, frame, 0x808080) {}
  void AdjustCursor(const CMouseEvent&) override {}
};

// A tracker that counts the idle ticks it asked for.
class IdleTracker : public CCoalescedTracker {
 public:
  IdleTracker(CView& view, const CMouseClick& click) : CCoalescedTracker(view, CTracker::kIdleCalls) {
    SetClick(click);
  }
  bool IdleDuringTracking(CSystemTime) override { return ++idles, true; }
  void EndTracking(bool) override { ended = true; }
  int idles = 0;
  bool ended = false;
};

class TrackingPane : public SolidPane {
 public:
  using SolidPane::SolidPane;
  void Click(const CMouseClick& click) override {
    tracker = std::make_shared<IdleTracker>(*this, click);
    StartTracking([this] { return tracker; });
  }
  std::shared_ptr<IdleTracker> tracker;
};

class PopupsOnDisplay : public ::testing::Test {
 protected:
  PopupsOnDisplay() {
    LinkViewTreeBuilders();
    LinkWindowBuilders();
  }
  ~PopupsOnDisplay() override {
    CPopup::CloseAll(false);
    ShutdownServices();
  }

  static std::unique_ptr<CWindow> Open(const char* title, const CRectL& content) {
    auto window = std::make_unique<CWindow>(nullptr, kWin_Document, kWin_CanTarget,
                                            CWindowState(kWinState_Normal, content), 0, false);
    window->CExecutable::Open();
    window->SetTitle(title);
    return window;
  }
  static bool Activate(CWindow& window, const char* title) {
    Shell(std::string("xdotool search --sync --onlyvisible --name '^") + title + "$' windowactivate --sync");
    return RunLoopUntil([&] { return window.GetNSWindow()->IsKeyWindow(); });
  }
  static std::string FocusedTitle() { return Shell("xdotool getwindowfocus getwindowname"); }

  CProcess process_;
};

TEST_F(PopupsOnDisplay, APopupOpensWithoutTakingTheFocusAndClosesWhenItsWindowLosesIt) {
  ASSERT_TRUE(os::screen::Get().HasDisplay()) << "these tests run under tools/with-display";
  auto owner = Open("popup owner", {100, 100, 400, 300});
  auto* pane = new SolidPane(owner.get(), {20, 20, 120, 60}, 0x3070B0);
  ASSERT_TRUE(Activate(*owner, "popup owner"));
  CPopup popup(pane, kWin_CanTarget, CWindowState(), 0);
  new SolidPane(&popup, {0, 0, 100, 100}, 0xE0A020);
  CRectL anchor{0, 40, 0, 40};
  pane->LocalToScreen(anchor);
  ASSERT_TRUE(popup.OpenAt({anchor.left, anchor.top}, RoundToNearest, 0, 0));
  ASSERT_TRUE(RunLoopUntil([&] { return popup.GetNSWindow()->GetScreenWindow()->IsVisible(); }));
  EXPECT_TRUE(ShowsColour(anchor.left + 50, anchor.top + 50, 0xE0A020)) << "the pop-up shows below its pane";
  Shell("import -window root " + ShotPath("popup-open.png"), false);
  EXPECT_TRUE(owner->GetNSWindow()->IsKeyWindow());
  EXPECT_EQ(FocusedTitle(), "popup owner\n");

  auto other = Open("popup other", {600, 100, 800, 300});
  ASSERT_TRUE(Activate(*other, "popup other"));
  EXPECT_TRUE(RunLoopUntil([&] { return !popup.IsOpen(); })) << "losing the key window closed it";
}

TEST_F(PopupsOnDisplay, ReturnOrEscapeTypedAndAPressElsewhereCloseThePopup) {
  ASSERT_TRUE(os::screen::Get().HasDisplay());
  auto owner = Open("popup keys", {100, 100, 400, 300});
  auto* pane = new SolidPane(owner.get(), {20, 20, 120, 60}, 0x3070B0);
  pane->CMessenger::SetActive(true);
  pane->CMessenger::SetEnabled(true);
  ASSERT_TRUE(Activate(*owner, "popup keys"));
  CPopup popup(pane, kWin_CanTarget, CWindowState(), 0);
  for (const char* key : {"Return", "KP_Enter", "Escape"}) {
    ASSERT_TRUE(popup.OpenAt({500, 150}, RoundToNearest, 0, 0)) << key;
    ASSERT_TRUE(popup.BecomeTarget(false)) << key;
    Shell(std::string("xdotool key ") + key);
    EXPECT_TRUE(RunLoopUntil([&] { return !popup.IsOpen(); })) << key;
    EXPECT_TRUE(owner->GetNSWindow()->IsKeyWindow()) << key << " left the owner the key window";
  }

  ASSERT_TRUE(popup.OpenAt({500, 150}, RoundToNearest, 0, 0));
  CRectL content;
  owner->GetContentRect(content);
  Shell("xdotool mousemove --sync " + Number(content.left + 250) + " " + Number(content.top + 150) + " click 1");
  EXPECT_TRUE(RunLoopUntil([&] { return !popup.IsOpen(); })) << "a press in its window outside its pane";
}

TEST_F(PopupsOnDisplay, ATipAppearsBelowItsViewAfterTheDelayAndGoesWhenTheMouseLeaves) {
  ASSERT_TRUE(os::screen::Get().HasDisplay());
  auto owner = Open("tip owner", {100, 100, 400, 300});
  auto* pane = new SolidPane(owner.get(), {40, 40, 160, 70}, 0x3070B0);
  pane->AddTipWithPlacement(CString("Radius of the blur, in pixels"), CTip::kEnabledTip, 3);
  pane->FindTip(CTip::kEnabledTip, CTip::kFallbackTip)->SetDelay(0.3);
  ASSERT_TRUE(Activate(*owner, "tip owner"));
  CRectL content;
  owner->GetContentRect(content);
  Shell("xdotool mousemove --sync " + Number(content.left + 100) + " " + Number(content.top + 55));
  ASSERT_TRUE(RunLoopUntil([] { return CTipDisplay::IsShown(); }));
  const CRectL frame = CTipDisplay::GetTipFrame();
  EXPECT_EQ(frame.top, content.top + 70);
  EXPECT_EQ(frame.left, content.left + 100 - frame.Width() / 2);
  EXPECT_TRUE(ShowsColour(frame.left + 3, frame.top + frame.Height() / 2, 0xFFF5C2))
      << "the pale yellow tip window is on the screen";
  Shell("import -window root " + ShotPath("tip-shown.png"), false);
  EXPECT_TRUE(owner->GetNSWindow()->IsKeyWindow()) << "the tip took no focus";

  // The next view's tip would wait half a minute, but right after another tip it shows at once.
  auto* next = new SolidPane(owner.get(), {40, 110, 160, 140}, 0x30B070);
  next->AddTipWithPlacement(CString("Amount of the shift"), CTip::kEnabledTip, 3);
  CTip* nextTip = next->FindTip(CTip::kEnabledTip, CTip::kFallbackTip);
  nextTip->SetDelay(30);
  Shell("xdotool mousemove --sync " + Number(content.left + 100) + " " + Number(content.top + 125));
  ASSERT_TRUE(RunLoopUntil([&] { return CTipDisplay::GetCurrent() == nextTip && CTipDisplay::IsShown(); }))
      << "the tip followed at once";
  const CRectL nextFrame = CTipDisplay::GetTipFrame();
  EXPECT_EQ(nextFrame.top, content.top + 140);
  EXPECT_EQ(nextFrame.left, content.left + 100 - nextFrame.Width() / 2);
  EXPECT_TRUE(ShowsColour(nextFrame.left + 3, nextFrame.top + nextFrame.Height() / 2, 0xFFF5C2));

  Shell("xdotool mousemove --sync " + Number(content.left + 250) + " " + Number(content.top + 150));
  EXPECT_TRUE(RunLoopUntil([] { return CTipDisplay::GetTipFrame().IsEmpty(); }));
}

TEST_F(PopupsOnDisplay, IdleTicksReachATrackerThatAsksForThemWhileTheMouseRests) {
  ASSERT_TRUE(os::screen::Get().HasDisplay());
  auto owner = Open("idle owner", {100, 100, 400, 300});
  auto* pane = new TrackingPane(owner.get(), {40, 40, 160, 100}, 0x3070B0);
  ASSERT_TRUE(Activate(*owner, "idle owner"));
  CRectL content;
  owner->GetContentRect(content);
  Shell("xdotool mousemove --sync " + Number(content.left + 80) + " " + Number(content.top + 60) + " mousedown 1");
  ASSERT_TRUE(RunLoopUntil([&] { return pane->tracker != nullptr && pane->tracker->idles >= 5; }));
  Shell("xdotool mouseup 1");
  EXPECT_TRUE(RunLoopUntil([&] { return pane->tracker->ended; }));
}

// The wait frames are 16 by 16; the theme's arrow is larger.
bool IsWaitFrameSize(const std::vector<unsigned long>& cursor) {
  return cursor.size() == 16 * 16 + 2 && cursor[cursor.size() - 2] == 16 && cursor.back() == 16;
}

TEST_F(PopupsOnDisplay, EachWaitCursorRequestOfAnEngineShowsTheNextOfEightFrames) {
  ASSERT_TRUE(os::screen::Get().HasDisplay());
  InstallWindowUserInterface();
  auto owner = Open("wait owner", {100, 100, 400, 300});
  ASSERT_TRUE(Activate(*owner, "wait owner"));
  CRectL content;
  owner->GetContentRect(content);
  // A view of its own would put the arrow back whenever the mouse comes in (the window manager's grabs send such
  // crossings at any time); this one leaves the cursor to the engine.
  new BusyPane(owner.get(), {0, 0, 300, 200});
  Shell("xdotool mousemove --sync " + Number(content.left + 150) + " " + Number(content.top + 100));
  std::vector<std::vector<unsigned long>> frames;
  for (int step = 0; step < 9; ++step) {
    const std::vector<unsigned long> before = frames.empty() ? ShownCursor() : frames.back();
    GetUserInterface().SetWaitCursor(true);
    std::vector<unsigned long> shown;
    EXPECT_TRUE(RunLoopUntil([&] {
      shown = ShownCursor();
      return IsWaitFrameSize(shown) && shown != before;
    })) << "step "
        << step;
    frames.push_back(shown);
  }
  for (std::size_t i = 0; i < 8; ++i) {
    for (std::size_t j = i + 1; j < 8; ++j) EXPECT_NE(frames[i], frames[j]) << "frames " << i << ", " << j;
  }
  EXPECT_EQ(frames[8], frames[0]) << "the ninth request starts the turn again";
}

// The shell words that answer an alert window, run in the background while the alert holds its own loop: they
// wait for the window to be mapped (a window manager ignores activating a window it has not mapped yet), ask for it
// to be activated until it holds the keyboard focus, take the screenshot, send the keys, and wait for the window to
// go. Should the keys be lost, Escape closes the alert after ten seconds, so that the test fails instead of
// hanging. The window's id goes into the mark file, when one is named, as soon as it is found.
std::string Answering(const std::string& title, const std::string& keys, const char* shot,
                      const std::string& mark = "") {
  const std::string find = "xdotool search --onlyvisible --name '^" + title + "$'";
  std::string command = "(w=$(timeout 20 xdotool search --sync --onlyvisible --name '^" + title +
                        "$' | head -1); [ -n \"$w\" ] || exit 1; " +
                        (mark.empty() ? std::string() : "echo $w > " + mark + "; ") +
                        "for i in $(seq 400); do [ \"$(xdotool getwindowfocus 2>/dev/null)\" = \"$w\" ] && break; "
                        "xdotool windowactivate $w 2>/dev/null; sleep 0.05; done; ";
  if (shot != nullptr) command += "import -window root " + ShotPath(shot) + "; ";
  command += "xdotool " + keys + "; for i in $(seq 200); do " + find +
             " >/dev/null || exit 0; sleep 0.05; done; xdotool windowactivate $w key Escape) >/dev/null 2>&1 &";
  return command;
}

// Only after the previous alert's window has gone, so the keys can never reach a window on its way out.
CObjID AlertAnswering(const std::string& keys, const char* shot = nullptr) {
  const std::string find = "xdotool search --onlyvisible --name '^Displace$'";
  EXPECT_TRUE(os::screen::testing::WaitFor([&] { return Shell(find + " || true").empty(); }))
      << "the previous alert's window is still there";
  Shell(Answering("Displace", keys, shot), false);
  return ShowSystemAlert(CAlertContext(), 3, 3, false, CString("The displacement map could not be read."),
                         CString("Choose a map of 8 bits per channel (100% grey is no shift)."), CString("Displace"));
}

TEST_F(PopupsOnDisplay, ASystemAlertShowsItsTextsAndButtonsAndAnswersReturnEscapeAndTheButtonChosen) {
  ASSERT_TRUE(os::screen::Get().HasDisplay());
  EXPECT_EQ(AlertAnswering("key Return", "system-alert.png"), AlertOkId());
  EXPECT_EQ(AlertAnswering("key Escape"), AlertCancelId());
  // The buttons stand No, Cancel, Yes: twice Shift-Tab from the default one reaches No.
  EXPECT_EQ(AlertAnswering("key shift+Tab shift+Tab space"), AlertOtherId());
}

TEST_F(PopupsOnDisplay, AMessageAlertShowsItsPartsAndReportsTheButtonTheTypedTextAndTheBox) {
  ASSERT_TRUE(os::screen::Get().HasDisplay());
  CMessageAlert alert(nullptr, 3, CMessageAlert::kCautionIcon, CString("No more points can be inserted."),
                      CString("The curve holds as many points as it can; remove one to add another."), CString("Shear"),
                      AlertOkId(), true, false, true, false);
  // The box sits 20 in from the left and its foot on the buttons' line, 20 above the content's bottom.
  Shell(Answering("Shear",
                  "type --delay 30 'grid'; eval $(xdotool getwindowgeometry --shell $w); "
                  "xdotool mousemove --window $w 28 $((HEIGHT - 28)) click 1; xdotool key Return",
                  "message-alert.png"),
        false);
  CObjID result;
  bool dontShowAgain = false;
  alert.Run(result, &dontShowAgain);
  EXPECT_EQ(result, AlertOkId());
  EXPECT_EQ(std::string(alert.GetEditText().View()), "grid") << "the edit field takes the keyboard first";
  EXPECT_TRUE(dontShowAgain) << "the clicked box reports its state";
}

TEST_F(PopupsOnDisplay, TheReportersAlertShowsThroughTheSystemAlertOnceTheDisplayHasStarted) {
  ASSERT_TRUE(os::screen::Get().HasDisplay());
  const std::string seen = ShotPath("reporter-alert-seen");
  std::remove(seen.c_str());
  // The mark is written only when a window titled as the reporter's alert came up.
  Shell(Answering("Error", "key Return", "reporter-alert.png", seen), false);
  GetReporter(true)->Report(CException());
  EXPECT_EQ(std::system(("test -s " + seen).c_str()), 0) << "no alert window titled Error showed";
  std::remove(seen.c_str());
}

}  // namespace
}  // namespace Tarvo
