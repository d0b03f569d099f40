// Wave's layout as the module carries it: every control under its id and class, apart from its siblings and
// labelled, with the engine's ranges (a range's minimum one below the engine's top, its maximum one above the
// bottom), the radios directly inside their groups with one on, and the 200 x 150 preview.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/base/p_dialog.h"
#include "dialogs/layouts/layout_check.h"
#include "filters/wave/wave.h"
#include "framework/controls/group_pane.h"
#include "framework/controls/sliders/edit_slider.h"
#include "framework/controls/static_text.h"
#include "framework/views/view.h"

namespace Project::layout_check {
namespace {

using WaveLayout = LayoutTest;

// The wavelength, amplitude and scale rows pair a slider with a separate field whose id is the
// slider's plus "Edit". The range loop below builds its ids from that rule, so a renamed field
// must keep the suffix. Generators is a single PEditSlider and has no such partner here.
constexpr IdClass kWaveViews[] = {
    {"Project/Dialog/PreviewPane", "PPreviewPane"},
    {"Project/Dialog/OKButton", "CPushButton"},
    {"Project/Dialog/CancelButton", "CPushButton"},
    {"Project/Dialog/Randomize", "CPushButton"},
    {"Project/Dialog/Generators", "PEditSlider"},
    {"Project/Dialog/WavelengthMin", "COrselSlider"},
    {"Project/Dialog/WavelengthMinEdit", "CEditNumber"},
    {"Project/Dialog/WavelengthMax", "COrselSlider"},
    {"Project/Dialog/WavelengthMaxEdit", "CEditNumber"},
    {"Project/Dialog/AmplitudeMin", "COrselSlider"},
    {"Project/Dialog/AmplitudeMinEdit", "CEditNumber"},
    {"Project/Dialog/AmplitudeMax", "COrselSlider"},
    {"Project/Dialog/AmplitudeMaxEdit", "CEditNumber"},
    {"Project/Dialog/HScale", "COrselSlider"},
    {"Project/Dialog/HScaleEdit", "CEditNumber"},
    {"Project/Dialog/VScale", "COrselSlider"},
    {"Project/Dialog/VScaleEdit", "CEditNumber"},
    {"Wave/Dialog/TypeGroup", "CGroupPane"},
    {"Wave/Dialog/Sine", "CRadioButton"},
    {"Wave/Dialog/Triangle", "CRadioButton"},
    {"Wave/Dialog/Square", "CRadioButton"},
    {"Wave/Dialog/UndefinedGroup", "CGroupPane"},
    {"Wave/Dialog/Wraparound", "CRadioButton"},
    {"Wave/Dialog/RepeatEdgePixels", "CRadioButton"},
};

TEST_F(WaveLayout, EveryControlIsThereApartAndLabelledWithTheEnginesRanges) {
  const LoadedLayout layout("Wave.ora");
  ASSERT_TRUE(layout.IsLoaded());
  EXPECT_EQ(layout.RootClass(), "PDialog");
  EXPECT_EQ(Lines(layout.CheckClasses(kWaveViews)), "");
  EXPECT_EQ(Lines(layout.CheckSiblingsApart()), "");
  EXPECT_EQ(Lines(layout.CheckLabels()), "");
  EXPECT_EQ(layout.ReadRange("Project/Dialog/Generators"), (Range{kWaveMinGenerators, kWaveMaxGenerators}));
  // With engine limits of 1 and 10, say, the minimum's controls would run from 1 to 9 and the
  // maximum's from 2 to 10. Wherever the minimum stands, a larger maximum can then still be set.
  // The amplitude rows below are held to these same length constants.
  const Range minimum{kWaveMinLength, kWaveMaxLength - 1}, maximum{kWaveMinLength + 1, kWaveMaxLength};
  const Range scale{kWaveMinScale, kWaveMaxScale};
  // The names are the ids without their "Project/Dialog/" prefix.
  const struct {
    const char* name;
    Range range;
  } pairs[] = {{"WavelengthMin", minimum}, {"WavelengthMax", maximum}, {"AmplitudeMin", minimum},
               {"AmplitudeMax", maximum},  {"HScale", scale},          {"VScale", scale}};
  for (const auto& pair : pairs) {
    // The slider and its field are separate views with a range each, so both are read:
    // WavelengthMin stands for Project/Dialog/WavelengthMin and Project/Dialog/WavelengthMinEdit.
    const std::string slider = std::string("Project/Dialog/") + pair.name;
    EXPECT_EQ(layout.ReadRange(slider.c_str()), pair.range) << pair.name;
    EXPECT_EQ(layout.ReadRange((slider + "Edit").c_str()), pair.range) << pair.name;
  }
  const Tarvo::CRectL preview = layout.Find("Project/Dialog/PreviewPane")->GetFrame();
  EXPECT_EQ(preview.Width(), kWavePreviewWidth);
  EXPECT_EQ(preview.Height(), kWavePreviewHeight);

  // Each group is listed with its radios and the one that must be on as the layout loads.
  const struct {
    const char* group;
    std::vector<const char*> radios;
    const char* on;
  } groups[] = {
      {"Wave/Dialog/TypeGroup", {"Wave/Dialog/Sine", "Wave/Dialog/Triangle", "Wave/Dialog/Square"}, "Wave/Dialog/Sine"},
      {"Wave/Dialog/UndefinedGroup",
       {"Wave/Dialog/Wraparound", "Wave/Dialog/RepeatEdgePixels"},
       "Wave/Dialog/RepeatEdgePixels"},
  };
  for (const auto& group : groups) {
    // The cast gives null for a view of another class as well, so the assertion below guards the
    // calls on the pane.
    auto* pane = dynamic_cast<Tarvo::CGroupPane*>(layout.Find(group.group));
    ASSERT_NE(pane, nullptr) << group.group;
    for (const char* radio : group.radios) EXPECT_EQ(layout.Find(radio)->GetSupervisor(), pane) << radio;
    EXPECT_EQ(pane->GetSelectedID(), Tarvo::CObjID(group.on)) << group.group;
  }
}

// Gives the view's bounds in screen coordinates. LocalToScreen converts the rectangle in place.
// Views with different parents can only be compared in such a shared system.
Tarvo::CRectL OnScreen(const Tarvo::CView& view) {
  Tarvo::CRectL rect = view.GetBounds();
  view.LocalToScreen(rect);
  return rect;
}

// Searches the view itself and then its children, depth first, and returns the first text that
// begins with the words given, or null if there is none. Matching only the beginning lets a
// caption end in a colon, for example.
const Tarvo::CStaticText* TextReading(const Tarvo::CView& view, std::string_view shown) {
  if (const auto* text = dynamic_cast<const Tarvo::CStaticText*>(&view)) {
    Tarvo::CString label = text->GetText();
    // Localize changes the local string in place, so the comparison is with the words shown and
    // not with a key the layout may hold.
    label.Localize();
    if (label.View().starts_with(shown)) return text;
  }
  for (std::uint32_t i = 0; i < view.CountChildren(); ++i) {
    if (const Tarvo::CStaticText* found = TextReading(*view.GetChild(i), shown)) return found;
  }
  return nullptr;
}

// The caption names the generators' field before it, on the field's line, as every other row of the dialog does.
TEST_F(WaveLayout, TheGeneratorsCaptionStandsLeftOfItsField) {
  const LoadedLayout layout("Wave.ora");
  ASSERT_TRUE(layout.IsLoaded());
  const Tarvo::CStaticText* caption = TextReading(layout.Dialog(), "Number of Generators");
  ASSERT_NE(caption, nullptr);
  // The caption is measured against the field inside the edit slider, not against the whole
  // control, whose frame also takes in its other parts.
  const Tarvo::CView* field =
      layout.Find("Project/Dialog/Generators")->FindSubView(Tarvo::CEditSlider::FieldID(), true);
  ASSERT_NE(field, nullptr);
  const Tarvo::CRectL text = OnScreen(*caption), box = OnScreen(*field);
  // Edges may touch across, so a caption ending at 100 passes with a field starting at 100. Down
  // the dialog the two must truly overlap: a caption from 10 to 24 fails against a field from 24
  // to 40, but passes against one from 8 to 28.
  EXPECT_LE(text.right, box.left);
  EXPECT_LT(text.top, box.bottom);
  EXPECT_GT(text.bottom, box.top);
}

}  // namespace
}  // namespace Project::layout_check
