/*
 * Exercises the offscreen screen and its windows with no display: geometry, retained drawing,
 * stacking, listener events, file drops, full screen and injected input. A typical test builds its
 * own OffscreenScreen, acts through the Window interface and inspects the outcome through AsTwin.
 * The headless tests use a screen told to make no windows and check what still works. The last
 * test goes through Get() instead, whose screen is process-wide state, so it requires that nothing
 * has started a screen before it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "os/event_loop.h"
#include "os/screen/offscreen/offscreen_screen.h"
#include "os/screen/offscreen/offscreen_window.h"

namespace Tarvo::os::screen {
namespace {

// Alpha is in the top byte, then red, green and blue. An unpainted pixel reads 0, so the tests can
// tell painted from blank.
constexpr uint32_t kOpaqueRed = 0xFFFF0000;

// Keeps events in order, so a test can compare the whole history and notice extra or missing
// calls. The tests declare it before the window that reports to it, so it is destroyed after that
// window.
struct Recorder : WindowListener {
  std::vector<Rect> moves;
  int closes = 0;
  std::vector<bool> keyChanges;
  void ContentRectChanged(const Rect& content) override { moves.push_back(content); }
  void CloseRequested() override { ++closes; }
  void KeyStatusChanged(bool isKey) override { keyChanges.push_back(isKey); }
};

// The cast is unchecked: it is valid only for windows made by an OffscreenScreen, and undefined
// for another kind of Window.
OffscreenWindow& AsTwin(Window& window) { return static_cast<OffscreenWindow&>(window); }

void FillRed(Window& window, const Rect& area) {
  Context cr = window.Draw();
  cairo_set_source_rgb(cr.get(), 1, 0, 0);
  cairo_rectangle(cr.get(), area.x, area.y, area.width, area.height);
  cairo_fill(cr.get());
  // Reporting the area is what gives the next Flush something to push; LastFlushed returns this
  // rect.
  window.Damage(area);
}

TEST(OffscreenWindow, ContentRectIsWhatWasAskedForWithinTheSizeLimits) {
  OffscreenScreen twin;
  auto window = twin.MakeWindow({}, nullptr);
  window->SetContentRect(Rect{200, 150, 300, 200});
  EXPECT_EQ(window->ContentRect(), (Rect{200, 150, 300, 200}));
  // New limits act on the current rect at once: width 300 is cut to 250, height 200 already lies
  // within 100..400, and the origin stays.
  window->SetSizeLimits(Size{100, 100}, Size{250, 400});
  EXPECT_EQ(window->ContentRect(), (Rect{200, 150, 250, 200}));
  // Both sides are below the minimum, so 10 x 10 grows to 100 x 100 at the requested origin.
  window->SetContentRect(Rect{0, 0, 10, 10});
  EXPECT_EQ(window->ContentRect(), (Rect{0, 0, 100, 100}));
}

TEST(OffscreenWindow, DrawingOutsideAnExposeIsRetainedAndFlushedOnlyWhereDamaged) {
  OffscreenScreen twin;
  auto window = twin.MakeWindow({}, nullptr);
  window->SetContentRect(Rect{0, 0, 40, 30});
  FillRed(*window, Rect{10, 5, 4, 3});
  EXPECT_EQ(AsTwin(*window).PixelAt(10, 5), kOpaqueRed);
  // The filled rect covers x 10..13 and y 5..7. This is its last pixel; x 14 and x 9 below are the
  // first ones outside on either side.
  EXPECT_EQ(AsTwin(*window).PixelAt(13, 7), kOpaqueRed);
  EXPECT_EQ(AsTwin(*window).PixelAt(14, 7), 0u);
  EXPECT_EQ(AsTwin(*window).PixelAt(9, 5), 0u);
  window->Flush();
  EXPECT_EQ(AsTwin(*window).LastFlushed(), (Rect{10, 5, 4, 3}));
  window->Flush();  // nothing new to push
  // The second Flush found no damage left, so it is not counted.
  EXPECT_EQ(AsTwin(*window).Flushes(), 1);
}

TEST(OffscreenWindow, ADoubleScaleSurfaceKeepsTheDrawingAndContentCoordinates) {
  OffscreenOptions options;
  options.backingScale = 2;
  OffscreenScreen twin(options);
  auto window = twin.MakeWindow({}, nullptr);
  window->SetContentRect(Rect{0, 0, 20, 20});
  FillRed(*window, Rect{4, 4, 2, 2});
  // The surface holds 20 x 2 = 40 device pixels across, while drawing and PixelAt keep to content
  // coordinates.
  EXPECT_EQ(cairo_image_surface_get_width(AsTwin(*window).Surface()), 40);
  EXPECT_EQ(AsTwin(*window).PixelAt(5, 5), kOpaqueRed);
  // A scale change has to carry the retained drawing over, since nobody repaints here: (5, 5)
  // stays red and (6, 6), just past the square, stays blank.
  AsTwin(*window).ChangeBackingScale(1);
  EXPECT_EQ(window->BackingScale(), 1);
  EXPECT_EQ(AsTwin(*window).PixelAt(5, 5), kOpaqueRed);
  EXPECT_EQ(AsTwin(*window).PixelAt(6, 6), 0u);
}

TEST(OffscreenWindow, FrontToBackFollowsLevelsAndPopupsNeverBecomeKey) {
  OffscreenScreen twin;
  Recorder documentEvents;
  auto document = twin.MakeWindow({}, &documentEvents);
  auto panel = twin.MakeWindow(WindowOptions{.style = WindowStyle::kPanel, .level = 3}, nullptr);
  auto popup = twin.MakeWindow(WindowOptions{.style = WindowStyle::kPopup, .level = 5}, nullptr);
  auto second = twin.MakeWindow({}, nullptr);
  document->Show();
  panel->Show();
  popup->Show();
  second->Show();
  // Raising reorders only within a level: the document passes the second window but stays behind
  // the panel at level 3 and the popup at level 5.
  document->Raise();
  EXPECT_EQ(twin.FrontToBack(), (std::vector<Window*>{popup.get(), panel.get(), document.get(), second.get()}));
  EXPECT_EQ(twin.KeyWindow(), document.get());
  popup->Raise();
  EXPECT_EQ(twin.KeyWindow(), document.get());
  second->Raise();
  document->Hide();
  EXPECT_EQ(twin.FrontToBack(), (std::vector<Window*>{popup.get(), panel.get(), second.get()}));
  // One gain and one loss for the whole test. Showing the second window therefore did not take the
  // key status away, or the document would have gained it twice, and hiding a window that had
  // already lost it reports nothing more.
  EXPECT_EQ(documentEvents.keyChanges, (std::vector<bool>{true, false}));
}

TEST(OffscreenWindow, TheWindowManagersMovesAndCloseRequestsReachTheListener) {
  OffscreenScreen twin;
  Recorder events;
  auto window = twin.MakeWindow({}, &events);
  AsTwin(*window).MoveFromOutside(Rect{5, 6, 70, 80});
  AsTwin(*window).RequestClose();
  EXPECT_EQ(events.moves, (std::vector<Rect>{Rect{5, 6, 70, 80}}));
  EXPECT_EQ(events.closes, 1);
  EXPECT_EQ(window->ContentRect(), (Rect{5, 6, 70, 80}));
  EXPECT_FALSE(window->IsVisible()) << "a close request only asks";
}

TEST(OffscreenWindow, DroppedFilesReachOnlyAWindowThatAcceptsDrops) {
  OffscreenScreen twin;
  // Agrees to whatever it is offered, so a refusal can only come from the window's own options.
  struct Drops : WindowListener {
    std::vector<std::string> log;
    bool DragMoved(const std::vector<std::string>& paths, Point where) override {
      log.push_back("over " + paths.front() + " at " + std::to_string(int(where.x)));
      return true;
    }
    void DragLeft() override { log.push_back("left"); }
    bool Dropped(const std::vector<std::string>& paths, Point) override {
      log.push_back("dropped " + std::to_string(paths.size()));
      return true;
    }
  } drops;
  auto refusing = twin.MakeWindow({}, &drops);
  // The listener is not consulted at all: the log compared at the end holds no entry from this
  // call.
  EXPECT_FALSE(AsTwin(*refusing).DragFiles({"/a.png"}, Point{1, 1}, true));
  auto accepting = twin.MakeWindow(WindowOptions{.acceptsDrops = true}, &drops);
  // The last argument tells hovering (false) from letting go (true). Over both calls the log gains
  // one "over", and DragLeft follows the drop, so a listener can clear its drag state there.
  EXPECT_TRUE(AsTwin(*accepting).DragFiles({"/a.png", "/b.png"}, Point{30, 40}, false));
  EXPECT_TRUE(AsTwin(*accepting).DragFiles({"/a.png", "/b.png"}, Point{30, 40}, true));
  EXPECT_EQ(drops.log, (std::vector<std::string>{"over /a.png at 30", "dropped 2", "left"}));
}

TEST(OffscreenWindow, FullScreenCoversTheMonitorAndComesBack) {
  OffscreenScreen twin;
  auto window = twin.MakeWindow({}, nullptr);
  window->SetContentRect(Rect{100, 100, 300, 200});
  window->SetFullScreen(true);
  EXPECT_EQ(window->ContentRect(), (Rect{0, 0, 1920, 1080}));
  // The rect from before full screen is remembered by the window; the test does not set it again.
  window->SetFullScreen(false);
  EXPECT_EQ(window->ContentRect(), (Rect{100, 100, 300, 200}));
}

TEST(OffscreenScreen, InjectedMouseEventsCarryTheClockAndThePointer) {
  OffscreenScreen twin;
  twin.SetClock([] { return 42.5; });
  twin.SetPointer(Point{12, 34}, 1);
  // Neither time nor position is filled in here; Inject takes them from the clock and pointer set
  // above.
  NativeEvent press;
  press.type = NativeEventType::kLeftMouseDown;
  twin.Inject(press);
  const auto taken = EventLoop::Main().TakeEvent(MaskOf(NativeEventType::kLeftMouseDown), 1);
  // An assertion rather than an expectation, because the lines below dereference the optional.
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->timestamp, 42.5);
  EXPECT_EQ(taken->x, 12);
  EXPECT_EQ(taken->y, 34);
  twin.SetKeyDown(56, true);
  // Keys are one bit each: 56 / 8 = 7 gives the byte and 56 % 8 = 0 the bit, hence 0x01.
  EXPECT_EQ(twin.Keys().bytes[7], 0x01);
  twin.SetKeyDown(56, false);
  EXPECT_EQ(twin.Keys().bytes[7], 0x00);
}

TEST(HeadlessScreen, RefusesWindowsWithTheDisplayStatusAndOneSentence) {
  OffscreenScreen headless(OffscreenOptions{.makesWindows = false});
  try {
    headless.MakeWindow({}, nullptr);
    // Reached only if MakeWindow returned instead of throwing.
    FAIL() << "a window was made without a display";
  } catch (const NoDisplay& error) {
    EXPECT_EQ(error.Status(), -108);
    EXPECT_NE(std::string(error.what()).find("X display"), std::string::npos);
  }
  // Only windows are refused: one monitor is still reported, and a menu can be built and read
  // back, though popping it up yields no choice.
  EXPECT_EQ(headless.Monitors().size(), 1u);
  auto menu = headless.MakeMenu(nullptr);
  menu->Insert(0, MenuItem{.id = 7, .text = "Seven"});
  EXPECT_EQ(menu->PopUp(Point{1, 1}), std::nullopt);
  EXPECT_EQ(menu->Item(0).text, "Seven");
}

TEST(HeadlessScreen, AnAlertGoesToStandardErrorAndAnswersItsCancelButton) {
  OffscreenScreen headless(OffscreenOptions{.makesWindows = false});
  // Capturing has to start before the alert runs, or its text would go to the real standard error.
  testing::internal::CaptureStderr();
  const AlertAnswer answer =
      headless.RunAlert(AlertRequest{.message = "The file is locked.", .buttons = {"OK", "Cancel"}, .cancelButton = 1});
  const std::string written = testing::internal::GetCapturedStderr();
  // The answer is an index into the buttons, here cancelButton = 1, "Cancel".
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(written, "The file is locked.\n");
  EXPECT_EQ(headless.RunOpenPanel({}), std::nullopt);
}

TEST(ScopedScreen, InstallsTheTwinForItsScopeOnly) {
  OffscreenScreen twin;
  // Taken from the current state, which may be null, so the test does not depend on which tests
  // ran before.
  Screen* const before = Started();
  {
    ScopedScreen use(twin);
    EXPECT_EQ(&Get(), &twin);
    EXPECT_EQ(Started(), &twin);
  }
  EXPECT_EQ(Started(), before);
}

}  // namespace
}  // namespace Tarvo::os::screen

namespace Tarvo::os::screen {
namespace {

TEST(Screen, WithoutADisplayTheScreenIsHeadlessAndAWindowFailsAtOnce) {
  ASSERT_EQ(Started(), nullptr) << "nothing in this process has asked for the screen yet";
  // This changes the whole process and must come before Get(), which is asked for a screen for the
  // first time here.
  unsetenv("DISPLAY");
  Screen& screen = Get();
  EXPECT_FALSE(screen.HasDisplay());
  EXPECT_THROW(screen.MakeWindow({}, nullptr), NoDisplay);
  EXPECT_EQ(screen.Monitors().size(), 1u);
  EXPECT_EQ(screen.Keys().bytes[7], 0);
}

}  // namespace
}  // namespace Tarvo::os::screen
