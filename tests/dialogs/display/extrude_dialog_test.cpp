// The Extrude dialog on a display: every control changed, the numbers typed and confirmed by clicking OK, gives
// the image of the printed replay line, with a selection and an alpha plane; Escape leaves the image and the kept
// values as they were.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "dialog_driver.h"
#include "option_dialog_driver.h"

namespace standin::test {
namespace {

using ExtrudeDisplay = OptionDialogDisplay;

constexpr const char* kTitle = "Extrude";

TEST_F(ExtrudeDisplay, EveryControlChangedGivesTheImageOfTheReplayLineAndEscapeKeepsThem) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  const Document original = PhotoWithSelectionAndAlpha(8, 120, 90);
  Document doc = CopyOf(original);
  const std::vector<std::string> start{"ExtS=30", "ExtD=30", "ExtF=false", "ExtM=false", "ExtT=blocks", "ExtR=random"};
  const RunResult run = RunWith("Extrude", kTitle, doc, start, [](const Descriptor& window) {
    return ClickLeft(window, "ExtrudeFilter/Dialog/SolidFrontFaces") +
           ClickLeft(window, "ExtrudeFilter/Dialog/MaskImcompleteBlocks") +
           Click(window, "ExtrudeFilter/Dialog/Pyramids") + Click(window, "ExtrudeFilter/Dialog/Level-based") +
           Click(window, "ExtrudeFilter/Dialog/Blocks") + TypeInto(window, "ExtrudeFilter/Dialog/SizeEdit", "12") +
           TypeInto(window, "ExtrudeFilter/Dialog/DepthEdit", "45") + Click(window, "Project/Dialog/OKButton");
  });
  ASSERT_TRUE(run.Ok()) << run.result;
  EXPECT_EQ(ReplayLine(run, "FlRs"), "ExtS=12 ExtD=45 ExtF=true ExtM=true ExtT=Blks ExtR=LvlB");
  EXPECT_FALSE(SamePlanes(doc, original));
  Document replayed = CopyOf(original);
  ASSERT_TRUE(Module().Replay("Extrude", replayed, run.recorded).Ok());
  ExpectSamePlanes(doc, replayed);

  Document cancelled = CopyOf(original);
  const RunResult cancel = RunWith("Extrude", kTitle, cancelled, {}, [](const Descriptor& window) {
    return Click(window, "ExtrudeFilter/Dialog/Pyramids") + TypeInto(window, "ExtrudeFilter/Dialog/SizeEdit", "99") +
           "xdotool key Escape; ";
  });
  EXPECT_EQ(cancel.result, kUserCancelled);
  ExpectSamePlanes(cancelled, original);
  Document kept = CopyOf(original);
  const RunResult again = RunWith("Extrude", kTitle, kept, {},
                                  [](const Descriptor& window) { return Click(window, "Project/Dialog/OKButton"); });
  ASSERT_TRUE(again.Ok()) << again.result;
  EXPECT_EQ(ReplayLine(again, "FlRs"), "ExtS=12 ExtD=45 ExtF=true ExtM=true ExtT=Blks ExtR=LvlB");
}

std::string ReadLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

// Default (Cancel clicked with Ctrl held) after Pyramids enables "Solid Front Faces" again while the Cancel button
// changes its face back: the box, redrawn with its neighbours in more than one piece, must show as it did when the
// dialog opened, with no stripe of the background left across it.
TEST_F(ExtrudeDisplay, DefaultAfterPyramidsShowsSolidFrontFacesAsWhenTheDialogOpened) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("lumenvale-extrude-faces-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  Document doc = PhotoWithSelectionAndAlpha(8, 60, 40);
  const RunResult run = RunWith("Extrude", kTitle, doc, {"ExtT=blocks"}, [&](const Descriptor& window) {
    const Descriptor* box = FindView(window, "ExtrudeFilter/Dialog/SolidFrontFaces");
    const Descriptor* cancel = FindView(window, "Project/Dialog/CancelButton");
    if (box == nullptr || cancel == nullptr) return std::string("xdotool key Escape; ");
    const auto crop = [](const Descriptor& view) {
      const Frame f = FrameOf(view);
      return "import -window $w -crop " + std::to_string(f.Width()) + "x" + std::to_string(f.Height()) + "+" +
             std::to_string(f.left) + "+" + std::to_string(f.top) + " rgb:- | md5sum";
    };
    const Frame c = FrameOf(*cancel);
    // face: the box now; settle: the box once two looks in a row agree; changed: the box once it is not $1.
    return "face() { " + crop(*box) + "; }; settle() { a=$(face); for i in $(seq 100); do b=$(face); " +
           "[ \"$a\" = \"$b\" ] && break; a=$b; done; echo \"$a\"; }; " +
           "changed() { for i in $(seq 100); do [ \"$(face)\" != \"$1\" ] && break; done; settle; }; " +
           "cancelFace() { " + crop(*cancel) + "; }; xdotool mousemove 0 0; opened=$(settle); " +
           Click(window, "ExtrudeFilter/Dialog/Pyramids") +
           "xdotool mousemove 0 0; disabled=$(changed \"$opened\"); before=$(cancelFace); xdotool keydown ctrl; " +
           "for i in $(seq 100); do [ \"$(cancelFace)\" != \"$before\" ] && break; done; " +
           "xdotool mousemove --window $w " + std::to_string((c.left + c.right) / 2) + " " +
           std::to_string((c.top + c.bottom) / 2) + " click 1 keyup ctrl mousemove 0 0; " +
           "after=$(changed \"$disabled\"); echo \"$opened\" > " + (dir / "opened").string() + "; echo \"$after\" > " +
           (dir / "after").string() + "; echo \"$disabled\" > " + (dir / "disabled").string() +
           "; xdotool key Escape; ";
  });
  EXPECT_EQ(run.result, kUserCancelled);
  const std::string opened = ReadLine(dir / "opened"), disabled = ReadLine(dir / "disabled"),
                    after = ReadLine(dir / "after");
  fs::remove_all(dir);
  ASSERT_FALSE(opened.empty()) << "the box was never looked at";
  EXPECT_NE(disabled, opened) << "Pyramids did not disable the box";
  EXPECT_EQ(after, opened) << "the box after Default is not the box the dialog opened with";
}

}  // namespace
}  // namespace standin::test
