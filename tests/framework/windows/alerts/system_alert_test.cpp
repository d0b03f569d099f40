/*
 * Checks ShowSystemAlert against the offscreen twin of the screen, which answers each alert from a
 * script and records what it was asked to show. The answer has to be scripted before Show, since
 * Show returns only with the result. Afterwards the last entry of the twin's Alerts gives the
 * buttons, kind and texts that arrived.
 */
#include "framework/windows/alerts/system_alert.h"

#include <gtest/gtest.h>

#include "framework/windows/desktop.h"
#include "framework/windows/window_fixture.h"

namespace Tarvo::testing {
namespace {

using os::screen::AlertKind;

class SystemAlert : public WindowTest {
 protected:
  CObjID Show(std::int32_t set, std::int32_t style, const char* explanation = "", const char* title = "") {
    return ShowSystemAlert(CAlertContext(), set, style, false, CString("Could not read the map."), CString(explanation),
                           CString(title));
  }
};

TEST_F(SystemAlert, EachButtonSetShowsItsTitlesAndAnswersByPositionNotByIndex) {
  struct Case {
    std::int32_t set;
    std::vector<std::string> buttons;
    int pressed;
    const char* answer;
  };
  // The second button answers Cancel whatever its title, so No in set 2 gives Cancel, while No in
  // set 3 stands third and gives Other. An unknown set such as 9 here falls back to OK alone.
  const Case cases[] = {
      {0, {"OK"}, 0, "Tarvo/Alert/Ok"},
      {9, {"OK"}, 0, "Tarvo/Alert/Ok"},
      {1, {"OK", "Cancel"}, 1, "Tarvo/Alert/Cancel"},
      {2, {"Yes", "No"}, 1, "Tarvo/Alert/Cancel"},
      {3, {"Yes", "Cancel", "No"}, 2, "Tarvo/Alert/Other"},
      {3, {"Yes", "Cancel", "No"}, 1, "Tarvo/Alert/Cancel"},
      {4, {"Retry", "Cancel"}, 0, "Tarvo/Alert/Ok"},
      {5, {"Retry", "Abort", "Ignore"}, 2, "Tarvo/Alert/Other"},
      {6, {"Save", "Cancel", "No"}, 0, "Tarvo/Alert/Ok"},
      {7, {"Apply", "Don\u2019t Apply"}, 1, "Tarvo/Alert/Cancel"},
      {8, {"Apply", "Cancel", "Don\u2019t Apply"}, 2, "Tarvo/Alert/Other"},
  };
  for (const Case& c : cases) {
    twin_.ScriptAlertAnswer(c.pressed);
    EXPECT_EQ(Show(c.set, 1), CObjID(c.answer)) << "set " << c.set << " button " << c.pressed;
    EXPECT_EQ(twin_.Alerts().back().buttons, c.buttons) << "set " << c.set;
  }
  // A dismissal without any button is scripted as -1 and counts as Cancel.
  twin_.ScriptAlertAnswer(-1);
  EXPECT_EQ(Show(1, 1), CObjID("Tarvo/Alert/Cancel")) << "dismissed";
}

TEST_F(SystemAlert, StyleTitleAndExplanationReachTheAlertAsGiven) {
  struct Case {
    std::int32_t style;
    AlertKind kind;
  };
  // Styles 2 and 3 share the caution look, and values outside 1 to 4 fall back to the note.
  for (const Case& c : {Case{1, AlertKind::kNote}, Case{2, AlertKind::kCaution}, Case{3, AlertKind::kCaution},
                        Case{4, AlertKind::kStop}, Case{0, AlertKind::kNote}, Case{7, AlertKind::kNote}}) {
    twin_.ScriptAlertAnswer(0);
    Show(0, c.style);
    EXPECT_EQ(twin_.Alerts().back().kind, c.kind) << "style " << c.style;
  }
  twin_.ScriptAlertAnswer(0);
  // The percent signs must arrive unchanged, which shows that the explanation is not used as a
  // format string.
  Show(0, 4, "100%s of the tiles are %d", "Displace");
  // This refers to an entry in the twin's own list, so it is read before the next Show adds
  // another.
  const os::screen::AlertRequest& shown = twin_.Alerts().back();
  EXPECT_EQ(shown.message, "Could not read the map.");
  EXPECT_EQ(shown.details, "100%s of the tiles are %d");
  EXPECT_EQ(shown.title, "Displace");
  twin_.ScriptAlertAnswer(0);
  Show(0, 4);
  EXPECT_EQ(twin_.Alerts().back().title, "") << "an empty title keeps the window's own";
}

TEST_F(SystemAlert, TheDesktopIsOneModalLevelHigherWhileTheAlertRunsAndTheSystemBeeps) {
  CDesktop* desktop = CDesktop::Get(true);
  const std::uint32_t before = desktop->GetModalLevel();
  std::uint32_t during = 0;
  // The hook runs while the alert is up, the only time the raised level can be seen. If it never
  // ran, during would stay 0 and the comparison would fail.
  twin_.SetWhileModal([&] { during = desktop->GetModalLevel(); });
  const int beeps = twin_.Beeps();
  twin_.ScriptAlertAnswer(0);
  Show(0, 4);
  EXPECT_EQ(during, before + 1);
  EXPECT_EQ(desktop->GetModalLevel(), before);
  EXPECT_EQ(twin_.Beeps(), beeps + 1);
  // The hook refers to locals of this test and is removed before they go out of scope.
  twin_.SetWhileModal({});
}

}  // namespace
}  // namespace Tarvo::testing
