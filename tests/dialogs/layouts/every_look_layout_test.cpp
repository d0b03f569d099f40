// Every dialog's layout in every look the editor can ask of it: brightness levels 0 to 3, twice the pixels (a
// display at scale 2), and twice the interface scale. In each look every visible control lies inside its parent and
// the window, siblings stay apart, and every label's, button's and pop-up's text fits its frame as the window
// measures it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/layouts/layout_check.h"
#include "framework/core/files/file_location.h"
#include "framework/core/process/process.h"
#include "os/file_url.h"

namespace Project::layout_check {
namespace {

struct Look {
  const char* name;
  std::int32_t brightness;
  int backingScale;
  double interfaceScale;
};

void PrintTo(const Look& look, std::ostream* out) { *out << look.name; }

constexpr Look kLooks[] = {
    {"Brightness0", 0, 1, 1.0}, {"Brightness1", 1, 1, 1.0},   {"Brightness2", 2, 1, 1.0},
    {"Brightness3", 3, 1, 1.0}, {"DisplayScale2", 2, 2, 1.0}, {"InterfaceScale2", 2, 1, 2.0},
};

// The process the dialogs ask for their look; its resources are the repository's, so that pictures load.
class LookProcess : public Tarvo::CProcess {
 public:
  explicit LookProcess(const Look& look) : look_(look) {}
  std::int32_t GetBrightnessLevel() const override { return look_.brightness; }
  double GetInterfaceScale() const override { return look_.interfaceScale; }
  bool GetResourceFolder(Tarvo::CFileLocation& out) const override {
    out = Tarvo::CFileLocation(Tarvo::os::FileURLFromPath(ResourceFolder(), true));
    return true;
  }

 private:
  Look look_;
};

Tarvo::os::screen::OffscreenOptions ScreenFor(const Look& look) {
  Tarvo::os::screen::OffscreenOptions options = Tarvo::testing::SmallDesktop();
  options.monitor.scale = look.backingScale;
  options.backingScale = look.backingScale;
  return options;
}

// The look's screen stands in front of the fixture's own for the test's life, and its process is current.
class EveryLook : public LayoutTest, public ::testing::WithParamInterface<Look> {
 protected:
  EveryLook()
      : screen_(ScreenFor(GetParam())), installed_(screen_), process_(GetParam()), previous_(Tarvo::GetProcess()) {
    Tarvo::SetProcess(&process_);
  }
  ~EveryLook() override { Tarvo::SetProcess(previous_); }

 private:
  Tarvo::os::screen::OffscreenScreen screen_;
  Tarvo::os::screen::ScopedScreen installed_;
  LookProcess process_;
  Tarvo::CProcess* previous_;
};

TEST_P(EveryLook, EveryControlLiesInsideItsParentAndTheWindowAndEveryTextFitsItsFrame) {
  const std::vector<std::string> names = LayoutNames();
  ASSERT_GE(names.size(), 27u) << "every plug-in's dialog has its layout";
  std::vector<std::string> faults;
  for (const std::string& name : names) {
    const LoadedLayout layout(name);
    if (!layout.IsLoaded()) {
      faults.push_back(name + " does not load");
      continue;
    }
    for (const std::string& fault : layout.CheckInsideTheWindow()) faults.push_back(name + ": " + fault);
    for (const std::string& fault : layout.CheckSiblingsApart()) faults.push_back(name + ": " + fault);
    for (const std::string& fault : layout.CheckTextsFit()) faults.push_back(name + ": " + fault);
  }
  EXPECT_EQ(Lines(faults), "");
}

INSTANTIATE_TEST_SUITE_P(Layouts, EveryLook, ::testing::ValuesIn(kLooks),
                         [](const ::testing::TestParamInfo<Look>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Project::layout_check
