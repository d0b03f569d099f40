/*
 * Checks how text labels measure themselves, trim, pick their colour, and pass shortcuts and
 * horizontal drags on to another view. Expected sizes are computed with the same context and font
 * that the label uses, so they hold for whatever font is in use. A recording pane stands for the
 * control that a label serves, and the label finds it as its next sibling or by identifier. Drags
 * are tested twice: by calling the label's scrub methods directly, and with simulated mouse input
 * sent through a rig.
 */
#include "framework/controls/static_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/controls/control_builders.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/look/draw_tools.h"
#include "framework/views/panes/frame_insert.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"
#include "input_fixture.h"
#include "pictures/picture_fixture.h"

namespace Tarvo {
namespace {

using testing::ImageContext;

// A pane that records its keyboard activations and the scrubbing it receives.
class Target : public CPane {
 public:
  // The identifier is what a label's scrub or hotkey identifier refers to; the frame is fixed, as
  // no test depends on it.
  Target(CView* supervisor, CObjID id) : CPane(supervisor, CRectL{0, 50, 40, 70}, 0, 0, id) {}
  ~Target() override { Detach(); }
  bool HandleShortcut(const CKeyboardMessage&) override {
    ++activations;
    return true;
  }
  bool CanScrub() const override { return true; }
  // The point is dropped and the phase and delta are kept, which is enough to follow a drag step
  // by step.
  void Scrub(const CPointD&, std::int32_t phase, double delta) override { scrubs.push_back({phase, delta}); }
  bool DoValue(CValueMessage& message) override {
    values.push_back(message.GetValue());
    return true;
  }
  // The deltas are compared exactly, which works because the tests move by whole pixels.
  struct Step {
    std::int32_t phase;
    double delta;
    bool operator==(const Step&) const = default;
  };
  int activations = 0;
  std::vector<Step> scrubs;
  std::vector<std::int32_t> values;
};

class Labels : public ::testing::Test {
 protected:
  Labels() {
    testing::Process();
    LinkViewTreeBuilders();
    LinkControlBuilders();
    context_.defaultParent = &root_;
    context_.currentParent = &root_;
  }
  CStaticText* Build(const char* text) { return dynamic_cast<CStaticText*>(BuildFromLayoutText(context_, text)); }
  // The height of one line in the interface font, leading included; the tests use it as the least
  // height of a label.
  std::int32_t LineHeight() {
    CFontMetrics metrics;
    root_.GetFontMetrics(*GetDrawTools()->GetFontUI(), metrics);
    return metrics.ascent + metrics.descent + metrics.leading;
  }
  // A message with no key and no modifiers set: these tests call HandleShortcut directly, and the
  // label forwards it without looking for a certain key.
  CKeyboardMessage Key() const { return CKeyboardMessage(CObjID("Tarvo/Message/KeyChar"), CKeyInfo{}, CKeyboardMod{}); }

  ImageContext root_{300, 120};
  CBuildContext context_;
};

TEST_F(Labels, AnEmptyLabelIsFourPlusItsPadWideAndOneLinePlusItsPadHigh) {
  CStaticText* label = Build("CStaticText(pad_width: 6, pad_height: 3);");
  ASSERT_NE(label, nullptr);
  // The pad is added once, not on both sides: a pad_width of 6 gives 10, not 16.
  EXPECT_EQ(label->GetFrame().Width(), 4 + 6);
  EXPECT_EQ(label->GetFrame().Height(), LineHeight() + 3);
}

TEST_F(Labels, AOneLineLabelIsAsWideAsItsTextPlusFour) {
  CStaticText* label = Build("CStaticText(text: 'Amount:');");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetFrame().Width(), root_.TextWidth("Amount:", *GetDrawTools()->GetFontUI(), 1) + 4);
  EXPECT_EQ(label->GetFrame().Height(), LineHeight());
}

TEST_F(Labels, ANarrowWrappedLabelMeasuresItsTextAsIf256Wide) {
  const CString text = "Wrapped labels measure their text at a width they can show";
  // The frame of 18 would leave 16 for the text. Instead of a very tall column at that width, the
  // label is expected to report the size measured at 256.
  auto* label =
      new CStaticText(&root_, CRectL{0, 0, 18, 40}, 0, 0, 0, text, *GetDrawTools()->GetFontUI(), 0, 0, true, false);
  CPointL wide;
  root_.TextSize(wide, text, *GetDrawTools()->GetFontUI(), 256, 1 | kTextWrap);
  EXPECT_EQ(label->GetMinimumSize(), (CPointL{wide.x + 2, std::max(wide.y, LineHeight())}));
  // The frame of 102 leaves 100, which is wide enough to be used as it is.
  auto* roomy =
      new CStaticText(&root_, CRectL{0, 0, 102, 40}, 0, 0, 0, text, *GetDrawTools()->GetFontUI(), 0, 0, true, false);
  CPointL narrow;
  root_.TextSize(narrow, text, *GetDrawTools()->GetFontUI(), 100, 1 | kTextWrap);
  EXPECT_EQ(roomy->GetMinimumSize(), (CPointL{narrow.x + 2, std::max(narrow.y, LineHeight())}));
  // The same text needs more lines at 100 than at 256, so the wider label reports the greater
  // height. Measuring the first label at 16 would turn this round.
  EXPECT_GT(roomy->GetMinimumSize().y, label->GetMinimumSize().y);
}

TEST_F(Labels, AGivenWidthWrapsTheHeightAtTheWidthLessTwo) {
  CStaticText* label =
      Build("CStaticText(width: 80, text: 'A longer label that wraps over lines', static_wrap: true);");
  ASSERT_NE(label, nullptr);
  CPointL size;
  // 80 less 2 is 78, the width at which the text wraps.
  root_.TextSize(size, "A longer label that wraps over lines", *GetDrawTools()->GetFontUI(), 78, 1 | kTextWrap);
  EXPECT_EQ(label->GetFrame().Height(), size.y);
  // Makes sure that the text really wraps, as a single line would match at many widths.
  EXPECT_GT(size.y, LineHeight());
}

TEST_F(Labels, AMnemonicOfItsOwnIdentifierActivatesTheNextSibling) {
  auto* label = new CStaticText(&root_, CRectL{0, 0, 60, 20}, 0, 0, CObjID(5), "&Radius", CFont(), 0, 0, false, false);
  // The field has to be created straight after the label, because the first activation goes to the
  // next sibling.
  auto* field = new Target(&root_, CObjID(6));
  label->SetText("&Radius");
  // The hotkey identifier equals the label's own, 5, which stands for the sibling that follows and
  // not for the label.
  EXPECT_EQ(label->GetHotkeyID(), CObjID(5));
  EXPECT_TRUE(label->HandleShortcut(Key()));
  EXPECT_EQ(field->activations, 1);

  // Nothing follows this label, so its own identifier leads nowhere: the shortcut is refused and
  // the count stays at 1.
  auto* last = new CStaticText(&root_, CRectL{0, 0, 60, 20}, 0, 0, CObjID(7), "", CFont(), 0, 0, false, false);
  last->SetHotkeyID(CObjID(7));
  EXPECT_FALSE(last->HandleShortcut(Key()));
  EXPECT_EQ(field->activations, 1);

  // Another view's identifier is looked up directly, so here 6 reaches the field by name.
  label->SetHotkeyID(CObjID(6));
  EXPECT_TRUE(label->HandleShortcut(Key()));
  EXPECT_EQ(field->activations, 2);
}

TEST_F(Labels, AMiddleTrimShowsTheStartAndEndOfALongText) {
  const CString text = "A label far too long for the narrow pane it lives in";
  auto* label =
      new CStaticText(&root_, CRectL{10, 10, 110, 30}, 0, 0, 0, text, *GetDrawTools()->GetFontUI(), 0, 0, false, false);
  label->SetTrim(kTrim_Middle);
  root_.DrawPending();
  const auto drawn = root_.Pixels();

  CString shortened = text;
  // The frame is 100 wide and the text gets 98 of it, the same 2 pixels less as in the wrapping
  // tests.
  root_.TruncateText(shortened, *GetDrawTools()->GetFontUI(), 98, kTruncateMiddle, 0x41);
  ASSERT_NE(shortened, text);
  // Both ends must survive the cut, or the reference would not be a middle trim.
  ASSERT_EQ(shortened.View().substr(0, 3), "A l");
  ASSERT_EQ(shortened.View().substr(shortened.View().size() - 3), " in");
  // The label draws the text shortened beforehand with its own trimming off; equal pixels show
  // that the middle trim gives the same result.
  label->SetTrim(kTrim_None);
  label->SetText(shortened);
  root_.DrawPending();
  EXPECT_EQ(root_.Pixels(), drawn);
}

TEST_F(Labels, AScrubDragDrivesItsTargetInPhasesSixSevenAndEight) {
  // The idle step's value message climbs from the target, so the target's supervisor receives it.
  auto* holder = new Target(&root_, CObjID(8));
  // The target sits inside the holder, not beside the label, so the label has to find it by its
  // identifier 9.
  auto* target = new Target(holder, CObjID(9));
  auto* label = Build("CStaticText(text: 'Amount', scrub_id: 9);");
  ASSERT_NE(label, nullptr);
  ASSERT_TRUE(label->CanScrub());
  ASSERT_TRUE(label->BeginScrub({5, 5}));
  label->ContinueScrub({9, 6}, false);
  label->ContinueScrub({9, 8}, false);  // no horizontal move: nothing sent
  // With the flag set a step is sent although nothing moved, which gives the {7, 0} below.
  label->ContinueScrub({9, 8}, true);
  label->ContinueScrub({6, 8}, false);
  label->IdleScrub();
  label->EndScrub({6, 8});
  // Begin sends {6, 0}, x from 5 to 9 sends {7, 4}, the flagged call {7, 0}, x from 9 to 6 {7,
  // -3}, and the end {8, 0}. The idle step adds nothing here and shows up in the holder's values
  // instead.
  const std::vector<Target::Step> expected{{6, 0}, {7, 4}, {7, 0}, {7, -3}, {8, 0}};
  EXPECT_EQ(target->scrubs, expected);
  EXPECT_EQ(holder->values, std::vector<std::int32_t>{9});
}

TEST(LabelInput, ADragOnAScrubLabelSendsBeginMovesAndEnd) {
  testing::Process();
  testing::InputRig rig;
  auto* target = new Target(&rig.root, CObjID(9));
  auto* label = new CStaticText(&rig.root, CRectL{10, 10, 90, 30}, 0, 0, 0, "Amount", CFont(), 0, 0, false, false);
  label->SetScrubID(CObjID(9));
  rig.Press(20, 20);
  rig.Drag(25, 20);
  rig.Drag(22, 24);
  rig.Release(22, 24);
  // The rig's input has to be delivered before the target's record is read.
  rig.Deliver();
  // The number of steps is left open; the first, the second, the last and the sum are what count.
  ASSERT_GE(target->scrubs.size(), 3u);
  EXPECT_EQ(target->scrubs.front(), (Target::Step{6, 0}));
  EXPECT_EQ(target->scrubs[1], (Target::Step{7, 5}));
  EXPECT_EQ(target->scrubs.back().phase, 8);
  double moved = 0;
  for (const Target::Step& step : target->scrubs) moved += step.delta;
  // The deltas add up to the whole distance, from x 20 to 22: 5 for the first move and -3 for the
  // second.
  EXPECT_EQ(moved, 2.0);
}

TEST_F(Labels, AScrubLabelWithADisabledTargetIgnoresTheDrag) {
  auto* target = new Target(&root_, CObjID(9));
  // The target still answers true to CanScrub; being disabled is enough to make the label refuse
  // the drag.
  target->Disable();
  auto* label = Build("CStaticText(text: 'Amount', scrub_id: 9);");
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(label->CanScrub());
  EXPECT_FALSE(label->BeginScrub({5, 5}));
  EXPECT_TRUE(target->scrubs.empty());
}

TEST_F(Labels, TitlesAndLabelsOnAFrameLineTakeTheTitleColourAndDisabledOnesTheDimmedColour) {
  CDrawTools& tools = *GetDrawTools();
  // The mask drops the top byte, so that the colours compare with the pixels of the context.
  const std::uint32_t label = *tools.GetColor08() & 0xFFFFFF;
  const std::uint32_t title = *tools.GetColor29() & 0xFFFFFF;
  const std::uint32_t dimmed = *tools.GetColor10() & 0xFFFFFF;
  // With equal colours, a row could not have the one and lack the other.
  ASSERT_NE(label, title);
  const CFont font = *tools.GetFontUI();
  auto* plain = new CStaticText(&root_, CRectL{0, 0, 100, 24}, 0, 0, 0, "MMMWWW", font, 0, 0, false, false);
  // The last argument marks this label as a title; the plain one above passes false.
  new CStaticText(&root_, CRectL{0, 24, 100, 48}, 0, 0, 0, "MMMWWW", font, 0, 0, false, true);
  auto* insert = new CFrameInsert(&root_, CRectL{0, 48, 100, 72}, 0, 0, 0, CFrameInsert::Side::kTop);
  // This label passes false as well, but its supervisor is a frame insert, and that alone gives it
  // the title colour.
  new CStaticText(insert, CRectL{0, 0, 100, 24}, 0, 0, 0, "MMMWWW", font, 0, 0, false, false);
  // Both a title and disabled: the dimmed colour must win.
  auto* disabled = new CStaticText(&root_, CRectL{0, 72, 100, 96}, 0, 0, 0, "MMMWWW", font, 0, 0, false, true);
  disabled->Disable();
  (void)plain;
  root_.DrawPending();
  // Counts exact matches in the 24 rows from `top`, so pixels blended at the edges of the letters
  // do not count. The broad letters of the text leave solid ones inside.
  const auto count = [&](std::int32_t top, std::uint32_t colour) {
    int found = 0;
    for (std::int32_t y = top; y < top + 24; ++y) {
      for (std::int32_t x = 0; x < 100; ++x) found += root_.Pixel(x, y) == colour;
    }
    return found;
  };
  struct Row {
    std::int32_t top;
    std::uint32_t colour;
    std::uint32_t notColour;
  };
  // Tops 0, 24, 48 and 72 are those of the four labels, in the order of their creation.
  const Row rows[] = {{0, label, title}, {24, title, label}, {48, title, label}, {72, dimmed, title}};
  for (const Row& row : rows) {
    EXPECT_GT(count(row.top, row.colour), 0) << "label at " << row.top;
    EXPECT_EQ(count(row.top, row.notColour), 0) << "label at " << row.top;
  }
}

}  // namespace
}  // namespace Tarvo
