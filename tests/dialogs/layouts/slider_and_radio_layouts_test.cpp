// The layouts of Fibers, Ripple, Polar Coordinates, Smart Blur, Wind, Mezzotint and Pointillize as the module
// carries them: the preview with its zoom panel, OK and Cancel, and every control under its id and class, apart
// from its siblings and labelled, with each slider's range equal to the engine's constants.
#include <gtest/gtest.h>

#include <vector>

#include "dialogs/layouts/layout_check.h"
#include "filters/fibers/fibers.h"
#include "filters/pointillize/pointillize.h"
#include "filters/ripple/ripple.h"
#include "filters/smartblur/smart_blur.h"

namespace Project::layout_check {
namespace {

// The limits one slider's layout must carry. The test narrows the values it reads to float before
// comparing them with these.
struct SliderRange {
  const char* id;
  float minimum, maximum;  // the engines keep Smart Blur's limits as floats
};

// One dialog to check. The views are those it has beyond kCommon. An empty list of ranges, as for
// Polar, Wind and Mezzotint, skips the range loop.
struct LayoutCase {
  const char* name;
  std::vector<IdClass> views;
  std::vector<SliderRange> ranges;
};

// The test puts these in front of each case's own views, so a row of kCases need not repeat them.
const IdClass kCommon[] = {
    {"Project/Dialog/PreviewScroller", "PPreviewScroller"},
    {"Project/Dialog/PreviewPane", "PPreviewPane"},
    {"Project/Dialog/ZoomPanel", "CZoomPanel"},
    {"Project/Dialog/OKButton", "CPushButton"},
    {"Project/Dialog/CancelButton", "CPushButton"},
};

// Each row gives the layout's file name, its own views and its ranges, in the order of
// LayoutCase's fields. A slider with limits stands in both lists: the first has its class checked,
// the second its range.
const LayoutCase kCases[] = {
    {"Fibers.ora",
     {{"Project/Dialog/Variance", "PEditSlider"},
      {"Project/Dialog/Strength", "PEditSlider"},
      {"Project/Dialog/Randomize", "CPushButton"}},
     {{"Project/Dialog/Variance", kFibersDialogMin, kFibersDialogMax},
      {"Project/Dialog/Strength", kFibersDialogMin, kFibersDialogMax}}},
    {"Ripple.ora",
     {{"Project/Dialog/Amount", "PEditSlider"}, {"Project/Dialog/Size/Popup", "CRadioPopup"}},
     {{"Project/Dialog/Amount", kRippleMinAmount, kRippleMaxAmount}}},
    {"Polar.ora",
     {{"Project/Dialog/Group", "CGroupPane"},
      {"Project/Dialog/RectangularToPolar", "CRadioButton"},
      {"Project/Dialog/PolarToRectangular", "CRadioButton"}},
     {}},
    {"SmartBlur.ora",
     {{"Project/Dialog/Radius", "PEditSlider"},
      {"Project/Dialog/Threshold", "PEditSlider"},
      {"Project/Dialog/Quality/Popup", "CRadioPopup"},
      {"Project/Dialog/Mode/Popup", "CRadioPopup"}},
     {{"Project/Dialog/Radius", kSmartBlurMinRadius, kSmartBlurMaxRadius},
      {"Project/Dialog/Threshold", kSmartBlurMinThreshold, kSmartBlurMaxThreshold}}},
    {"Wind.ora",
     {{"Wind/MethodGroup", "CGroupPane"},
      {"WindBlur/Dialog/Wind", "CRadioButton"},
      {"WindBlur/Dialog/Blast", "CRadioButton"},
      {"WindBlur/Dialog/Stagger", "CRadioButton"},
      {"Wind/DirectionGroup", "CGroupPane"},
      {"Wind/Dialog/FromRight", "CRadioButton"},
      {"Wind/Dialog/FromLeft", "CRadioButton"}},
     {}},
    {"Mezzotint.ora", {{"Project/Dialog/Type/Popup", "CRadioPopup"}}, {}},
    {"Pointillize.ora",
     {{"Project/Dialog/CellSize", "PEditSlider"}},
     {{"Project/Dialog/CellSize", kPointillizeMinCell, kPointillizeMaxCell}}},
};

using SliderAndRadioLayouts = LayoutTest;

// One test walks all the cases. An ASSERT that fails ends the whole walk, so the layouts after it
// go unchecked in that run, while an EXPECT lets the walk go on.
TEST_F(SliderAndRadioLayouts, EveryControlIsThereApartAndLabelledWithTheEnginesRanges) {
  for (const LayoutCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const LoadedLayout layout(c.name);
    ASSERT_TRUE(layout.IsLoaded());
    EXPECT_EQ(layout.RootClass(), "PDialog");
    // The list is built anew for each case, so no views carry over from the one before. Fibers,
    // for example, gets the five common views and three of its own.
    std::vector<IdClass> views(std::begin(kCommon), std::end(kCommon));
    views.insert(views.end(), c.views.begin(), c.views.end());
    EXPECT_EQ(Lines(layout.CheckClasses(views)), "");
    EXPECT_EQ(Lines(layout.CheckSiblingsApart()), "");
    EXPECT_EQ(Lines(layout.CheckLabels()), "");
    for (const SliderRange& range : c.ranges) {
      const std::optional<Range> read = layout.ReadRange(range.id);
      // The optional must hold a range before the next two lines dereference it.
      ASSERT_TRUE(read.has_value()) << range.id;
      // A limit such as 0.1 is a different number as a float and as a double, so the value read is
      // narrowed before the exact comparison.
      EXPECT_EQ(static_cast<float>(read->minimum), range.minimum) << range.id;
      EXPECT_EQ(static_cast<float>(read->maximum), range.maximum) << range.id;
    }
  }
}

}  // namespace
}  // namespace Project::layout_check
