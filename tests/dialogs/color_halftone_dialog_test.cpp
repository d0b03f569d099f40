// The Color Halftone dialog: its five fields edit a working copy that only OK writes into the host's parameters.
#include "dialogs/colorhalftone/p_dialog_color_halftone.h"

#include <gtest/gtest.h>

#include "filters/colorhalftone/color_halftone.h"
#include "option_dialog_fixture.h"

namespace Project::testing {
namespace {

// The order matches the one Values returns, radius first and then the four angles, so one index
// picks the same parameter in the typed, shown and expected lists.
constexpr const char* kFields[] = {"ColorHalftone/Radius", "ColorHalftone/Channel1", "ColorHalftone/Channel2",
                                   "ColorHalftone/Channel3", "ColorHalftone/Channel4"};

class ColorHalftoneDialog : public OptionDialogTest {
 protected:
  void SetUp() override { StartEngine(&ColorHalftoneMain); }
  // Flattening the struct lets one comparison cover all five parameters, and a failure prints the
  // whole set.
  static std::vector<int> Values(const ColorHalftoneParams& p) {
    return {p.radius, p.angles[0], p.angles[1], p.angles[2], p.angles[3]};
  }
};

TEST_F(ColorHalftoneDialog, TypedValuesReachTheHostOnlyThroughOK) {
  Store(ColorHalftoneParams{8, {108, 162, 90, 45}});
  Open<PDialogColorHalftone>("ColorHalftone.ora");
  // Paired by index with kFields. The angles are expected back exactly as typed, with no wrapping
  // to a circle: -30 stays -30 and 400 does not become 40.
  const char* typed[] = {"20", "-30", "400", "0", "-10000"};
  for (int i = 0; i < 5; ++i) Type(kFields[i], typed[i]);
  // Read before OK, while the fields already hold the typed values: the host must still have the
  // stored ones.
  EXPECT_EQ(Values(Stored<ColorHalftoneParams>()), (std::vector<int>{8, 108, 162, 90, 45}));
  OK();
  EXPECT_TRUE(Dialog().IsAccepted());
  EXPECT_EQ(Values(Stored<ColorHalftoneParams>()), (std::vector<int>{20, -30, 400, 0, -10000}));
}

TEST_F(ColorHalftoneDialog, CancelLeavesTheHostAsItWasResetReloadsItAndDefaultThenOKWritesTheDefaults) {
  // None of these equals its default (8, 108, 162, 90, 45), so a reload cannot be mistaken for
  // Default.
  Store(ColorHalftoneParams{30, {1, 2, 3, 4}});
  Open<PDialogColorHalftone>("ColorHalftone.ora");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(kFields[i]), (std::vector<int>{30, 1, 2, 3, 4})[i]) << kFields[i];
  Type("ColorHalftone/Channel2", "77");
  Reset();
  EXPECT_EQ(Shown("ColorHalftone/Channel2"), 2);
  Type("ColorHalftone/Radius", "99");
  Cancel();
  EXPECT_TRUE(Dialog().IsCancelled());
  EXPECT_EQ(Values(Stored<ColorHalftoneParams>()), (std::vector<int>{30, 1, 2, 3, 4}));

  // The cancelled dialog left 30, 1, 2, 3, 4 behind, so the values checked after OK can only come
  // from Default.
  Open<PDialogColorHalftone>("ColorHalftone.ora");
  Default();
  EXPECT_EQ(Shown("ColorHalftone/Channel1"), 108);
  OK();
  EXPECT_EQ(Values(Stored<ColorHalftoneParams>()), (std::vector<int>{8, 108, 162, 90, 45}));
}

}  // namespace
}  // namespace Project::testing
