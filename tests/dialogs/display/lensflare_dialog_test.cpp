// The Lens Flare dialog as the editor shows it, on a display, worked with xdotool: a lens radio, a drag in the
// preview and the brightness slider give the image of the printed replay line, on an image with a selection and an
// alpha plane at 8, 16 and 32 bits; an Option-click opens the precise-centre dialog in front, whose Cancel keeps
// the centre and whose typed values confirmed by its OK are the centre used; Escape after every change leaves the
// document as it was.
#include <optional>
#include <string>
#include <tuple>

#include "filter_dialog_driver.h"

namespace standin::test::dialog_driver {
namespace {

class LensFlareDialog : public FilterDialogTest {
 protected:
  RunResult RunWith(Document& doc, const Actions& actions) {
    return FilterDialogTest::RunWith("LensFlare", "Lens Flare", doc, {}, actions);
  }
};

// A wide picture, its selection graded from 40 at the left to 255 at the right.
Document FlarePhoto(int depth) {
  Document doc = Photo(depth, 360, 180, 5);
  for (size_t i = 0; i < doc.selection->size(); ++i) (*doc.selection)[i] = uint8_t(40 + (i % 360) * 215 / 359);
  return doc;
}

// The movie prime radio, a drag in the preview towards its upper right, and the brightness slider's thumb dragged
// to the right end of the slider; then OK.
std::string EveryControl(const Descriptor& window) {
  const Descriptor* radio = FindView(window, "LensFlare/Dialog/MoviePrime");
  const Descriptor* pane = FindView(window, "Project/Dialog/PreviewPane");
  const Descriptor* slider = FindView(window, "tarvo/editSlider/slider");
  const Descriptor* ok = FindView(window, "Project/Dialog/OKButton");
  if (!radio || !pane || !slider || !ok) return "xdotool key Escape";
  const double thumb = (100.0 - 10) / (300 - 10);  // the default brightness 100 of 10..300
  return "xdotool" + Move(Point(*radio, 0.1, 0.5), true) + " click 1; xdotool" + Move(Point(*pane, 0.3, 0.5), true) +
         " mousedown 1" + Move(Point(*pane, 0.5, 0.45), true) + Move(Point(*pane, 0.7, 0.4), true) +
         " mouseup 1; xdotool" + Move(Point(*slider, thumb, 0.5), true) + " mousedown 1" +
         Move(Point(*slider, thumb + 0.05, 0.5), true) + Move(Point(*slider, 1.2, 0.5), true) + " mouseup 1; xdotool" +
         Move(Point(*ok, 0.5, 0.5), true) + " click 1; ";
}

template <class T>
std::optional<T> Recorded(const RunResult& run, const char (&key)[5]) {
  const Value* value = run.recorded ? run.recorded->Find(MakeFourCC(key)) : nullptr;
  const auto* read = value ? std::get_if<T>(&value->v) : nullptr;
  return read ? std::optional<T>(*read) : std::nullopt;
}

// Brightness, lens and centre as the run recorded them.
std::tuple<std::optional<int32_t>, FourCC, double, double> Settings(const RunResult& run) {
  const auto lens = Recorded<Enumerated>(run, "Lns ");
  const auto centre = Recorded<ObjectValue>(run, "FlrC");
  auto axis = [&](const char(&key)[5]) {
    const Value* value = centre ? centre->descriptor->Find(MakeFourCC(key)) : nullptr;
    const auto* number = value ? std::get_if<double>(&value->v) : nullptr;
    return number ? *number : -1.0;
  };
  return {Recorded<int32_t>(run, "Brgh"), lens ? lens->value : 0, axis("Hrzn"), axis("Vrtc")};
}

class LensFlareDialogDepths : public LensFlareDialog, public ::testing::WithParamInterface<int> {};

TEST_P(LensFlareDialogDepths, EveryControlChangedGivesTheImageOfItsReplay) {
  Document doc = FlarePhoto(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run = RunWith(doc, EveryControl);
  ASSERT_TRUE(run.Ok()) << run.result;
  EXPECT_EQ(Recorded<int32_t>(run, "Brgh"), 300) << "the slider dragged to its end";
  const auto lens = Recorded<Enumerated>(run, "Lns ");
  ASSERT_TRUE(lens.has_value());
  EXPECT_EQ(lens->value, MakeFourCC("PnVs"));
  const auto centre = Recorded<ObjectValue>(run, "FlrC");
  ASSERT_TRUE(centre.has_value());
  const Value* across = centre->descriptor->Find(MakeFourCC("Hrzn"));
  ASSERT_NE(across, nullptr);
  ASSERT_TRUE(std::holds_alternative<double>(across->v));
  EXPECT_GT(std::get<double>(across->v), 0.6) << "the drag moved the centre to the right";

  ExpectReplayEquals("LensFlare", original, doc, run);
}

INSTANTIATE_TEST_SUITE_P(Depths, LensFlareDialogDepths, ::testing::Values(8, 16, 32));

// A drag places the centre to the right; an Option-click further left opens the precise-centre dialog in front of
// the Lens Flare dialog, where a click on its Cancel button (from its layout: 12 points in, a 100-point button at
// the bottom) closes it and leaves the centre where the drag put it. When the dialog does not open, or opens
// behind so that the click misses it, the run is cancelled.
std::string OptionClickThenPreciseCancel(const Descriptor& window) {
  const Descriptor* pane = FindView(window, "Project/Dialog/PreviewPane");
  const Descriptor* ok = FindView(window, "Project/Dialog/OKButton");
  if (!pane || !ok) return "xdotool key Escape";
  const std::string waitGone =
      "gone=0; for i in $(seq 400); do xdotool search --onlyvisible --name '^Precise Flare Center$' >/dev/null || "
      "{ gone=1; break; }; sleep 0.05; done; ";
  return "xdotool" + Move(Point(*pane, 0.3, 0.5), true) + " mousedown 1" + Move(Point(*pane, 0.8, 0.5), true) +
         " mouseup 1; xdotool" + Move(Point(*pane, 0.2, 0.8), true) +
         " keydown alt click 1 keyup alt; "
         "p=$(timeout 20 xdotool search --sync --onlyvisible --name '^Precise Flare Center$' | head -1); "
         "if [ -z \"$p\" ]; then xdotool key Escape; exit; fi; "
         "eval $(xdotool getwindowgeometry --shell $p); "
         "xdotool mousemove --sync --window $p 62 $((HEIGHT - 24)) click 1; " +
         waitGone + "if [ $gone = 1 ]; then xdotool windowactivate --sync $w" + Move(Point(*ok, 0.5, 0.5), true) +
         " click 1; else xdotool windowactivate --sync $p key Escape; " + waitGone +
         "xdotool windowactivate --sync $w key Escape; fi; ";
}

TEST_F(LensFlareDialog, AnOptionClickOpensThePreciseCentreDialogInFrontAndItsCancelKeepsTheCentre) {
  Document doc = FlarePhoto(8);
  const Document original = CopyOf(doc);
  const RunResult run = RunWith(doc, OptionClickThenPreciseCancel);
  ASSERT_TRUE(run.Ok()) << run.result << ": the precise-centre dialog did not open, or not in front";
  const auto centre = Recorded<ObjectValue>(run, "FlrC");
  ASSERT_TRUE(centre.has_value());
  const Value* across = centre->descriptor->Find(MakeFourCC("Hrzn"));
  ASSERT_NE(across, nullptr);
  ASSERT_TRUE(std::holds_alternative<double>(across->v));
  EXPECT_GT(std::get<double>(across->v), 0.7) << "the Option-click did not move the centre, nor did the Cancel";

  ExpectReplayEquals("LensFlare", original, doc, run);
}

// An Option-click, the Option key let go once the precise-centre dialog is up, and the centre typed into its two
// fields in pixels of the 360 x 180 image (the fields' places from its layout: 12 points in, a 20-point label and
// an 80-point field, twice), confirmed by clicking its OK button; then the Lens Flare dialog's OK.
std::string PreciseCentreTyped(const Descriptor& window) {
  const Descriptor* pane = FindView(window, "Project/Dialog/PreviewPane");
  const Descriptor* ok = FindView(window, "Project/Dialog/OKButton");
  if (!pane || !ok) return "xdotool key Escape";
  const std::string field = " mousemove --sync --window $p ";
  return "xdotool" + Move(Point(*pane, 0.5, 0.5), true) +
         " keydown alt click 1; "
         "p=$(timeout 20 xdotool search --sync --onlyvisible --name '^Precise Flare Center$' | head -1); "
         "xdotool keyup alt; if [ -z \"$p\" ]; then xdotool key Escape; exit; fi; "
         "eval $(xdotool getwindowgeometry --shell $p); "
         "xdotool windowactivate --sync $p" +
         field + "80 $((HEIGHT / 2)) click 1 key ctrl+a type 270; xdotool" + field +
         "196 $((HEIGHT / 2)) click 1 key ctrl+a type 45; xdotool" + field +
         "170 $((HEIGHT - 24)) click 1; "
         "for i in $(seq 400); do xdotool search --onlyvisible --name '^Precise Flare Center$' >/dev/null || "
         "break; sleep 0.05; done; "
         "xdotool windowactivate --sync $w" +
         Move(Point(*ok, 0.5, 0.5), true) + " click 1; ";
}

TEST_F(LensFlareDialog, ACentreTypedIntoThePreciseDialogAndConfirmedByItsOKIsTheCentreUsed) {
  Document doc = FlarePhoto(16);
  const Document original = CopyOf(doc);
  const RunResult run = RunWith(doc, PreciseCentreTyped);
  ASSERT_TRUE(run.Ok()) << run.result;
  const auto centre = Recorded<ObjectValue>(run, "FlrC");
  ASSERT_TRUE(centre.has_value());
  const Value* across = centre->descriptor->Find(MakeFourCC("Hrzn"));
  const Value* down = centre->descriptor->Find(MakeFourCC("Vrtc"));
  ASSERT_TRUE(across && down);
  ASSERT_TRUE(std::holds_alternative<double>(across->v) && std::holds_alternative<double>(down->v));
  EXPECT_EQ(std::get<double>(across->v), 0.75) << "270 of 360 pixels";
  EXPECT_EQ(std::get<double>(down->v), 0.25) << "45 of 180 pixels";

  ExpectReplayEquals("LensFlare", original, doc, run);
}

TEST_F(LensFlareDialog, EscapeAfterEveryChangeLeavesTheDocumentAndTheKeptParametersAsTheyWere) {
  const auto confirmAtOnce = [](const Descriptor&) { return std::string("xdotool key Return"); };
  Document first = FlarePhoto(8);
  const RunResult before = RunWith(first, confirmAtOnce);
  ASSERT_TRUE(before.Ok()) << before.result;

  Document doc = FlarePhoto(16);
  const Document original = CopyOf(doc);
  const RunResult run = RunWith(doc, [](const Descriptor& window) {
    const std::string everything = EveryControl(window);
    // Everything but the final OK click, then Escape.
    return everything.substr(0, everything.rfind("xdotool")) + "xdotool key Escape";
  });
  EXPECT_EQ(run.result, 1) << "Lens Flare answers a cancelled dialog with 1";
  ExpectUnchanged(doc, original);

  Document after = FlarePhoto(8);
  const RunResult kept = RunWith(after, confirmAtOnce);
  ASSERT_TRUE(kept.Ok()) << kept.result;
  EXPECT_EQ(Settings(kept), Settings(before)) << "Cancel kept the parameters as they were";
  ExpectUnchanged(after, first);
}

}  // namespace
}  // namespace standin::test::dialog_driver
