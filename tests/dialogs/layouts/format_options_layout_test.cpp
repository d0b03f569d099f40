// The layouts of the format option dialogs and the path export's dialog as the module carries them: every control
// under its id and class, apart from its siblings and labelled, each group's radios its own children with one on.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "dialogs/base/p_dialog.h"
#include "dialogs/layouts/layout_check.h"
#include "framework/views/button_control.h"
#include "framework/views/pane.h"

namespace Project::layout_check {
namespace {

using FormatOptionsLayout = LayoutTest;

// Checked for every case in the test, so the tables below leave these two out.
constexpr IdClass kOKCancel[] = {{"Project/Dialog/OKButton", "CPushButton"},
                                 {"Project/Dialog/CancelButton", "CPushButton"}};

constexpr IdClass kBmp[] = {
    {"BmpFormat/FileFormatGroup", "CGroupPane"}, {"BmpFormat/Windows", "CRadioButton"},
    {"BmpFormat/OS2", "CRadioButton"},           {"BmpFormat/DepthGroup", "CGroupPane"},
    {"BmpFormat/1bit", "CRadioButton"},          {"BmpFormat/4bit", "CRadioButton"},
    {"BmpFormat/8bit", "CRadioButton"},          {"BmpFormat/16bit", "CRadioButton"},
    {"BmpFormat/24bit", "CRadioButton"},         {"BmpFormat/32bit", "CRadioButton"},
    {"BmpFormat/CompressRLE", "CCheckButton"},   {"BmpFormat/FlipRowOrder", "CCheckButton"},
    {"BmpFormat/AdvancedModes", "CPushButton"},
};
// BmpFormat/FlipRowOrder is in this table and in the one above. That is no clash, because each
// layout is loaded and searched on its own.
constexpr IdClass kBmpAdvanced[] = {
    {"BmpFormat/BitGroup", "CGroupPane"},    {"BmpFormat/X1R5G5B5", "CRadioButton"},
    {"BmpFormat/A1R5G5B5", "CRadioButton"},  {"BmpFormat/R5G6B5", "CRadioButton"},
    {"BmpFormat/X4R4G4B4", "CRadioButton"},  {"BmpFormat/A4R4G4B4", "CRadioButton"},
    {"BmpFormat/R8G8B8", "CRadioButton"},    {"BmpFormat/X8R8G8B8", "CRadioButton"},
    {"BmpFormat/A8R8G8B8", "CRadioButton"},  {"BmpFormat/FlipRowOrder", "CCheckButton"},
    {"BmpFormat/BasicModes", "CPushButton"},
};
constexpr IdClass kTarga[] = {
    {"TargaFormat/ResolutionGroup", "CGroupPane"},  {"TargaFormat/16BitsPerPixel", "CRadioButton"},
    {"TargaFormat/24BitsPerPixel", "CRadioButton"}, {"TargaFormat/32BitsPerPixel", "CRadioButton"},
    {"TargaFormat/CompressRLE", "CCheckButton"},
};
constexpr IdClass kIff[] = {
    {"IFFFormat/PlatformGroup", "CGroupPane"},
    {"IFFFormat/Amiga", "CRadioButton"},
    {"IFFFormat/Maya", "CRadioButton"},
};
constexpr IdClass kExrRead[] = {
    {"OpenEXRFormat/AlphaChannelGroup", "CGroupPane"},
    {"OpenEXRFormat/AlphaAsTransparency", "CRadioButton"},
    {"OpenEXRFormat/AlphaAsAlphaChannel", "CRadioButton"},
};
// Repeats the three alpha views of the read table and adds the compression group, since the two
// dialogs are separate layouts.
constexpr IdClass kExrWrite[] = {
    {"OpenEXRFormat/AlphaChannelGroup", "CGroupPane"},     {"OpenEXRFormat/AlphaAsTransparency", "CRadioButton"},
    {"OpenEXRFormat/AlphaAsAlphaChannel", "CRadioButton"}, {"OpenEXRFormat/CompressionGroup", "CGroupPane"},
    {"OpenEXRFormat/CompressionNone", "CRadioButton"},     {"OpenEXRFormat/CompressionZlib", "CRadioButton"},
    {"OpenEXRFormat/CompressionPIZ", "CRadioButton"},      {"OpenEXRFormat/CompressionRLE", "CRadioButton"},
    {"OpenEXRFormat/CompressionPXR24", "CRadioButton"},
};
// The choice here is a pop-up and not a group of radios, so its case below has an empty group
// list.
constexpr IdClass kPaths[] = {{"Project/StrokecraftExport/Popup", "CRadioPopup"}};

// The id of a group pane and the ids of the radios expected directly inside it. Each id also has
// to stand in the case's view table, because that is where a missing view or a wrong class gets
// reported.
struct Group {
  const char* id;
  std::vector<const char*> radios;
};

// The views are only a span over one of the constexpr tables above, which live as long as the
// program, while the groups are owned by the case itself.
struct Case {
  const char* layout;
  std::span<const IdClass> views;
  std::vector<Group> groups;
};

// Each group's radios are its direct children, and one of them is on as the text builds it.
std::vector<std::string> CheckGroups(const LoadedLayout& layout, const std::vector<Group>& groups) {
  // Collects every fault and doesn't stop at the first, so one run shows all that is wrong with a
  // layout. An empty list means the groups are sound.
  std::vector<std::string> faults;
  for (const Group& group : groups) {
    // The cast gives null both for an id that isn't found and for a view that isn't a pane.
    const auto* pane = dynamic_cast<const Tarvo::CPane*>(layout.Find(group.id));
    if (pane == nullptr) continue;  // reported by the class check
    int on = 0;
    for (const char* radio : group.radios) {
      const Tarvo::CView* view = layout.Find(radio);
      // The null test has to come first, as the supervisor is read from the view. Only the direct
      // parent counts: a radio inside a further pane within the group is a fault too.
      if (view == nullptr || view->GetSupervisor() != pane)
        faults.push_back(std::string(radio) + " is not a child of " + group.id);
      // A dynamic_cast of null gives null, so a missing radio adds 0 to the count and needs no
      // branch of its own. The && binds tighter than the ?:, so the whole test decides between 1
      // and 0.
      const auto* button = dynamic_cast<const Tarvo::CButtonControl*>(view);
      on += button != nullptr && button->IsOn() ? 1 : 0;
    }
    // Both none and several are faults. If all six depth radios of BMP.ora were off, the line
    // would read "BmpFormat/DepthGroup starts with 0 radios on".
    if (on != 1) faults.push_back(std::string(group.id) + " starts with " + std::to_string(on) + " radios on");
  }
  return faults;
}

TEST_F(FormatOptionsLayout, EveryControlIsThereApartAndLabelledAndEachGroupHoldsItsRadios) {
  // Each row ties a layout to its view table and its groups. A new radio has to go into both,
  // since the table checks its class and the group list checks its parent and whether it is on.
  const Case cases[] = {
      {"BMP.ora",
       kBmp,
       {{"BmpFormat/FileFormatGroup", {"BmpFormat/Windows", "BmpFormat/OS2"}},
        {"BmpFormat/DepthGroup",
         {"BmpFormat/1bit", "BmpFormat/4bit", "BmpFormat/8bit", "BmpFormat/16bit", "BmpFormat/24bit",
          "BmpFormat/32bit"}}}},
      {"BMPAdvanced.ora",
       kBmpAdvanced,
       {{"BmpFormat/BitGroup",
         {"BmpFormat/X1R5G5B5", "BmpFormat/A1R5G5B5", "BmpFormat/R5G6B5", "BmpFormat/X4R4G4B4", "BmpFormat/A4R4G4B4",
          "BmpFormat/R8G8B8", "BmpFormat/X8R8G8B8", "BmpFormat/A8R8G8B8"}}}},
      {"Targa.ora",
       kTarga,
       {{"TargaFormat/ResolutionGroup",
         {"TargaFormat/16BitsPerPixel", "TargaFormat/24BitsPerPixel", "TargaFormat/32BitsPerPixel"}}}},
      {"aiff.ora", kIff, {{"IFFFormat/PlatformGroup", {"IFFFormat/Amiga", "IFFFormat/Maya"}}}},
      {"OpenEXRReadOptions.ora",
       kExrRead,
       {{"OpenEXRFormat/AlphaChannelGroup",
         {"OpenEXRFormat/AlphaAsTransparency", "OpenEXRFormat/AlphaAsAlphaChannel"}}}},
      {"OpenEXRWriteOptions.ora",
       kExrWrite,
       {{"OpenEXRFormat/AlphaChannelGroup", {"OpenEXRFormat/AlphaAsTransparency", "OpenEXRFormat/AlphaAsAlphaChannel"}},
        {"OpenEXRFormat/CompressionGroup",
         {"OpenEXRFormat/CompressionNone", "OpenEXRFormat/CompressionZlib", "OpenEXRFormat/CompressionPIZ",
          "OpenEXRFormat/CompressionRLE", "OpenEXRFormat/CompressionPXR24"}}}},
      {"StrokecraftExport.ora", kPaths, {}},
  };
  for (const Case& c : cases) {
    // The expectations below don't name the layout, so the trace adds it to each failure message.
    SCOPED_TRACE(c.layout);
    const LoadedLayout layout(c.layout);
    // A failed ASSERT leaves the whole test, so the layouts after one that doesn't load are not
    // checked in that run. The EXPECT lines below let the loop go on.
    ASSERT_TRUE(layout.IsLoaded());
    EXPECT_EQ(layout.RootClass(), "PDialog");
    EXPECT_EQ(Lines(layout.CheckClasses(kOKCancel)), "");
    EXPECT_EQ(Lines(layout.CheckClasses(c.views)), "");
    EXPECT_EQ(Lines(layout.CheckSiblingsApart()), "");
    EXPECT_EQ(Lines(layout.CheckLabels()), "");
    // This relies on the class check above to report a missing group pane, which CheckGroups
    // passes over without a word.
    EXPECT_EQ(Lines(CheckGroups(layout, c.groups)), "");
  }
}

}  // namespace
}  // namespace Project::layout_check
