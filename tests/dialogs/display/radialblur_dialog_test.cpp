// The Radial Blur dialog as the editor's command line shows it, on a display, worked with xdotool: both radio
// groups, the amount slider and a drag in the picture give the image of the printed replay line, run in a fresh
// process (the engine keeps its jitter position from run to run), on an image with a selection and an alpha plane
// at 8, 16 and 32 bits; Escape after a change writes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "dialogs/display/settings_folder.h"
#include "dialogs/layouts/layout_check.h"
#include "framework/views/view.h"
#include "runner/runner_process.h"

namespace standin::test {
namespace {

namespace fs = std::filesystem;

int Shell(const std::string& command) { return std::system(command.c_str()); }

// Where the dialog's controls lie in its window: the dialog draws its picture with the port's pens, never through
// the display procedure, so it never describes itself to the test; its layout is solved on the offscreen twin instead,
// with the same fonts.
class Geometry {
 public:
  Geometry() : layout_("RadialBlur.ora") {}
  bool IsLoaded() const { return layout_.IsLoaded(); }
  // "x y" of a point of the view, as fractions of its width and height, in the window's coordinates.
  std::string At(const char* id, double fx, double fy) const {
    Tarvo::CView* view = layout_.Find(id);
    if (view == nullptr) return "0 0";
    Tarvo::CRectL bounds = view->GetBounds();
    view->LocalToContext(bounds);
    const auto x = static_cast<int32_t>(bounds.left + fx * bounds.Width());
    const auto y = static_cast<int32_t>(bounds.top + fy * bounds.Height());
    return std::to_string(x) + " " + std::to_string(y);
  }

 private:
  Project::layout_check::LoadedLayout layout_;
};

class RadialBlurDialog : public Project::layout_check::LayoutTest, public ::testing::WithParamInterface<int> {
 protected:
  // Runs the command line with the dialog, works it once its window is up, and answers what the runner said.
  Outcome RunWith(const std::string& arguments, const std::function<std::string(const Geometry&)>& actions) {
    const Geometry geometry;
    EXPECT_TRUE(geometry.IsLoaded());
    const OwnSettingsFolder settings;
    Outcome outcome{};
    std::thread runner([&] { outcome = RunRunner(arguments, folder_, "timeout 60"); });
    const int found = Shell(
        "w=$(timeout 20 xdotool search --sync --onlyvisible --name '^Radial Blur$' | head -1); [ -n \"$w\" ] && "
        "xdotool windowactivate --sync $w && " +
        actions(geometry));
    runner.join();
    EXPECT_EQ(found, 0) << "the dialog's window did not appear";
    return outcome;
  }

  void WriteImage(int depth) {
    const Document image = Noise(ImageMode::RGB, depth, 240, 160, 1, 5);
    Document mask = MakeDocument(ImageMode::Grey, 8, image.width, image.height);
    for (int32_t y = 0; y < image.height; ++y)
      for (int32_t x = 0; x < image.width; ++x) mask.planes[0][size_t(y) * image.width + x] = uint8_t(40 + x);
    WriteLvd(folder_ / "in.lvd", image);
    WriteLvd(folder_ / "mask.lvd", mask);
  }

  TemporaryFolder folder_;
};

// The first move of a run goes without --sync: xdotool's sync waits for the pointer to leave where it was, which
// it never does when the previous run left it on the same spot, and the wait ends only on xdotool's 15 s timeout.
// The events stay in order without it.
const char* const kFirstMove = " mousemove --window $w ";

// Zoom and best, a drag in the picture from its centre towards its top-left, and the amount slider's thumb dragged
// to the right end of the slider; then OK.
std::string EveryControl(const Geometry& at) {
  const double thumb = (10.0 - 1) / (100 - 1);  // the default amount 10 of 1..100
  const std::string move = " mousemove --sync --window $w ";
  const std::string slider = "tarvo/editSlider/slider";
  return "xdotool" + std::string(kFirstMove) + at.At("RadialBlur/Dialog/Zoom", 0.1, 0.5) + " click 1; xdotool" + move +
         at.At("RadialBlur/Dialog/Best", 0.1, 0.5) + " click 1; xdotool" + move +
         at.At("Project/Dialog/StaticView", 0.5, 0.5) + " mousedown 1" + move +
         at.At("Project/Dialog/StaticView", 0.4, 0.4) + move + at.At("Project/Dialog/StaticView", 0.25, 0.2) +
         " mouseup 1; xdotool" + move + at.At(slider.c_str(), thumb, 0.5) + " mousedown 1" + move +
         at.At(slider.c_str(), thumb + 0.05, 0.5) + move + at.At(slider.c_str(), 1.2, 0.5) + " mouseup 1; xdotool" +
         move + at.At("Project/Dialog/OKButton", 0.5, 0.5) + " click 1; ";
}

TEST_P(RadialBlurDialog, EveryControlChangedGivesTheImageOfItsReplay) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  WriteImage(GetParam());
  const Outcome ok = RunWith("filter RadialBlur in.lvd out.lvd --mask mask.lvd --dialog", EveryControl);
  ASSERT_EQ(ok.exit, 0) << ok.err;
  const std::string replayLine = ok.out.substr(0, ok.out.find('\n'));
  EXPECT_TRUE(Contains(replayLine, "Amnt=100")) << replayLine;
  EXPECT_TRUE(Contains(replayLine, "BlrM=Zm")) << replayLine;
  EXPECT_TRUE(Contains(replayLine, "BlrQ=Bst")) << replayLine;
  EXPECT_FALSE(Contains(replayLine, "Cntr=0.5,0.5")) << "the drag moved the centre: " << replayLine;
  EXPECT_TRUE(Contains(replayLine, "--mask mask.lvd")) << replayLine;
  const Outcome replay = RunRunner("filter RadialBlur in.lvd replay.lvd " + replayLine, folder_);
  ASSERT_EQ(replay.exit, 0) << replay.err;
  EXPECT_EQ(Slurp(folder_ / "out.lvd"), Slurp(folder_ / "replay.lvd"));
  EXPECT_NE(Slurp(folder_ / "out.lvd"), Slurp(folder_ / "in.lvd"));
}

TEST_P(RadialBlurDialog, EscapeAfterAChangeWritesNothing) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  WriteImage(GetParam());
  fs::copy_file(folder_ / "in.lvd", folder_ / "kept.lvd");
  const std::string before = Slurp(folder_ / "in.lvd");
  const Outcome cancel = RunWith("filter RadialBlur in.lvd kept.lvd --mask mask.lvd --dialog", [](const Geometry& at) {
    return "xdotool" + std::string(kFirstMove) + at.At("RadialBlur/Dialog/Zoom", 0.1, 0.5) + " click 1 key Escape";
  });
  EXPECT_EQ(cancel.exit, 130) << cancel.err;
  EXPECT_EQ(Slurp(folder_ / "kept.lvd"), before);
}

INSTANTIATE_TEST_SUITE_P(Depths, RadialBlurDialog, ::testing::Values(8, 16, 32));

}  // namespace
}  // namespace standin::test
