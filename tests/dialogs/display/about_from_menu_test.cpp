// The About box of a plug-in dialog, chosen from the application menu of the menu bar while the Twirl dialog is up:
// it opens in front of the dialog, and a click closes it.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "dialog_driver.h"

namespace standin::test {
namespace {

std::set<std::string> VisibleWindows(const DialogDriver& user) {
  std::string ids;
  user.Capture("xdotool search --onlyvisible --name . 2>/dev/null", ids);
  std::istringstream in(ids);
  std::set<std::string> windows;
  for (std::string id; in >> id;) windows.insert(id);
  return windows;
}

// The first visible window that the earlier set lacks and whose size is given, as "WIDTHxHEIGHT".
std::string NewWindowOfSize(const DialogDriver& user, const std::set<std::string>& earlier, const std::string& size) {
  for (const std::string& id : VisibleWindows(user)) {
    if (earlier.count(id) != 0) continue;
    std::string geometry;
    if (user.Capture("xdotool getwindowgeometry " + id + " | sed -n 's/.*Geometry: //p'", geometry) && geometry == size)
      return id;
  }
  return {};
}

struct Geometry {
  int x = 0, y = 0, width = 0, height = 0;
};

Geometry GeometryOf(const DialogDriver& user, const std::string& id) {
  std::string shell;
  Geometry g;
  if (!user.Capture("xdotool getwindowgeometry --shell " + id, shell)) return g;
  std::istringstream in(shell);
  for (std::string line; std::getline(in, line);) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = line.substr(0, equals);
    const int value = std::atoi(line.c_str() + equals + 1);
    if (key == "X") g.x = value;
    if (key == "Y") g.y = value;
    if (key == "WIDTH") g.width = value;
    if (key == "HEIGHT") g.height = value;
  }
  return g;
}

// Whether the window manager stacks the first window above the second (its list runs from the bottom up).
bool StackedAbove(const DialogDriver& user, const std::string& upper, const std::string& lower) {
  std::string stacking;
  user.Capture("xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'", stacking);
  std::istringstream in(stacking);
  int position = 0, upperAt = -1, lowerAt = -1;
  for (std::string hex; in >> hex; ++position) {
    const std::string id = std::to_string(std::stoul(hex, nullptr, 16));
    if (id == upper) upperAt = position;
    if (id == lower) lowerAt = position;
  }
  return upperAt >= 0 && lowerAt >= 0 && upperAt > lowerAt;
}

TEST(AboutFromTheMenuBar, OpensInFrontOfTheDialogAndAClickClosesIt) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  Document doc = Noise(ImageMode::RGB, 8, 160, 120);
  DialogSession session(Module());
  std::string about;
  bool inFront = false, closed = false;
  const RunResult run = session.Run("Twirl", doc, {}, [&](DialogDriver& user) {
    if (!user.FindWindow("^Twirl \\(")) return;
    const std::set<std::string> before = VisibleWindows(user);
    // The application menu is the first title of the menu bar along the top of the screen; About is its second
    // item, below Preferences.
    user.Run("xdotool mousemove 40 10 click 1");
    std::string menu;
    DialogDriver::WaitUntil([&] {
      for (const std::string& id : VisibleWindows(user))
        if (before.count(id) == 0) menu = id;
      return !menu.empty();
    });
    if (menu.empty()) return;
    const Geometry items = GeometryOf(user, menu);
    user.Run("xdotool mousemove " + std::to_string(items.x + 40) + " " + std::to_string(items.y + 40) + " click 1");
    DialogDriver::WaitUntil([&] { return !(about = NewWindowOfSize(user, before, "400x350")).empty(); });
    if (about.empty()) return;
    inFront = DialogDriver::WaitUntil([&] { return StackedAbove(user, about, user.Window()); });
    const Geometry box = GeometryOf(user, about);
    user.Run("xdotool mousemove " + std::to_string(box.x + 200) + " " + std::to_string(box.y + 300) + " click 1");
    closed = DialogDriver::WaitUntil([&] { return VisibleWindows(user).count(about) == 0; });
    user.Run("xdotool windowactivate --sync $w key Escape");
  });
  ASSERT_TRUE(session.User().Ok()) << session.User().Failure();
  ASSERT_FALSE(about.empty()) << "no About box opened";
  EXPECT_TRUE(inFront) << "the About box opened behind the dialog";
  EXPECT_TRUE(closed) << "a click left the About box open";
  EXPECT_EQ(run.result, kUserCancelled);
}

}  // namespace
}  // namespace standin::test
