// The Twirl dialog as the editor shows it, on a display: its views read back through "getViewInfo" while it is
// up, and OK and Cancel worked with xdotool.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "filter_dialog_driver.h"

namespace standin::test::dialog_driver {
namespace {

// Fixes the filter name and the window's title, so a test supplies just its document, its option
// words and a function that turns the described window into shell commands. Control goes through
// the base class's RunWith, which hands pictures to Shown. Tests then judge the returned result,
// the recorded options and the planes, mostly against a copy taken before the run.
class TwirlDialog : public FilterDialogTest {
 protected:
  // Runs Twirl with its dialog, and the actions once the dialog has drawn and described itself.
  RunResult RunWith(Document& doc, const std::vector<std::string>& keys, const Actions& actions) {
    // A test may run the dialog more than once on one fixture, so the maximum starts again at zero
    // or an earlier run's zoom would count for the next.
    widestPicture_ = 0;
    // The optional tail lets the pattern match a title that carries a zoom, such as "Twirl
    // (150%)", as well as the bare name.
    return FilterDialogTest::RunWith("Twirl", "Twirl( .*)?", doc, keys, actions);
  }

  RunResult RunWithKeys(Document& doc, const std::string& keys) {
    return RunWith(doc, {}, [&](const Descriptor&) { return "xdotool key " + keys; });
  }

  // Keeps a maximum rather than the last width, so a zoom step still shows after the view has been
  // zoomed out again. The explicit load gives std::max two arguments of one type, which its
  // template needs.
  void Shown(const abi::PixelMap& map) override {
    widestPicture_ = std::max(widestPicture_.load(), map.bounds.right - map.bounds.left);
  }

  std::atomic<int32_t> widestPicture_{0};  // of the pictures shown, for the zoom reached
};

TEST_F(TwirlDialog, DescribesItsViewsWhileUpAndOKRunsTheFilter) {
  Document doc = Noise(ImageMode::RGB, 8, 160, 120, 1);
  const Document original = CopyOf(doc);
  const RunResult run = RunWithKeys(doc, "Return");
  ASSERT_TRUE(run.Ok()) << run.result;
  // No control was touched, so this difference shows that confirming the default angle is enough
  // to run the filter.
  EXPECT_NE(doc.planes[0], original.planes[0]);

  // Read after the run has ended, and asserted because the next statement dereferences it.
  ASSERT_NE(Description(), nullptr) << "the dialog did not describe itself";
  const Descriptor& window = *Description();
  // Short keys are filled up with spaces to four characters; the blanks belong to the key and a
  // lookup without them would not match.
  EXPECT_EQ(Text(window, MakeFourCC("Nm  ")), "Project/Dialog");
  const Value* visible = window.Find(MakeFourCC("Vsbl"));
  ASSERT_NE(visible, nullptr);
  EXPECT_TRUE(std::get<bool>(visible->v));
  for (const char* name : {"Project/Dialog/OKButton", "Project/Dialog/CancelButton"}) {
    const Descriptor* button = FindView(window, name);
    ASSERT_NE(button, nullptr) << name << " in " << Names(window);
    EXPECT_EQ(Text(*button, MakeFourCC("Type")), "button") << name;
    EXPECT_EQ(Text(*button, MakeFourCC("Knd ")), "pushButton") << name;
    EXPECT_EQ(Text(*button, MakeFourCC("Vl  ")), "off") << name;
    EXPECT_GT(Edge(*button, "Rght"), Edge(*button, "Left")) << name;
  }
  const Descriptor* pane = FindView(window, "Project/Dialog/PreviewPane");
  const Descriptor* picture = FindView(window, "Project/Dialog/StaticView");
  ASSERT_TRUE(pane && picture) << Names(window);
  EXPECT_EQ(Edge(*picture, "Rght") - Edge(*picture, "Left"), 128);
  EXPECT_EQ(Edge(*picture, "Btom") - Edge(*picture, "Top "), 128);
  // Touching edges are allowed; an overlap is not.
  EXPECT_LE(Edge(*pane, "Rght"), Edge(*picture, "Left")) << "the preview lies left of the picture";

  // The angle's field reads back the engine's default over its range.
  const Descriptor* angle = FindOfType(window, "editNumber");
  ASSERT_NE(angle, nullptr) << Names(window);
  EXPECT_EQ(Read<int32_t>(*angle, "integerValue"), 50);
  EXPECT_EQ(Read<double>(*angle, "floatValue"), 50.0);
  EXPECT_EQ(Read<int32_t>(*angle, "integerMinimum"), -999);
  EXPECT_EQ(Read<int32_t>(*angle, "integerMaximum"), 999);
  EXPECT_EQ(Text(*angle, StringKey("string")), "50");
  EXPECT_EQ(Read<bool>(*angle, "isEditable"), true);
  EXPECT_EQ(Read<bool>(*angle, "mixed"), false);
  EXPECT_EQ(Read<bool>(*angle, "valueInRange"), true);
}

// Holds Ctrl until the Cancel button shows its new title, clicks it and lets go. (Alt with a click or Escape is
// the window manager's; Reset is tested on the offscreen twin.)
std::string ClickCancelHoldingCtrl(const Descriptor& window) {
  const Descriptor* cancel = FindView(window, "Project/Dialog/CancelButton");
  if (cancel == nullptr) return "xdotool key Escape";
  const int32_t left = Edge(*cancel, "Left"), top = Edge(*cancel, "Top ");
  const int32_t width = Edge(*cancel, "Rght") - left, height = Edge(*cancel, "Btom") - top;
  // The crop is written as width x height + left + top, relative to the window. Hashing the pixels
  // gives the shell a short string to compare.
  const std::string face = "import -window $w -crop " + std::to_string(width) + "x" + std::to_string(height) + "+" +
                           std::to_string(left) + "+" + std::to_string(top) + " png:- | md5sum";
  // The first face is taken before Ctrl goes down, as the loop waits for a difference from it. The
  // loop ends after 100 captures even if nothing changed, and the click follows either way. Ctrl
  // is released after the click, so the click still counts as one made with Ctrl.
  return "before=$(" + face + "); xdotool keydown ctrl; for i in $(seq 100); do [ \"$(" + face +
         ")\" != \"$before\" ] && break; done; xdotool mousemove --window $w " + std::to_string(left + width / 2) +
         " " + std::to_string(top + height / 2) + " click 1 keyup ctrl; ";
}

TEST_F(TwirlDialog, CancelClickedWithCtrlSetsTheDefaultAngleAndTheDialogStaysOpen) {
  Document doc = Noise(ImageMode::RGB, 8, 96, 64);
  // This first run shows that the option reaches the dialog and that Return alone keeps 10, so the
  // 50 of the second run must come from the Ctrl click.
  const RunResult kept = RunWith(doc, {"Angl=10"}, [](const Descriptor&) { return "xdotool key Return"; });
  ASSERT_TRUE(kept.Ok()) << kept.result;
  EXPECT_EQ(RecordedInteger(kept, "Angl"), 10);
  const RunResult defaults = RunWith(
      doc, {"Angl=10"}, [](const Descriptor& window) { return ClickCancelHoldingCtrl(window) + "xdotool key Return"; });
  // A Cancel that closed the dialog would not give an Ok result, so this also checks that it
  // stayed open for Return.
  ASSERT_TRUE(defaults.Ok()) << defaults.result;
  EXPECT_EQ(RecordedInteger(defaults, "Angl"), 50);
}

// Drags the angle slider's thumb from the value's place to the right end of the slider.
std::string DragAngleToTheRight(const Descriptor& window) {
  const Descriptor* slider = FindView(window, "tarvo/editSlider/slider");
  if (slider == nullptr) return "xdotool key Escape";
  const int32_t left = Edge(*slider, "Left"), right = Edge(*slider, "Rght");
  const int32_t y = (Edge(*slider, "Top ") + Edge(*slider, "Btom")) / 2;
  // Multiplies before dividing, since 1049 / 1998 alone is 0 in integers. For a slider from 100 to
  // 300: 200 * 1049 / 1998 = 105, so the thumb is at 205.
  const int32_t thumb = left + (right - left) * (50 + 999) / 1998;  // the default angle 50 of -999..999
  const std::string at = " mousemove --window $w ";
  // The press has to land on the thumb. A first move of 10 pixels comes before the long one, and
  // the drag stops 4 pixels short of the edge to stay on the slider. The trailing separator lets a
  // caller append its next command.
  return "xdotool" + at + std::to_string(thumb) + " " + std::to_string(y) + " mousedown 1" + at +
         std::to_string(thumb + 10) + " " + std::to_string(y) + at + std::to_string(right - 4) + " " +
         std::to_string(y) + " mouseup 1; ";
}

class TwirlDialogDepths : public TwirlDialog, public ::testing::WithParamInterface<int> {};

TEST_P(TwirlDialogDepths, ADraggedAngleGivesTheImageOfItsReplayAndTheSourceIsUntouched) {
  Document doc = Noise(ImageMode::RGB, GetParam(), 200, 150, 1);
  std::vector<uint8_t> mask(size_t(doc.width) * doc.height);
  // The product wraps at 256 (i = 37 gives 259, stored as 3). As 7 is odd, 256 successive pixels
  // take every selection level once, from unselected to fully selected.
  for (size_t i = 0; i < mask.size(); ++i) mask[i] = uint8_t(i * 7);
  doc.selection = mask;
  // Copied after the selection is set, because the replay must filter through the same mask to
  // give the same planes.
  const Document original = CopyOf(doc);
  const RunResult run =
      RunWith(doc, {}, [](const Descriptor& window) { return DragAngleToTheRight(window) + "xdotool key Return"; });
  ASSERT_TRUE(run.Ok()) << run.result;
  const auto angle = RecordedInteger(run, "Angl");
  ASSERT_TRUE(angle.has_value());
  // A loose bound, as the exact angle depends on the slider's width in pixels; staying at the
  // default 50 would fail it.
  EXPECT_GT(*angle, 500) << "the drag moved the angle towards 999";

  Document replayed = CopyOf(original);
  // The replay starts from the untouched copy, so a preview that had written into the document
  // would show up as a difference in the planes.
  ASSERT_TRUE(Module().Replay("Twirl", replayed, run.recorded).Ok());
  for (int p = 0; p < doc.PlaneCount(); ++p) EXPECT_EQ(doc.planes[p], replayed.planes[p]) << "plane " << p;
}

// Zooms in twice with the panel's plus button and once with Alt and the wheel over the preview, pans with a drag,
// zooms out again with the wheel and the minus button.
std::string ZoomPanAndWheel(const Descriptor& window) {
  const Descriptor* plus = FindView(window, "Tarvo/ZoomPanel/IncButton");
  const Descriptor* minus = FindView(window, "Tarvo/ZoomPanel/DecButton");
  const Descriptor* pane = FindView(window, "Project/Dialog/PreviewPane");
  // Without these views there is nowhere to aim; Escape cancels the dialog, and the caller's check
  // of the result then fails.
  if (plus == nullptr || minus == nullptr || pane == nullptr) return "xdotool key Escape; ";
  auto centre = [](const Descriptor& view) {
    return std::to_string((Edge(view, "Left") + Edge(view, "Rght")) / 2) + " " +
           std::to_string((Edge(view, "Top ") + Edge(view, "Btom")) / 2);
  };
  const int32_t x = (Edge(*pane, "Left") + Edge(*pane, "Rght")) / 2,
                y = (Edge(*pane, "Top ") + Edge(*pane, "Btom")) / 2;
  const std::string at = " mousemove --window $w ";
  // In X, buttons 4 and 5 are the two directions of the wheel. Alt is let go before button 1 goes
  // down, so the pan is a plain drag, made in two equal steps to 40 pixels left and 30 up. The
  // pauses separate the steps that follow.
  return "xdotool" + at + centre(*plus) + " click 1 click 1" + at + std::to_string(x) + " " + std::to_string(y) +
         " keydown alt click 5 keyup alt mousedown 1" + at + std::to_string(x - 20) + " " + std::to_string(y - 15) +
         at + std::to_string(x - 40) + " " + std::to_string(y - 30) +
         " mouseup 1 sleep 0.2 keydown alt click 4 keyup alt sleep 0.2" + at + centre(*minus) + " click 1 sleep 0.2; ";
}

TEST_P(TwirlDialogDepths, ZoomingAndPanningThePreviewLeavesTheDocumentAndTheResultAsTheReplayGivesThem) {
  Document doc = Noise(ImageMode::RGB, GetParam(), 240, 180, 1);
  std::vector<uint8_t> mask(size_t(doc.width) * doc.height);
  for (size_t i = 0; i < mask.size(); ++i) mask[i] = uint8_t(i * 3);
  doc.selection = mask;
  const Document original = CopyOf(doc);
  const RunResult run = RunWith(doc, {}, [](const Descriptor& window) {
    // The angle is dragged first, so the zooming and panning happen with a changed value, which
    // they must not disturb.
    return DragAngleToTheRight(window) + ZoomPanAndWheel(window) + "xdotool key Return";
  });
  ASSERT_TRUE(run.Ok()) << run.result;
  // Holds although the actions end by zooming out, because the widest picture of the whole run is
  // kept.
  EXPECT_EQ(widestPicture_, 300) << "zoomed in, the magnified picture fills the 300-pixel pane";
  Document replayed = CopyOf(original);
  ASSERT_TRUE(Module().Replay("Twirl", replayed, run.recorded).Ok());
  for (int p = 0; p < doc.PlaneCount(); ++p) EXPECT_EQ(doc.planes[p], replayed.planes[p]) << "plane " << p;
}

// Runs both parameterised tests at 8 and at 16 bits, four cases in all; the plain TwirlDialog
// tests are not repeated.
INSTANTIATE_TEST_SUITE_P(Depths, TwirlDialogDepths, ::testing::Values(8, 16));

TEST_F(TwirlDialog, EscapeCancelsAndLeavesTheDocumentAsItWas) {
  Document doc = Noise(ImageMode::RGB, 16, 160, 120, 1);
  // A level of 128 selects each pixel partly, so a filter run that went ahead despite Escape would
  // alter pixels across the image.
  doc.selection = std::vector<uint8_t>(size_t(doc.width) * doc.height, 128);
  const Document original = CopyOf(doc);
  const RunResult run =
      RunWith(doc, {}, [](const Descriptor& window) { return DragAngleToTheRight(window) + "xdotool key Escape"; });
  EXPECT_EQ(run.result, kUserCancelled);
  for (int p = 0; p < doc.PlaneCount(); ++p) EXPECT_EQ(doc.planes[p], original.planes[p]) << "plane " << p;
}

}  // namespace
}  // namespace standin::test::dialog_driver
