/*
 * Checks what the screen object reports against an outside witness: xdpyinfo for the monitor's
 * size, the process's memory map for loaded libraries, and xdotool for keys, buttons and the
 * pointer. The tests need a running display and assert it first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "display_support.h"
#include "os/desktop.h"
#include "os/screen/screen.h"

namespace Tarvo::os::screen {
namespace {

using testing::Shell;
using testing::WaitFor;

// Eight codes share a byte, lowest bit first: code 56 is bit 0 of byte 7, and code 55 is bit 7 of
// byte 6.
bool KeyBit(const KeyMap& map, unsigned code) { return ((map.bytes[code / 8] >> (code % 8)) & 1) != 0; }

TEST(DisplayDesktop, TheMonitorIsTheDisplaysScreenAsXdpyinfoReportsIt) {
  Screen& screen = Get();
  ASSERT_TRUE(screen.HasDisplay());
  std::istringstream info(Shell("xdpyinfo | grep dimensions"));
  std::string label;
  int width = 0;
  int height = 0;
  char by = 0;
  // From "dimensions: 1920x1080 pixels" this reads the label, 1920, the "x" as a character and
  // 1080.
  info >> label >> width >> by >> height;
  const std::vector<Monitor> monitors = screen.Monitors();
  ASSERT_EQ(monitors.size(), 1u);
  EXPECT_EQ(monitors[0].geometry, (Rect{0, 0, width, height}));
  EXPECT_TRUE(monitors[0].primary);
  EXPECT_GT(monitors[0].millimetres.width, 0);
  EXPECT_EQ(FirstScreenHeight(), height);
  // The rectangle starts 10 pixels before the screen's right edge and is 100 wide, so it sticks
  // out by 90 and has to be moved back.
  EXPECT_EQ(ClampToWorkArea(Rect{width - 10, 5, 100, 50}, monitors[0].workArea).Right(), monitors[0].workArea.Right());
}

TEST(DisplayDesktop, TheToolkitStartsWithoutLoadingAGlDriver) {
  // Windows draw through cairo image surfaces; a software GL driver loaded only to choose visuals costs some 40 MiB.
  ASSERT_TRUE(Get().HasDisplay());
  // The map lists the libraries loaded so far, so the display must be open before it is read.
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) EXPECT_EQ(line.find("libGL"), std::string::npos) << line;
}

TEST(DisplayDesktop, KeysAndButtonsHeldDownAndThePointerAreReadFromTheServer) {
  Screen& screen = Get();
  ASSERT_TRUE(screen.HasDisplay());
  // The button goes down last, so once it is seen the keys and the pointer are already in place.
  Shell("xdotool keydown shift keydown ctrl mousemove 123 234 mousedown 1");
  ASSERT_TRUE(WaitFor([&] { return screen.PressedButtons() == 1; }));
  const KeyMap held = screen.Keys();
  EXPECT_TRUE(KeyBit(held, 56)) << "shift";
  EXPECT_TRUE(KeyBit(held, 55)) << "ctrl is the command key";
  EXPECT_FALSE(KeyBit(held, 58)) << "option";
  EXPECT_EQ(screen.PointerLocation(), (Point{123, 234}));
  // Simulated presses outlast the xdotool process that made them; without this release they would
  // stay down for whatever runs next.
  Shell("xdotool mouseup 1 keyup ctrl keyup shift");
  ASSERT_TRUE(WaitFor([&] { return screen.PressedButtons() == 0; }));
  EXPECT_FALSE(KeyBit(screen.Keys(), 56));
  EXPECT_GT(screen.DoubleClickTime(), 0);
}

}  // namespace
}  // namespace Tarvo::os::screen
