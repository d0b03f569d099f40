// Typing into a number field of every filter dialog that has one, as the editor's command line shows the dialog:
// a click into the field, Ctrl+A, the value typed, then a click on OK (Displace, whose OK goes on to ask for its map
// file, is worked by its own tests). The printed replay line carries the typed
// value, so the key presses reached the field and the click on OK committed it.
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

struct TypedField {
  const char* filter;  // as the runner knows it
  const char* title;   // of the dialog's window, before any zoom percentage
  const char* layout;
  const char* field;  // a number field's id, or an edit slider's, whose own field is then used
  const char* typed;
  const char* replayed;  // what the replay line then holds
};

void PrintTo(const TypedField& row, std::ostream* out) { *out << row.filter; }

// Where a view lies in the window: the layout solved on the offscreen twin, with the same fonts.
std::string CentreOf(const Tarvo::CView& view) {
  Tarvo::CRectL bounds = view.GetBounds();
  view.LocalToContext(bounds);
  return std::to_string((bounds.left + bounds.right) / 2) + " " + std::to_string((bounds.top + bounds.bottom) / 2);
}

// The md5 of the screen's pixels at a view, to wait until a click has shown in the field.
std::string FaceOf(const Tarvo::CView& view) {
  Tarvo::CRectL bounds = view.GetBounds();
  view.LocalToContext(bounds);
  return "import -window root -crop " + std::to_string(bounds.Width()) + "x" + std::to_string(bounds.Height()) +
         "+$((wx+" + std::to_string(bounds.left) + "))+$((wy+" + std::to_string(bounds.top) + ")) png:- | md5sum";
}

class TypingIntoAField : public Project::layout_check::LayoutTest, public ::testing::WithParamInterface<TypedField> {};

TEST_P(TypingIntoAField, TheTypedValueConfirmedWithOKIsInTheReplayLine) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  const TypedField& row = GetParam();
  const Project::layout_check::LoadedLayout layout(row.layout);
  ASSERT_TRUE(layout.IsLoaded());
  Tarvo::CView* field = layout.Find(row.field);
  ASSERT_NE(field, nullptr) << row.field;
  if (Tarvo::CView* own = field->FindSubView(Tarvo::CObjID("tarvo/editSlider/edit"), true)) field = own;
  Tarvo::CView* ok = layout.Find("Project/Dialog/OKButton");
  ASSERT_NE(ok, nullptr);

  TemporaryFolder folder;
  WriteLvd(folder / "in.lvd", Noise(ImageMode::RGB, 8, 120, 90, 0, 3));
  const OwnSettingsFolder settings;
  Outcome outcome{};
  std::thread runner([&] {
    outcome = RunRunner(std::string("filter ") + row.filter + " in.lvd out.lvd --dialog", folder, "timeout 60");
  });
  const std::string move = "xdotool mousemove --sync --window $w ";
  const std::string actions = std::string("w=$(timeout 20 xdotool search --sync --onlyvisible --name '^") + row.title +
                              "( \\(.*\\))?$' | head -1); [ -n \"$w\" ] && xdotool windowactivate --sync $w && " +
                              "eval $(xdotool getwindowgeometry --shell $w | sed 's/^X=/wx=/; s/^Y=/wy=/'); before=$(" +
                              FaceOf(*field) + "); " + move + CentreOf(*field) +
                              " click 1; for i in $(seq 100); do [ \"$(" + FaceOf(*field) +
                              ")\" != \"$before\" ] && break; done; xdotool key ctrl+a; xdotool type --delay 40 -- '" +
                              row.typed + "'; " + move + CentreOf(*ok) + " click 1";
  const int found = std::system(actions.c_str());
  runner.join();
  ASSERT_EQ(found, 0) << "the dialog's window did not appear";
  ASSERT_EQ(outcome.exit, 0) << outcome.err;
  const std::string line = outcome.out.substr(0, outcome.out.find('\n'));
  EXPECT_TRUE(Contains(" " + line + " ", std::string(" ") + row.replayed + " ")) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Filters, TypingIntoAField,
    ::testing::Values(
        TypedField{"ColorHalftone", "Color Halftone", "ColorHalftone.ora", "ColorHalftone/Radius", "17", "Rds=17"},
        TypedField{"Crystallize", "Crystallize", "Crystallize.ora", "Project/Dialog/CellSize", "42", "ClSz=42"},
        TypedField{"Extrude", "Extrude", "Extrude.ora", "ExtrudeFilter/Dialog/DepthEdit", "17", "ExtD=17"},
        TypedField{"Fibers", "Fibers", "Fibers.ora", "Project/Dialog/Strength", "9", "Strg=9"},
        TypedField{"LensFlare", "Lens Flare", "LensFlare.ora", "Project/Dialog/Brightness", "150", "Brgh=150"},
        TypedField{"Pinch", "Pinch", "Pinch.ora", "Project/Dialog/Amount", "-37", "Amnt=-37"},
        TypedField{"Pointillize", "Pointillize", "Pointillize.ora", "Project/Dialog/CellSize", "42", "ClSz=42"},
        TypedField{"RadialBlur", "Radial Blur", "RadialBlur.ora", "Project/Dialog/Amount", "37", "Amnt=37"},
        TypedField{"Ripple", "Ripple", "Ripple.ora", "Project/Dialog/Amount", "-321", "Amnt=-321"},
        TypedField{"SmartBlur", "Smart Blur", "SmartBlur.ora", "Project/Dialog/Threshold", "12.5", "Thsh=12.5"},
        TypedField{"Spherize", "Spherize", "Spherize.ora", "Project/Dialog/Amount", "-37", "Amnt=-37"},
        TypedField{"Tiles", "Tiles", "Tiles.ora", "Tiles/MaximumOffset", "37", "TlOf=37"},
        TypedField{"Twirl", "Twirl", "Twirl.ora", "Project/Dialog/Angle", "-321", "Angl=-321"},
        TypedField{"Wave", "Wave", "Wave.ora", "Project/Dialog/HScaleEdit", "37", "SclH=37"},
        TypedField{"ZigZag", "ZigZag", "Zigzag.ora", "Project/Dialog/Ridges", "12", "NmbR=12"}),
    [](const auto& info) { return std::string(info.param.filter); });

}  // namespace
}  // namespace standin::test
