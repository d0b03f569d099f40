/*
 * Checks that a switch pane shows the right children when a case is picked by the layout, by id or
 * by number. Each test builds the same four-child layout with BuildSwitch and compares a list of
 * visible flags from Shown. Flags follow child positions from 0, while case numbers start at 1 and
 * skip the plain pane, so the two must not be mixed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/views/panes/switch_pane.h"
#include "pane_layout.h"

namespace Tarvo {
namespace {

using testing::BuildInto;
using testing::ImageContext;

// Three cases A, B and A again, with a plain pane between the first two.
CSwitchPane* BuildSwitch(CView& root, const char* caseId) {
  // Child positions 0 to 3 are A, Other, B, A, so case numbers 1, 2 and 3 are children 0, 2 and 3.
  const std::string text = std::string("CSwitchPane(width: 100, height: 100, case_id: '") + caseId +
                           "') { CCasePane(view_id: 'A', title: 'First'); CPane(view_id: 'Other');"
                           " CCasePane(view_id: 'B', title: 'Second'); CCasePane(view_id: 'A'); }";
  auto* pane = BuildInto<CSwitchPane>(root, text.c_str());
  if (pane != nullptr) pane->InitializeTree();
  return pane;
}

std::vector<bool> Shown(const CSwitchPane& pane) {
  std::vector<bool> shown;
  for (std::uint32_t child = 0; child < pane.CountChildren(); ++child) shown.push_back(pane.GetChild(child)->IsShown());
  return shown;
}

TEST(SwitchPane, AfterBuildingOnlyTheNamedCaseIsShownAndOnlyCasesCount) {
  ImageContext root(200, 200);
  CSwitchPane* pane = BuildSwitch(root, "B");
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->CountCases(), 3);
  EXPECT_EQ(Shown(*pane), (std::vector<bool>{false, true, true, false}));
  EXPECT_EQ(pane->GetCurrentCaseId(), CObjID("B"));
  EXPECT_EQ(pane->GetCurrentIndex(), 2);
  EXPECT_EQ(pane->GetCaseIdAt(2), CObjID("B"));
  EXPECT_EQ(pane->GetCaseIdAt(4), CObjID{});
  EXPECT_EQ(pane->GetCase(0), nullptr);
  ASSERT_NE(pane->GetCurrentCase(), nullptr);
  CString title;
  pane->GetCurrentCase()->GetTitle(title);
  EXPECT_EQ(title, CString("Second"));
}

TEST(SwitchPane, ACaseIdThatNamesNoCaseShowsNothing) {
  ImageContext root(200, 200);
  CSwitchPane* pane = BuildSwitch(root, "Missing");
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(Shown(*pane), (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(pane->GetCurrentCaseId(), CObjID{});
  EXPECT_EQ(pane->GetCurrentCase(), nullptr);
}

// Picking by id matches both A cases, so children 0 and 3 appear together, and the index lookup
// stops at the first match, case 1.
TEST(SwitchPane, TwoCasesOfOneIdShowTogetherAndTheFirstGivesTheIndex) {
  ImageContext root(200, 200);
  CSwitchPane* pane = BuildSwitch(root, "B");
  ASSERT_NE(pane, nullptr);
  pane->SetCase(CObjID("A"));
  EXPECT_EQ(Shown(*pane), (std::vector<bool>{true, true, false, true}));
  EXPECT_EQ(pane->GetCaseIndex(CObjID("A")), 1);
  EXPECT_EQ(pane->GetCurrentIndex(), 1);
}

// Picking by number shows that case alone: number 3 is child 3, and child 0 stays hidden although
// it has the same id.
TEST(SwitchPane, AnIndexShowsOneCaseAndZeroHidesEveryCase) {
  ImageContext root(200, 200);
  CSwitchPane* pane = BuildSwitch(root, "B");
  ASSERT_NE(pane, nullptr);
  pane->SetCaseIndex(3);
  EXPECT_EQ(Shown(*pane), (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(pane->GetCurrentCaseId(), CObjID("A"));
  pane->SetCaseIndex(0);
  EXPECT_EQ(Shown(*pane), (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(pane->GetCurrentCaseId(), CObjID{});
  pane->SetCase(CObjID{});
  // Hidden cases still count.
  EXPECT_EQ(pane->CountCases(), 3);
  EXPECT_EQ(Shown(*pane), (std::vector<bool>{false, true, false, false}));
}

}  // namespace
}  // namespace Tarvo
