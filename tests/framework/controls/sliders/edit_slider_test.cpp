/*
 * Checks the edit slider, a number field and a slider that share one value, without a display: the
 * controls are built from layout text under a recorder that collects the messages they send. Input
 * is given by direct calls, either a text change in the field, a tracker driven by hand, a
 * keyboard message or a scrub. The tests compare the exact sequence of messages with the values
 * held by the edit slider, its slider and its field. Others check the layout of the children and
 * of the interior strips beside the field.
 */
#include "framework/controls/sliders/edit_slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/controls/control_builders.h"
#include "framework/controls/number_field/number_field.h"
#include "framework/controls/static_text.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/registry/framework_names.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"
#include "pictures/picture_fixture.h"
#include "slider_recorder.h"

namespace Tarvo {
namespace {

using testing::Sent;

class EditSliders : public ::testing::Test {
 protected:
  // Layout text names its classes, so the builders for views and controls have to be linked before
  // the first Build.
  EditSliders() {
    SetProcess(&testing::Process());
    LinkViewTreeBuilders();
    LinkControlBuilders();
    // The window and the dialog can hold the keyboard, so that the field can take it.
    root_.SetTargetOptions(true, true, false);
    recorder_.SetTargetOptions(true, true, false);
  }
  // Returns null when the text yields no view or one of another class, so callers assert the
  // result first. Every control built in a test has the same recorder as parent, and their
  // messages end up in one list.
  template <class T = CEditSlider>
  T* Build(const char* text) {
    CBuildContext context;
    context.defaultParent = &recorder_;
    context.currentParent = &recorder_;
    auto* built = dynamic_cast<T*>(BuildFromLayoutText(context, text));
    if (built != nullptr) built->InitializeTree();
    return built;
  }
  CEditSlider* Twirl() {
    return Build(
        "CEditSlider(view_id: 'angle', width: 200, height: 40, slider_minimum: -999, "
        "slider_maximum: 999, slider_value: 50, minor_increment: 1, major_increment: 10);");
  }
  // A press at the slider's first position, on its track: the drag's tracker, begun, and the positions' range.
  struct Drag {
    // Null if the slider starts no drag for the press. To and End use it unchecked, so a test
    // asserts it before calling them.
    std::shared_ptr<CSliderTracker> tracker;
    std::int32_t first = 0, last = 0;
    double y = 0;
    void To(std::int32_t x) const {
      tracker->TrackPoint({static_cast<double>(x), y}, false, CKeyboardMod(), CSystemTime(2));
    }
    void End() const { tracker->Finish(false, CKeyboardMod(), CSystemTime(3)); }
  };
  // Asks the slider for a tracker as a mouse press would and begins it at once. Since the press is
  // at the first position and not on the thumb, the value jumps to the minimum before any To. The
  // times 1, 2 and 3 for press, move and release keep the events in order.
  static Drag PressOn(COrselSlider& slider) {
    Drag drag;
    slider.GetPositionRange(drag.first, drag.last);
    drag.y = slider.GetBounds().bottom - 4;
    drag.tracker = slider.MakeTracker(
        CMouseClick({static_cast<double>(drag.first), drag.y}, CKeyboardMod(), CSystemTime(1), CObjID{}, CObjID{}));
    if (drag.tracker != nullptr) drag.tracker->BeginTracking();
    return drag;
  }
  // Replaces the whole text in one go and then announces the change, so one call gives one
  // message, unlike real keystrokes, which arrive digit by digit.
  static void Type(CEditNumber& field, const char* text) {
    field.SetText(CString(text), false);
    field.TextChanged();
  }

  // Must stay declared before recorder_, which takes its address on construction and has to be
  // destroyed first.
  testing::ImageContext root_{400, 200};
  testing::ValueRecorder recorder_{&root_, CRectL{0, 0, 400, 200}};
};

TEST_F(EditSliders, TypingMovesTheSliderAndTheDialogHearsOnceUnderTheEditSlidersIdentifier) {
  CEditSlider* edit = Twirl();
  ASSERT_NE(edit, nullptr);
  ASSERT_NE(edit->GetNumberField(), nullptr);
  ASSERT_NE(edit->GetSlider(), nullptr);
  Type(*edit->GetNumberField(), "120");
  // Phase 4 is a typed change: the new value 120, and 50 as both old values, because there is no
  // drag in which they could differ.
  EXPECT_EQ(recorder_.sent, (std::vector<Sent>{{4, 120, 50, 50}}));
  EXPECT_EQ(recorder_.sent[0].what, static_cast<std::uint32_t>(CObjID("angle")));
  EXPECT_EQ(edit->GetSlider()->GetValue(), 120);
  EXPECT_EQ(edit->GetValue(), 120);
  Type(*edit->GetNumberField(), "12*(3+4)");
  // The field evaluates the expression, 12 * 7 = 84, and the result counts as one change, which
  // brings the total to two messages.
  EXPECT_EQ(edit->GetSlider()->GetValue(), 84) << "arithmetic in the field reaches the slider";
  EXPECT_EQ(recorder_.sent.size(), 2u);
}

TEST_F(EditSliders, DraggingTheSliderRewritesTheFieldAndEachPhaseArrivesOnce) {
  CEditSlider* edit = Twirl();
  ASSERT_NE(edit, nullptr);
  const Drag drag = PressOn(*edit->GetSlider());
  ASSERT_NE(drag.tracker, nullptr);
  drag.To(drag.last);
  drag.End();
  // The press opens with phase 6 at the old value 50 and jumps to -999. The move to the last
  // position goes from -999 to 999, while the fourth number stays at 50, the value before the
  // drag. The release commits 50 to 999 once with phase 2 and then closes with phase 8.
  EXPECT_EQ(
      recorder_.sent,
      (std::vector<Sent>{{6, 50, 50, 50}, {7, -999, 50, 50}, {7, 999, -999, 50}, {2, 999, 50, 50}, {8, 999, 50, 50}}));
  for (const Sent& sent : recorder_.sent) EXPECT_EQ(sent.what, static_cast<std::uint32_t>(CObjID("angle")));
  EXPECT_EQ(edit->GetNumberField()->GetText(), CString("999"));
  EXPECT_EQ(edit->GetValue(), 999);
}

// A drag lands on positions between the field's digits; what the dialog hears and holds is what the field shows.
TEST_F(EditSliders, ADraggedValueIsKeptAsTheFieldShowsIt) {
  CEditSlider* edit = Build(
      "CEditSlider(view_id: 'radius', width: 160, height: 44, decimal_digits: 1, decimal_number: true, "
      "decimal_fixed: true, slider_minimum: '0.1', slider_maximum: 100, slider_value: 3);");
  ASSERT_NE(edit, nullptr);
  const Drag drag = PressOn(*edit->GetSlider());
  ASSERT_NE(drag.tracker, nullptr);
  int between = 0;
  // Steps of 7 pixels visit many positions without testing each one. Most of the range falls
  // between tenths, which is what the rounding check needs.
  for (std::int32_t x = drag.first + 1; x < drag.last; x += 7) {
    drag.To(x);
    const double dragged = edit->GetSlider()->GetValue();
    // Half away from zero to one decimal, the field's digits.
    const double shown = std::floor(dragged * 10 + 0.5) / 10;
    if (shown != dragged) ++between;
    // The slider keeps the unrounded value of its position, while the edit slider and the message
    // carry the rounded one. The two may therefore differ during a drag.
    EXPECT_EQ(edit->GetValue(), shown) << dragged;
    ASSERT_FALSE(recorder_.sent.empty());
    EXPECT_EQ(recorder_.sent.back().value, shown) << dragged;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", shown);
    EXPECT_EQ(edit->GetNumberField()->GetText(), CString(text));
  }
  drag.End();
  // Guards against an empty proof: if every position fell on a tenth, the comparisons above would
  // pass without any rounding.
  EXPECT_GT(between, 5) << "the drag went through values between the digits";
  EXPECT_EQ(recorder_.sent.back().phase, kPhaseTrackEnd);
  EXPECT_EQ(recorder_.sent.back().value, edit->GetValue());
}

TEST_F(EditSliders, ArrowKeysStepInsideTheRange) {
  CEditSlider* edit = Build("CEditSlider(width: 200, height: 40, slider_maximum: 100, slider_value: 99);");
  ASSERT_NE(edit, nullptr);
  // The key codes 126 and 125 are the up and down arrows.
  CKeyboardMessage up(GetFrameworkNames().keyDown, CKeyInfo{126, 0}, CKeyboardMod(CKeyboardMod::kShift));
  EXPECT_TRUE(edit->DoKeyboard(up));
  EXPECT_EQ(edit->GetValue(), 100) << "Shift+up a minor step below the maximum ends at the maximum";
  EXPECT_EQ(edit->GetNumberField()->GetText(), CString("100"));
  CKeyboardMessage down(GetFrameworkNames().keyDown, CKeyInfo{125, 0}, CKeyboardMod());
  EXPECT_TRUE(edit->DoKeyboard(down));
  // Phase 3 marks a change by key. Each key press is a change of its own, so the second message
  // starts from the 100 that the first one reached.
  EXPECT_EQ(recorder_.sent, (std::vector<Sent>{{3, 100, 99, 99}, {3, 99, 100, 100}}));
}

TEST_F(EditSliders, SettingTheValueModelUpdatesBothChildrenSilently) {
  // With no maximum given the range becomes 5 to 5, and the value 3 is pinned up to 5.
  CEditSlider* edit = Build("CEditSlider(width: 200, height: 40, slider_minimum: 5, slider_value: 3);");
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->GetMaximum(), 5) << "a maximum left at 0 is raised to the minimum";
  EXPECT_EQ(edit->GetValue(), 5);
  EXPECT_EQ(edit->GetSlider()->GetMaximum(), 5);
  // The arguments are value, minimum and maximum. 70 is pinned to the new maximum of 50, and the
  // old range of 5 to 5 has no say in it.
  edit->SetValueRange(70, 0, 50);
  EXPECT_EQ(edit->GetValue(), 50);
  EXPECT_EQ(edit->GetSlider()->GetValue(), 50);
  EXPECT_EQ(edit->GetNumberField()->GetText(), CString("50"));
  // An indeterminate edit slider shows an empty field, not the last number.
  edit->SetIndeterminate(true);
  EXPECT_TRUE(edit->IsIndeterminate());
  EXPECT_EQ(edit->GetNumberField()->GetText(), CString());
  // Covers the build, the new range and the indeterminate state together: changes made by the
  // program send nothing, so a dialog can set values without hearing its own changes back.
  EXPECT_TRUE(recorder_.sent.empty());
}

TEST_F(EditSliders, TheFieldSitsTopRightAndTheSliderGrowsIntoAtMostFourPixels) {
  CEditSlider* edit = Build("CEditSlider(width: 200, height: 60, slider_maximum: 100);");
  ASSERT_NE(edit, nullptr);
  const CRectL field = edit->GetNumberField()->GetFrame();
  const CRectL slider = edit->GetSlider()->GetFrame();
  // The standard look at the small size: thumb 13 (half 6), thickness 12.
  EXPECT_EQ(field.right, 200 - 6);
  EXPECT_EQ(field.top, 0);
  // The slider is 12 thick and takes 4 more pixels above, so it spans 44 to 60.
  EXPECT_EQ(slider, (CRectL{0, 60 - 12 - 4, 200, 60}));
  EXPECT_EQ(edit->GetInteriorRectAt(1), (CRectL{6, 0, field.left - 4, field.bottom}));
  EXPECT_EQ(edit->GetInteriorRectAt(0), (CRectL{6, 0, field.left - 4, slider.top}));
  // The field already ends at 194, so this strip would run from 198 to 194 and has no room.
  EXPECT_EQ(edit->GetInteriorRectAt(3), (CRectL{field.right + 4, 0, 194, field.bottom}));
  // An index outside the known strips falls back to strip 0.
  EXPECT_EQ(edit->GetInteriorRectAt(9), edit->GetInteriorRectAt(0));

  // Without a width and height the control measures itself. The height leaves 12 + 2 = 14 pixels
  // below the field, so the slider cannot reach the 16 it had above.
  CEditSlider* tight = Build("CEditSlider(slider_maximum: 100);");
  ASSERT_NE(tight, nullptr);
  const CRectL tightField = tight->GetNumberField()->GetFrame();
  EXPECT_EQ(tight->GetFrame().Width(), 113) << "the slider's preferred length is the wider";
  EXPECT_EQ(tight->GetFrame().Height(), 12 + 2 + tightField.Height());
  EXPECT_EQ(tight->GetSlider()->GetFrame().top, tightField.bottom) << "no room to grow";

  CEditSlider* right = Build("CEditSlider(width: 300, height: 30, slider_edit_pos: kPosEdit_Right);");
  ASSERT_NE(right, nullptr);
  const CRectL rightField = right->GetNumberField()->GetFrame();
  EXPECT_EQ(rightField.right, 300 - 6);
  EXPECT_EQ(rightField.top, std::max(0, (30 - rightField.Height()) / 2));
  // Beside the field the slider is centred and keeps its thickness: (30 - 12) / 2 = 9, and 9 + 12
  // = 21. It ends half a thumb and a gap of 4 before the field.
  EXPECT_EQ(right->GetSlider()->GetFrame(), (CRectL{0, 9, rightField.left - 6 - 4, 21}));
}

TEST_F(EditSliders, ALabelBesideTheFieldTargetsAndScrubsTheEditSlider) {
  CEditSlider* edit = Twirl();
  ASSERT_NE(edit, nullptr);
  auto* label = new CStaticText(edit, edit->GetInteriorRectAt(1), 0, 0, 0, CString("Angle:"), CFont(), kAlign_Left,
                                kAlign_Center, false, false);
  // Build has already initialized the tree, so the label added since then is linked to the edit
  // slider only by this second call.
  edit->Initialize();
  EXPECT_EQ(label->GetHotkeyID(), edit->GetID());
  EXPECT_EQ(label->GetScrubTarget(), edit);
  // The label's mnemonic puts the keyboard into the number field.
  EXPECT_EQ(label->GetHotkeyTarget(), edit);
  // Option with the letter a, taken from the label text "Angle:".
  CKeyboardMessage mnemonic(GetFrameworkNames().keyDown, CKeyInfo{0, 'a'}, CKeyboardMod(CKeyboardMod::kOption));
  EXPECT_TRUE(label->HandleShortcut(mnemonic));
  EXPECT_TRUE(edit->GetNumberField()->IsTarget());
  ASSERT_TRUE(edit->CanScrub());
  edit->Scrub({0, 0}, 6, 0);
  edit->Scrub({3, 0}, 7, 3);
  edit->Scrub({3, 0}, 8, 0);
  // The offset of 3 adds three steps of the minor increment 1 to 50. In a scrub the commit, phase
  // 2, follows the closing phase 8, while a slider drag sends them the other way round.
  EXPECT_EQ(recorder_.sent, (std::vector<Sent>{{6, 50, 50, 50}, {7, 53, 50, 50}, {8, 53, 50, 50}, {2, 53, 50, 50}}));
  EXPECT_EQ(edit->GetSlider()->GetValue(), 53);

  // A label that names panes of its own keeps them, even one that is not there.
  auto* named = new CStaticText(edit, edit->GetInteriorRectAt(3), 0, 0, 0, CString("deg"), CFont(), kAlign_Left,
                                kAlign_Center, false, false);
  // The first label goes, so that the second Initialize deals with the named one alone.
  delete label;
  named->SetScrubID(CObjID("elsewhere"));
  named->SetHotkeyID(CObjID("elsewhere"));
  edit->Initialize();
  EXPECT_EQ(named->GetScrubID(), CObjID("elsewhere"));
  EXPECT_EQ(named->GetHotkeyID(), CObjID("elsewhere"));
}

// A child that names an interior in the layout gets that strip beside the field as its frame.
TEST_F(EditSliders, ChildrenOfTheLayoutTakeTheInteriorTheyName) {
  // 0 to 3 are the four strips; 7 lies outside them and must act like 0.
  for (std::uint32_t interior : {0u, 1u, 2u, 3u, 7u}) {
    const std::string text = "CEditSlider(width: 200, height: 60, slider_maximum: 100) { CStaticText(frame_interior: " +
                             std::to_string(interior) + ", text: 'px'); }";
    CEditSlider* edit = Build(text.c_str());
    ASSERT_NE(edit, nullptr);
    // The field and the slider are created first, so the child from the layout is the third, at
    // index 2.
    ASSERT_EQ(edit->CountChildren(), 3u);
    auto* label = dynamic_cast<CStaticText*>(edit->GetChild(2));
    ASSERT_NE(label, nullptr);
    const CRectL field = edit->GetNumberField()->GetFrame();
    const CRectL slider = edit->GetSlider()->GetFrame();
    // Thumb 13, half 6; strips 4 pixels off the field, the left ones from 6, the right ones to 200 - 6.
    const CRectL expected[] = {{6, 0, field.left - 4, slider.top},
                               {6, 0, field.left - 4, field.bottom},
                               {field.right + 4, 0, 194, slider.top},
                               {field.right + 4, 0, 194, field.bottom}};
    // Strips 0 and 1 lie left of the field, 2 and 3 right of it. The even ones reach down to the
    // slider, the odd ones only to the bottom of the field.
    EXPECT_EQ(label->GetFrame(), expected[interior < 4 ? interior : 0]) << interior;
  }
}

TEST_F(EditSliders, ThePluginVariantShowsItsUnitRightOfTheField) {
  // The layout gives no label here, so the percent sign checked below is the default.
  auto* edit = Build<Project::PEditSlider>("PEditSlider(width: 200, height: 40, slider_maximum: 100);");
  ASSERT_NE(edit, nullptr);
  ASSERT_NE(edit->GetLabel(), nullptr);
  EXPECT_EQ(edit->GetLabel()->GetText(), CString("%"));
  const CRectL label = edit->GetLabel()->GetFrame();
  EXPECT_EQ(label.right, 200);
  // The label takes the right edge, and the field moves left by the label's width on top of the
  // usual half thumb of 6.
  EXPECT_EQ(edit->GetNumberField()->GetFrame().right, 200 - 6 - label.Width()) << "the field makes room";
  EXPECT_EQ(edit->GetLabel()->GetID(), CEditSlider::LabelID());

  auto* measured = Build<Project::PEditSlider>("PEditSlider(slider_maximum: 10, label: 'px');");
  ASSERT_NE(measured, nullptr);
  const std::int32_t field = measured->GetNumberField()->GetFrame().Width();
  // The thumb of 13 counts as 12 here, rounded down to an even number. The result never drops
  // below 45, however narrow the field is.
  EXPECT_EQ(measured->GetFrame().Width(), std::max(45, 10 + 12 + field)) << "an indent of 10 and the even thumb";
}

}  // namespace
}  // namespace Tarvo
