// The Displace dialog on a display, with the store box offered: both scales typed and confirmed by clicking OK,
// both choices and the box clicked, and the map chosen in the file panel that follows, give the image of the
// printed replay line, at 8, 16 and 32 bits with a selection and an alpha plane; Escape leaves the image as it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "display_support.h"
#include "editor/lvd_file.h"
#include "option_dialog_driver.h"

namespace standin::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTitle = "Displace";
constexpr const char* kPanel = "Choose a displacement map";

class DisplaceDisplay : public OptionDialogDisplay, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("lumenvale-displace-dialog-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    map_ = (folder_ / "map.lvd").string();
    const auto bytes = SerialiseLvd(Noise(ImageMode::Grey, 8, 40, 30, 0, 9));
    std::ofstream(map_, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // The editor keeps maps with its steps, so the dialog offers the store box.
    Module().Editor().properties.embedMaps = 1;
  }
  void TearDown() override {
    Module().Editor().properties.embedMaps = 0;
    fs::remove_all(folder_);
  }

  fs::path folder_;
  std::string map_;
};

TEST_P(DisplaceDisplay, EveryControlChangedAndTheChosenMapGiveTheImageOfTheReplayLineAndEscapeKeepsTheImage) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  const Document original = PhotoWithSelectionAndAlpha(GetParam(), 100, 80);
  Document doc = CopyOf(original);
  const std::vector<std::string> start{"DspF=" + map_, "HrzS=10", "VrtS=10", "DspM=stretch", "UndA=repeat"};
  const std::string map = map_;
  const RunResult run = RunWith("Displace", kTitle, doc, start, [map](const Descriptor& window) {
    return Click(window, "Project/Displace/Tile") + Click(window, "Project/Displace/WrapAround") +
           ClickLeft(window, "Project/Displace/StoreFileInDescriptor") +
           TypeInto(window, "Displace/HorizontalScale", "-35") + TypeInto(window, "Displace/VerticalScale", "60") +
           Click(window, "Project/Dialog/OKButton") + Tarvo::os::screen::testing::AnswerOpenPanel(kPanel, map);
  });
  ASSERT_TRUE(run.Ok()) << run.result;
  EXPECT_EQ(ReplayLine(run, "DspF"), "HrzS=-35 VrtS=60 DspM=Tile UndA=WrpA EmbF=false");
  EXPECT_FALSE(SamePlanes(doc, original));
  Document replayed = CopyOf(original);
  ASSERT_TRUE(Module().Replay("Displace", replayed, run.recorded).Ok());
  ExpectSamePlanes(doc, replayed);

  Document cancelled = CopyOf(original);
  const RunResult cancel = RunWith("Displace", kTitle, cancelled, {"DspF=" + map_}, [](const Descriptor& window) {
    return Click(window, "Project/Displace/StretchToFit") +
           ClickLeft(window, "Project/Displace/StoreFileInDescriptor") +
           TypeInto(window, "Displace/HorizontalScale", "500") + "xdotool key Escape; ";
  });
  EXPECT_FALSE(cancel.Ok());
  ExpectSamePlanes(cancelled, original);
}

// The map that the script names is what the panel after OK proposes, in its folder: Return takes it.
TEST_F(DisplaceDisplay, ReturnInThePanelTakesTheNamedMap) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  const Document original = PhotoWithSelectionAndAlpha(8, 60, 40);
  Document doc = CopyOf(original);
  const RunResult run =
      RunWith("Displace", kTitle, doc, {"DspF=" + map_, "HrzS=40", "VrtS=40"}, [](const Descriptor& window) {
        return Click(window, "Project/Dialog/OKButton") + Tarvo::os::screen::testing::ReturnInPanel(kPanel);
      });
  ASSERT_TRUE(run.Ok()) << run.result;
  EXPECT_FALSE(SamePlanes(doc, original));
}

INSTANTIATE_TEST_SUITE_P(Depths, DisplaceDisplay, ::testing::Values(8, 16, 32));

}  // namespace
}  // namespace standin::test
