// HSB/HSL's layout as the module carries it: both groups with their three radios each, OK and Cancel, apart
// from each other and labelled.
#include <gtest/gtest.h>

#include "dialogs/layouts/layout_check.h"
#include "filters/hsbhsl/hsbhsl.h"

namespace Project::layout_check {
namespace {

using HsbHslLayout = LayoutTest;

constexpr IdClass kViews[] = {
    {"HSBHSL/InputMode", "CGroupPane"},         {"HSBHSL/Input/RGB", "CRadioButton"},
    {"HSBHSL/Input/HSB", "CRadioButton"},       {"HSBHSL/Input/HSL", "CRadioButton"},
    {"HSBHSL/OutputMode", "CGroupPane"},        {"HSBHSL/Output/RGB", "CRadioButton"},
    {"HSBHSL/Output/HSB", "CRadioButton"},      {"HSBHSL/Output/HSL", "CRadioButton"},
    {"Project/Dialog/OKButton", "CPushButton"}, {"Project/Dialog/CancelButton", "CPushButton"},
};

TEST_F(HsbHslLayout, EveryControlIsThereApartAndLabelled) {
  const LoadedLayout layout("hsbhsl.ora");
  ASSERT_TRUE(layout.IsLoaded());
  EXPECT_EQ(layout.RootClass(), "PDialog");
  EXPECT_EQ(Lines(layout.CheckClasses(kViews)), "");
  EXPECT_EQ(Lines(layout.CheckSiblingsApart()), "");
  EXPECT_EQ(Lines(layout.CheckLabels()), "");
}

}  // namespace
}  // namespace Project::layout_check
