// The layout checks themselves on a faulty text, and the builder registry against the class names that the
// module's layouts use.
#include <gtest/gtest.h>

#include <algorithm>

#include "dialogs/layouts/layout_check.h"
#include "framework/layout/view_builder.h"

namespace Project::layout_check {
namespace {

using LayoutChecks = LayoutTest;

// One text carries a fault for each check next to views that are in order, so the exact counts
// below also show that the sound views raise nothing.
TEST_F(LayoutChecks, AFaultyTextShowsEachFault) {
  const LoadedLayout layout(LoadedLayout::FromText{
      "PDialog(placement: place_column, margin: 8, width: 200, height: 200) {"
      "  CPushButton(view_id: 'Project/Dialog/OKButton', button_label: 'OK', width: 80);"
      "  CStaticText(view_id: 'Project/Test/Empty', text: '', width: 80);"
      "  CStaticText(view_id: 'Project/Test/Key', text: '$$$/Project/Test/NoDefault', width: 80);"
      "  CPane(placement: place_row, spacing: -30) {"
      "    CPushButton(view_id: 'Project/Test/Left', button_label: 'A', width: 60);"
      "    CPushButton(view_id: 'Project/Test/Right', button_label: 'B', width: 60);"
      "  }"
      "  CPane(width: 60, height: 24) { CEditNumber(view_id: 'Project/Test/Field', width: 50, height: 20,"
      "    number_minimum: -5, number_maximum: 40); }"
      "  CPane(width: 60, height: 24, view_target: true) { CEditNumber(view_id: 'Project/Test/Reachable',"
      "    width: 50, height: 20); }"
      "}"});
  ASSERT_TRUE(layout.IsLoaded());
  // The first entry is right and must stay silent; the other three give a wrong class, a missing
  // id and a class that nothing builds, in that order. The last one names an id that exists, so
  // its fault can only come from the class.
  constexpr IdClass kTable[] = {{"Project/Dialog/OKButton", "CPushButton"},
                                {"Project/Dialog/OKButton", "CStaticText"},
                                {"Project/Dialog/Missing", "CPushButton"},
                                {"Project/Test/Empty", "CNoSuchClass"}};
  const std::vector<std::string> classes = layout.CheckClasses(kTable);
  // An ASSERT, because the lines below index the list and would read past its end if it were
  // shorter.
  ASSERT_EQ(classes.size(), 3u) << Lines(classes);
  // Only the start is compared: the rest holds the type's name as the compiler spells it.
  EXPECT_TRUE(classes[0].starts_with("Project/Dialog/OKButton is ")) << classes[0];
  EXPECT_EQ(classes[1], "Project/Dialog/Missing is missing");
  EXPECT_EQ(classes[2], "CNoSuchClass builds no view");

  const std::vector<std::string> labels = layout.CheckLabels();
  // The empty text and the key without a default are the two faults; the labels 'OK', 'A' and 'B'
  // pass.
  ASSERT_EQ(labels.size(), 2u) << Lines(labels);
  EXPECT_TRUE(labels[0].starts_with("Project/Test/Empty ")) << labels[0];
  EXPECT_TRUE(labels[1].starts_with("Project/Test/Key ")) << labels[1];

  const std::vector<std::string> overlaps = layout.CheckSiblingsApart();
  // A spacing of -30 starts the second button 30 after the first one's left edge, and as each is
  // 60 wide they share 30. The pair is reported once, with the earlier sibling in front.
  ASSERT_EQ(overlaps.size(), 1u) << Lines(overlaps);
  EXPECT_TRUE(overlaps[0].starts_with("Project/Test/Left ")) << overlaps[0];
  // A push button has no range, so an id that exists still reads as none.
  EXPECT_EQ(layout.ReadRange("Project/Test/Left"), std::nullopt);
  // The parentheses around Range are needed: the preprocessor would otherwise split the macro's
  // arguments at the comma inside the braces.
  EXPECT_EQ(layout.ReadRange("Project/Test/Field"), (Range{-5, 40}));
  const std::vector<std::string> fields = layout.CheckFieldsCanTakeTheTarget();
  // Both number fields sit in a pane, but only the pane around Reachable sets view_target, so
  // Field alone is at fault.
  ASSERT_EQ(fields.size(), 1u) << Lines(fields);
  EXPECT_TRUE(fields[0].starts_with("Project/Test/Field ")) << fields[0];
  // The name is not in the manifest, so its text is empty and nothing is built.
  EXPECT_FALSE(LoadedLayout("NoSuchLayout.ora").IsLoaded());
}

// A pane that a negative margin pushes past its parent's edge pokes out of it, one moved past the window's edge leaves
// the window, a label or button given less width than its text (or a label less height than its line) cannot show
// it whole, and neither can a number field too narrow for an end of its range; a field without a range is not held
// to the widest one.
TEST_F(LayoutChecks, AViewOutOfItsParentOrTheWindowAndAClippedTextShowAsFaults) {
  const LoadedLayout layout(LoadedLayout::FromText{
      "PDialog(placement: place_column, margin: 8, spacing: 4, width: 240, height: 200) {"
      "  CPane(view_id: 'Project/Test/Parent', width: 100, height: 30, placement: place_row, margin: -6) {"
      "    CPane(view_id: 'Project/Test/Wide', width: 60, height: 20);"
      "  }"
      "  CStaticText(view_id: 'Project/Test/Narrow', text: 'A label much wider than its frame', width: 40);"
      "  CStaticText(view_id: 'Project/Test/Short', text: 'Short', width: 80, height: 4);"
      "  CStaticText(view_id: 'Project/Test/Fits', text: 'Fits', width: 80);"
      "  CPushButton(view_id: 'Project/Test/Button', button_label: 'A button with a long title', width: 60);"
      "  CCheckButton(view_id: 'Project/Test/Check', button_label: 'A check box with a long title', width: 60);"
      "  CEditNumber(view_id: 'Project/Test/Range', width: 30, height: 22, number_minimum: -10000,"
      "    number_maximum: 10000);"
      "  CEditNumber(view_id: 'Project/Test/Unranged', width: 30, height: 22);"
      "}"});
  ASSERT_TRUE(layout.IsLoaded());
  const std::vector<std::string> texts = layout.CheckTextsFit();
  // The faults follow the order of the text. Fits has room enough, and Unranged is passed over
  // although it is as narrow as Range, because its limits were left at the defaults.
  ASSERT_EQ(texts.size(), 5u) << Lines(texts);
  EXPECT_TRUE(texts[0].starts_with("Project/Test/Narrow ")) << texts[0];
  // Its height of 4 is what fails here, since a frame has to hold the text in both directions.
  EXPECT_TRUE(texts[1].starts_with("Project/Test/Short ")) << texts[1];
  EXPECT_TRUE(texts[2].starts_with("Project/Test/Button ")) << texts[2];
  EXPECT_TRUE(texts[3].starts_with("Project/Test/Check ")) << texts[3];
  EXPECT_TRUE(texts[4].starts_with("Project/Test/Range ")) << texts[4];
  // The fault quotes both ends of the range, formatted by the field itself.
  EXPECT_NE(texts[4].find("[-10000, 10000]"), std::string::npos) << texts[4];

  Tarvo::CView* fits = layout.Find("Project/Test/Fits");
  ASSERT_NE(fits, nullptr);
  Tarvo::CRectL frame = fits->GetFrame();
  // Keeps the width at 80 but spans 230 to 310 in a dialog 240 wide, so the label reaches 70 past
  // the right edge. The move is made by hand after the column has placed the label.
  fits->SetFrame({230, frame.top, 310, frame.bottom});
  const std::vector<std::string> placed = layout.CheckInsideTheWindow();
  ASSERT_EQ(placed.size(), 2u) << Lines(placed);
  EXPECT_TRUE(placed[0].starts_with("Project/Test/Wide ")) << placed[0];
  // The margin of -6 takes Wide out of its parent, while the dialog's own margin of 8 keeps it
  // within the window, so the parent is the one named.
  EXPECT_NE(placed[0].find(" leaves its parent Project/Test/Parent "), std::string::npos) << placed[0];
  EXPECT_TRUE(placed[1].starts_with("Project/Test/Fits ")) << placed[1];
  // Fits lies directly in the dialog and so leaves window and parent alike; the window is what
  // gets reported, and only once.
  EXPECT_NE(placed[1].find(" leaves the window "), std::string::npos) << placed[1];
}

// A plain TEST without the fixture, since scanning a text builds no view and needs no builders.
TEST(LayoutClassNames, AreTheFirstWordsOfViewsOutsideQuotes) {
  // The quoted 'B(c: 1);' and the call to max must not count, the nested CPane is a repeat, and
  // CView is found after a closing brace.
  EXPECT_EQ(ClassNamesIn("PDialog(a: 'B(c: 1);', d: \"0.5\") { CPane(x: max(1, 2)) { CPane(); } CView(); }"),
            (std::vector<std::string>{"PDialog", "CPane", "CView"}));
  // Reads the real layout, so a class added to it, or a changed order of first use, has to be
  // followed here.
  EXPECT_EQ(ClassNamesIn(LayoutText("Twirl.ora")),
            (std::vector<std::string>{"PDialog", "CPane", "PPreviewScroller", "PPreviewPane", "CZoomPanel",
                                      "CPushButton", "PStaticView", "CStaticText", "PEditSlider"}));
}

// The class names that layouts may use; each dialog adds those it brings (72 when every dialog is there).
constexpr const char* kLayoutClasses[] = {
    "CAngleSlider",
    "CButton",
    "CCasePane",
    "CCheckButton",
    "CContext",
    "CCustomButton",
    "CCustomSlider",
    "CDialog",
    "CDocumentWindow",
    "CAlert",
    "CFloater",
    "CEditNumber",
    "CEditPopupSlider",
    "CEditSlider",
    "CEditString",
    "CFlyoutPopup",
    "CFrameInsert",
    "CFramePane",
    "CGridPane",
    "CGroupPane",
    "CIconButton",
    "CIconButtonDropDown",
    "CMenuBarPane",
    "CMenuPopup",
    "COrselSlider",
    "CPane",
    "CPopup",
    "CPopupSlider",
    "CProgressBar",
    "CPushButton",
    "CRadioButton",
    "CRadioPopup",
    "CScalePane",
    "CScrollBar",
    "CScrollPane",
    "CScroller",
    "CSizeBox",
    "CStaticImage",
    "CStaticText",
    "CSwitchPane",
    "CSwitchPopup",
    "CSystemButton",
    "CSystemControl",
    "CSystemProgress",
    "CTabPane",
    "CToolbar",
    "CToolButton",
    "CToolGrid",
    "CView",
    "CWellPopup",
    "CWindow",
    "CZoomPane",
    "CZoomPanel",
    "CZoomProgressCombo",
    "PDialog",
    "PEditSlider",
    "PPreviewPane",
    "PPreviewScroller",
    "PStaticView",
};

TEST_F(LayoutChecks, TheRegistryHoldsEveryClassNameOfTheListAndOfEveryLayout) {
  // Gathers the gaps of both loops, so one run lists them all; those found in a layout carry its
  // name in front.
  std::vector<std::string> missing;
  for (const char* name : kLayoutClasses)
    if (Tarvo::FindViewBuilder(name) == nullptr) missing.push_back(name);
  const std::vector<std::string> layouts = LayoutNames();
  // Without this an unreadable manifest would give no layouts and the loop below would pass
  // without looking at anything.
  ASSERT_FALSE(layouts.empty());
  for (const std::string& layout : layouts) {
    const std::string text = LayoutText(layout);
    // A text that is missing yields no class names, so the inner loop alone would stay silent
    // about it.
    EXPECT_FALSE(text.empty()) << layout << " has no text";
    for (const std::string& name : ClassNamesIn(text))
      if (Tarvo::FindViewBuilder(name.c_str()) == nullptr) missing.push_back(layout + ": " + name);
  }
  EXPECT_EQ(Lines(missing), "");
}

// A field under a pane that takes no target shows a caret after a click but never gets a typed key.
TEST_F(LayoutChecks, EveryFieldOfEveryLayoutCanTakeTheKeyboard) {
  std::vector<std::string> faults;
  for (const std::string& name : LayoutNames()) {
    const LoadedLayout layout(name);
    // A layout that fails to load is recorded as a fault itself, because a dialog without views
    // would have no field to complain about.
    if (!layout.IsLoaded()) {
      faults.push_back(name + " does not load");
      continue;
    }
    // The layout's name goes in front, since ids such as that of the OK button recur from one
    // layout to another.
    for (const std::string& fault : layout.CheckFieldsCanTakeTheTarget()) faults.push_back(name + ": " + fault);
  }
  EXPECT_EQ(Lines(faults), "");
}

}  // namespace
}  // namespace Project::layout_check
