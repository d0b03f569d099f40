// Escape in the dialog of each plug-in that answers a cancelled dialog with 1 instead of the cancel code: the runner
// still says that the dialog was cancelled, exits 130 and leaves OUT as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "runner_process.h"

namespace standin::test {
namespace {

struct CancelCase {
  const char* name;   // as the runner knows the filter
  const char* title;  // of its dialog window
  const char* keys;   // beyond the image, what the filter needs
};

class CancelledWithOne : public ::testing::TestWithParam<CancelCase> {};

TEST_P(CancelledWithOne, SaysCancelledExits130AndLeavesOutAlone) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  const CancelCase& cancel = GetParam();
  TemporaryFolder folder;
  WriteLvd(folder / "in.lvd", Noise(ImageMode::RGB, 8, 96, 64, 3));
  WriteLvd(folder / "map.lvd", Noise(ImageMode::Grey, 8, 16, 16, 4));
  const std::string before = Slurp(folder / "in.lvd");
  std::filesystem::copy_file(folder / "in.lvd", folder / "kept.lvd");

  Outcome outcome{};
  std::thread runner([&] {
    outcome = RunRunner(std::string("filter ") + cancel.name + " in.lvd kept.lvd " + cancel.keys + " --dialog", folder,
                        "timeout 60");
  });
  const std::string find =
      std::string("timeout 20 xdotool search --sync --onlyvisible --name '^") + cancel.title + "$'";
  const int found = std::system(("w=$(" + find + " | head -1) && xdotool windowactivate --sync $w key Escape").c_str());
  runner.join();
  ASSERT_EQ(found, 0) << "the dialog's window did not appear";
  EXPECT_EQ(outcome.exit, 130) << outcome.err;
  EXPECT_EQ(outcome.err, "The dialog was cancelled; nothing was written.\n");
  EXPECT_EQ(Slurp(folder / "kept.lvd"), before);
}

INSTANTIATE_TEST_SUITE_P(Plugins, CancelledWithOne,
                         ::testing::Values(CancelCase{"LensFlare", "Lens Flare", ""},
                                           CancelCase{"Mezzotint", "Mezzotint", ""}, CancelCase{"Wave", "Wave", ""},
                                           CancelCase{"Shear", "Shear", ""},
                                           CancelCase{"Displace", "Displace", "DspF=map.lvd"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace standin::test
