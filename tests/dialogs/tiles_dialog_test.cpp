// The Tiles dialog: its fields and radios write into the host's parameters at once, a field's value rounded half
// away from zero and only when the whole number changes; Cancel and Reset put back the values it opened with.
#include "dialogs/tiles/p_dialog_tiles.h"

#include <gtest/gtest.h>

#include "filters/tiles/tiles.h"
#include "framework/controls/group_pane.h"
#include "framework/views/value_message.h"
#include "option_dialog_fixture.h"

namespace Project::testing {
namespace {

class TilesDialog : public OptionDialogTest {
 protected:
  void SetUp() override { StartEngine(&TilesMain); }
  Tarvo::CObjID Selected() { return Find<Tarvo::CGroupPane>("Project/Tiles/FillEmptyAreaWith").GetSelectedID(); }

  // A value message of the number of tiles' field, as the field sends it while typing.
  bool SendNumber(double value, double oldValue) {
    Tarvo::CValMsg<Tarvo::CNumber> message(&Find("Tiles/NumberOfTiles"), {}, {}, Tarvo::CObjID("Tiles/NumberOfTiles"),
                                           Tarvo::kPhaseTyping);
    message.value = value;
    message.oldValue = oldValue;
    message.oldValue2 = oldValue;
    return Dialog().HandleValue(message);
  }
};

TEST_F(TilesDialog, FieldsAndRadiosWriteTheHostsParametersAtOnceAndKeepTheSeed) {
  Store(TilesParams{10, 10, 1, {}, 1234});
  Open<PDialogTiles>("Tiles.ora");
  Type("Tiles/NumberOfTiles", "25");
  Type("Tiles/MaximumOffset", "40");
  EXPECT_EQ(Stored<TilesParams>().number, 25);
  EXPECT_EQ(Stored<TilesParams>().offset, 40);
  for (const auto& [radio, fill] : {std::pair{"Project/Tiles/ForegroundColor", 2},
                                    {"Project/Tiles/InverseImage", 3},
                                    {"Project/Tiles/UnalteredImage", 4},
                                    {"Project/Tiles/BackgroundColor", 1},
                                    {"Project/Tiles/InverseImage", 3}}) {
    Press(radio);
    EXPECT_EQ(Stored<TilesParams>().fill, fill) << radio;
  }
  OK();
  EXPECT_TRUE(Dialog().IsAccepted());
  const TilesParams stored = Stored<TilesParams>();
  EXPECT_EQ(stored.number, 25);
  EXPECT_EQ(stored.offset, 40);
  EXPECT_EQ(stored.fill, 3);
  EXPECT_EQ(stored.seed, 1234);
}

TEST_F(TilesDialog, AFieldsValueIsRoundedHalfAwayFromZeroAndAnUnchangedWholeNumberIsIgnored) {
  Store(TilesParams{10, 10, 1, {}, 0});
  Open<PDialogTiles>("Tiles.ora");
  EXPECT_TRUE(SendNumber(12.6, 10));
  EXPECT_EQ(Stored<TilesParams>().number, 13);
  EXPECT_TRUE(SendNumber(14.5, 13));
  EXPECT_EQ(Stored<TilesParams>().number, 15);
  Store(TilesParams{77, 10, 1, {}, 0});
  EXPECT_FALSE(SendNumber(12.4, 12.2)) << "both are 12";
  EXPECT_EQ(Stored<TilesParams>().number, 77);
}

TEST_F(TilesDialog, ResetAndCancelPutBackTheValuesItOpenedWithAndDefaultIsTenTenBackground) {
  Store(TilesParams{5, 60, 4, {}, 0});
  Open<PDialogTiles>("Tiles.ora");
  EXPECT_EQ(Shown("Tiles/NumberOfTiles"), 5);
  EXPECT_EQ(Shown("Tiles/MaximumOffset"), 60);
  EXPECT_EQ(Selected(), Tarvo::CObjID("Project/Tiles/UnalteredImage"));
  Default();
  EXPECT_EQ(Stored<TilesParams>().number, 10);
  EXPECT_EQ(Stored<TilesParams>().offset, 10);
  EXPECT_EQ(Stored<TilesParams>().fill, 1);
  EXPECT_EQ(Selected(), Tarvo::CObjID("Project/Tiles/BackgroundColor"));
  Reset();
  EXPECT_EQ(Shown("Tiles/NumberOfTiles"), 5);
  EXPECT_EQ(Stored<TilesParams>().offset, 60);
  EXPECT_EQ(Selected(), Tarvo::CObjID("Project/Tiles/UnalteredImage"));
  Type("Tiles/NumberOfTiles", "90");
  Press("Project/Tiles/ForegroundColor");
  Cancel();
  EXPECT_TRUE(Dialog().IsCancelled());
  EXPECT_EQ(Stored<TilesParams>().number, 5);
  EXPECT_EQ(Stored<TilesParams>().fill, 4);
}

}  // namespace
}  // namespace Project::testing
