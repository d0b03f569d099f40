/*
 * Tests the number field on its own: formatting, parsing, the key filter, range and validity
 * checks, stepping, scrubbing, callbacks, layout defaults and drawing. The fixture creates fields
 * in an offscreen window, and the tests type into the in-memory editor or paste from the twin's
 * clipboard. Typing updates the value as it goes and notifies Owner, while Return or Tab validates
 * the entry, shows it in the format or puts the earlier value back with an alert. Owner's list of
 * Sent records and the Alerts lists hold the evidence, and tests clear them when only later
 * messages count.
 */
#include "framework/controls/number_field/number_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../windows/window_fixture.h"
#include "framework/controls/control_builders.h"
#include "framework/core/services/user_interface.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/look/draw_tools.h"
#include "framework/windows/edit/edit_views.h"
#include "os/screen/offscreen/offscreen_editor.h"

namespace Tarvo::testing {
namespace {

constexpr std::uint32_t kFieldId = 0x7101;

// One notice from a field. The two old values differ only during a scrub: oldValue is then the
// step before, while oldValue2 stays at the value where the scrub began.
struct Sent {
  std::int32_t phase;
  double value, oldValue, oldValue2;
  // Compares doubles without a tolerance, so a stored value has to be the very double that the
  // expected literal gives.
  bool operator==(const Sent&) const = default;
};

// GoogleTest finds this function by argument-dependent lookup and uses it to print readable
// records when a comparison fails.
void PrintTo(const Sent& s, std::ostream* out) {
  *out << "{" << s.phase << ", " << s.value << ", " << s.oldValue << ", " << s.oldValue2 << "}";
}

class Owner : public CPane {
 public:
  Owner(CView* supervisor, const CRectL& frame) : CPane(supervisor, frame, ViewOption::kTarget, 0, 0) {}
  bool DoValue(CValueMessage& message) override {
    auto* number = dynamic_cast<CValMsg<CNumber>*>(&message);
    // A non-fatal check, so a message of the wrong type fails the test but is still answered, and
    // nothing is read through the null pointer.
    EXPECT_NE(number, nullptr) << "every notice of a number field carries numbers";
    if (number != nullptr) sent.push_back({number->GetPhase(), number->value, number->oldValue, number->oldValue2});
    return true;
  }
  std::vector<Sent> sent;
};

// Takes the place of the user interface while it lives. Each alert adds one entry to both lists,
// so equal indexes belong to the same alert.
class Alerts : public UserInterface {
 public:
  Alerts() { SetUserInterface(this); }
  ~Alerts() override { SetUserInterface(nullptr); }
  AlertAnswer ShowAlert(const AlertRequest& request) override {
    messages.emplace_back(request.message.View());
    titles.emplace_back(request.title.View());
    return AlertAnswer::Ok;
  }
  void Beep() override {}
  void SetWaitCursor(bool) override {}
  bool RunFilePanel(FilePanelKind, const CString&, CString&) override { return false; }
  void UpdateMenuBar() override {}
  void SetTipsEnabled(bool) override {}
  void DoIdle() override {}
  std::vector<std::string> messages;
  std::vector<std::string> titles;
};

// Settings that differ between tests, with defaults for the rest. Designated initializers must
// name the members in this order.
struct FieldSetup {
  std::uint32_t format = kNumber_Default;
  std::int32_t digits = 2;
  double value = 0;
  double minimum = -1000;
  double maximum = 1000;
  bool expressionsDisabled = false;
};

class NumberFieldTest : public WindowTest {
 protected:
  NumberFieldTest() {
    LinkControlBuilders();
    window->CExecutable::Open();
    owner = new Owner(window.get(), {0, 0, 400, 300});
    owner->InitializeTree();
    owner->Show();
  }

  // Returns a field that is initialized and shown but not yet the target. Its steps are fixed at 1
  // and 10. Tests that build fields in a loop delete them before the next pass, since the new ones
  // take the same frame.
  CEditNumber* Field(const FieldSetup& s, CRectL frame = {20, 20, 120, 44}) {
    auto* field =
        new CEditNumber(owner, frame, {1, 1, 2, 2}, 0, 0, kFieldId, kEdit_NoOptions, *GetDrawTools()->GetFontUI(), 0, 0,
                        s.format, s.digits, s.value, s.minimum, s.maximum, 1, 10, s.expressionsDisabled);
    field->InitializeTree();
    field->Show();
    return field;
  }
  // Valid only while the fields use offscreen editors; the cast is not checked at run time.
  static os::screen::OffscreenEditor& Native(const CEditNumber& field) {
    return static_cast<os::screen::OffscreenEditor&>(field.GetEditorView()->GetEditor());
  }
  static std::string Text(const CEditNumber& field) { return std::string(field.GetText().View()); }
  // Hands the key straight to the editor's listener. Up and Down carry the same character here, so
  // the field has to tell them apart by key code: 126 steps up and 125 steps down in the tests
  // below.
  static void Arrow(CEditNumber* field, std::uint16_t code, bool shift) {
    os::NativeEvent key;
    key.type = os::NativeEventType::kKeyDown;
    key.keyCode = code;
    key.character = key.characterIgnoringModifiers = 0xF700;
    key.modifierFlags = shift ? os::native_modifier::kShift : 0;
    Native(*field).Listener()->KeyPressed(key);
  }

  // The key that deletes the character before the caret, at the end of the text.
  static void Backspace(CEditNumber& field) {
    // The text must not be empty, or the selection would start at -1.
    const auto length = static_cast<std::int32_t>(Native(field).Text().size());
    Native(field).SetSelection(length - 1, length);
    Native(field).Clear();
  }

  // Declared before the window, so it is installed before the window is made and is still there
  // when the window and its fields are destroyed, because members go in reverse order.
  Alerts alerts;
  std::unique_ptr<CWindow> window = MakeWindow(kWin_Document, kWin_CanTarget);
  Owner* owner = nullptr;
};

TEST_F(NumberFieldTest, FormatsRoundHalfAwayFromZeroPadAfterTheSignAndShowThePlus) {
  struct Case {
    std::uint32_t format;
    std::int32_t digits;
    double value;
    const char* shown;
  };
  // For decimal formats the digits are places after the point; for padded integers they are the
  // whole width with the sign counted, so -5 in three digits is "-05". The halves are exact in
  // binary, so 2.5 and 0.125 are true ties and show that rounding goes away from zero, not to the
  // even neighbour. 0.3 rounds to 0 and still gets its plus.
  const Case cases[] = {
      {kNumber_Integer, 2, 2.5, "3"},
      {kNumber_Integer, 2, -2.5, "-3"},
      {kNumber_ShowPlus, 2, 0.3, "+0"},
      {kNumber_PadInteger, 3, 7, "007"},
      {kNumber_PadInteger, 3, -5, "-05"},
      {kNumber_Decimal, 2, 1.5, "1.5"},
      {kNumber_Decimal | kNumber_FixedDecimal, 2, 1.5, "1.50"},
      {kNumber_Decimal, 2, 0.125, "0.13"},
      {kNumber_Decimal, 2, -0.125, "-0.13"},
  };
  for (const Case& c : cases) {
    CEditNumber* field = Field({.format = c.format, .digits = c.digits, .value = c.value});
    EXPECT_EQ(Text(*field), c.shown) << c.value;
  }
  CEditNumber* mixed = Field({.value = 12});
  // A field with mixed values goes blank and leaves the tab order, though it was given the value
  // 12.
  mixed->SetIndeterminate(true);
  EXPECT_EQ(Text(*mixed), "");
  EXPECT_FALSE(mixed->IsTabStop());
}

TEST_F(NumberFieldTest, TypedArithmeticFollowsTheValueAndReturnShowsItInTheFormat) {
  CEditNumber* field = Field({});
  ASSERT_TRUE(field->BecomeTarget(false));
  field->SelectAll();
  Native(*field).Type("2*(3+4)");
  EXPECT_EQ(Text(*field), "2*(3+4)");
  EXPECT_DOUBLE_EQ(field->GetValue(), 14);
  ASSERT_FALSE(owner->sent.empty());
  // The text passes through forms such as "2*(" that cannot be evaluated, and these leave the
  // value at the 2 from the first key. Only the closing bracket brings 14, so both old values are
  // 2.
  EXPECT_EQ(owner->sent.back(), (Sent{kPhaseTyping, 14, 2, 2})) << "the value followed the text as it was typed";
  Native(*field).Type("\n");
  EXPECT_EQ(Text(*field), "14");
  // Return changes no number, because typing has already stored 14; it sends the finished phase
  // with the old values equal to the new one.
  EXPECT_EQ(owner->sent.back(), (Sent{kPhaseFinished, 14, 14, 14}));
  EXPECT_TRUE(alerts.messages.empty());
}

TEST_F(NumberFieldTest, TheKeyFilterSwallowsWhatCannotBeTyped) {
  CEditNumber* field = Field({.minimum = 0});
  ASSERT_TRUE(field->BecomeTarget(false));
  field->SelectAll();
  // The percent sign, the caret and both letters are dropped one by one while the rest goes in.
  // The decimal point passes in an integer format because the text may be an expression.
  Native(*field).Type("1%^xa+2*(3)/4.5");
  EXPECT_EQ(Text(*field), "1+2*(3)/4.5");
  CEditNumber* plain = Field({.minimum = -1000, .expressionsDisabled = true}, {20, 60, 120, 84});
  ASSERT_TRUE(plain->BecomeTarget(false));
  plain->SelectAll();
  // The range goes below zero, so the minus is accepted; the star and the point are dropped, and
  // the digits 3, 2 and 5 close up.
  Native(*plain).Type("-3*2.5");
  EXPECT_EQ(Text(*plain), "-325") << "plain numbers only, and no decimal point in an integer format";
  CEditNumber* positive = Field({.minimum = 0, .expressionsDisabled = true}, {20, 100, 120, 124});
  ASSERT_TRUE(positive->BecomeTarget(false));
  positive->SelectAll();
  // A minimum of 0 rules out the minus, and the default format shows no plus, so only the 4 is
  // left.
  Native(*positive).Type("-4+");
  EXPECT_EQ(Text(*positive), "4") << "no sign that the range or the format does not allow";
}

TEST_F(NumberFieldTest, AnOutOfRangeEntryIsCorrectedToTheLimitWithTheAlertAndKeepsTheFocus) {
  CEditNumber* field = Field({.format = kNumber_Decimal, .digits = 2, .minimum = 0, .maximum = 100});
  ASSERT_TRUE(field->BecomeTarget(false));
  field->SelectAll();
  // Rounding comes before the range check: 100.004 becomes 100.00 at two digits and passes, while
  // the 100.006 typed next becomes 100.01 and does not.
  Native(*field).Type("100.004\n");
  EXPECT_EQ(Text(*field), "100") << "in range when rounded to the digits";
  EXPECT_TRUE(alerts.messages.empty());

  field->SelectAll();
  Native(*field).Type("100.006\n");
  EXPECT_EQ(Text(*field), "100");
  ASSERT_EQ(alerts.messages.size(), 1u);
  EXPECT_NE(alerts.messages[0].find("A value between 0 and 100 is"), std::string::npos) << alerts.messages[0];
  EXPECT_EQ(alerts.titles[0], "Out of Range");
  EXPECT_TRUE(field->IsEditing());

  field->SelectAll();
  Native(*field).Type("1/0\n");
  EXPECT_EQ(Text(*field), "100") << "division by zero counts as the largest float";
  EXPECT_EQ(alerts.messages.size(), 2u);
}

// A literal beyond a double's range is what its digits say: infinity is corrected to the limit like any value out
// of range, and a fraction too small for a double is 0.
TEST_F(NumberFieldTest, LiteralsBeyondTheRangeOfADoubleAreTheirOwnValue) {
  CEditNumber* field = Field({.format = kNumber_Decimal, .digits = 2, .value = 50, .minimum = 0, .maximum = 100});
  ASSERT_TRUE(field->BecomeTarget(false));
  // One followed by 310 zeros, times a tenth, is 10 to the power 309, just past the largest double
  // of about 1.8 times 10 to the power 308. It is pasted, because pasting is not held to the key
  // filter.
  twin_.SetClipboardText("1" + std::string(310, '0') + "e-1");
  field->SelectAll();
  field->Paste();
  Native(*field).Type("\n");
  EXPECT_EQ(Text(*field), "100");
  ASSERT_EQ(alerts.titles.size(), 1u);
  EXPECT_EQ(alerts.titles[0], "Out of Range");

  // The first non-zero digit is at place 401, far below the smallest double, so the value becomes
  // 0, which is also the minimum and therefore allowed.
  twin_.SetClipboardText("0." + std::string(400, '0') + "1");
  field->SelectAll();
  field->Paste();
  Native(*field).Type("\n");
  EXPECT_EQ(Text(*field), "0");
  EXPECT_EQ(alerts.titles.size(), 1u) << "0 is in range";
}

TEST_F(NumberFieldTest, AnInvalidEntryPutsThePreviousValueBackWithTheAlertAndBlocksTab) {
  CEditNumber* field = Field({.value = 7});
  // Placed below the first field as the stop that Tab should reach once the entry is valid.
  CEditNumber* next = Field({}, {20, 60, 120, 84});
  ASSERT_TRUE(field->BecomeTarget(false));
  twin_.SetClipboardText("50%");
  field->SelectAll();
  field->Paste();
  EXPECT_EQ(Text(*field), "50%");
  // Tab has to validate before the focus moves. The failed check costs one alert and restores 7,
  // and the key press is used up.
  Native(*field).Type("\t");
  EXPECT_TRUE(field->IsTarget()) << "the bad entry keeps the keyboard";
  EXPECT_FALSE(next->IsTarget());
  EXPECT_EQ(Text(*field), "7");
  ASSERT_EQ(alerts.titles.size(), 1u);
  EXPECT_EQ(alerts.titles[0], "Invalid Numeric Entry");

  // A name in an expression is valid when pasted. The result of about 0.785 rounds to 1, so this
  // time Tab goes through and 1 is stored.
  twin_.SetClipboardText("pi / 4");
  field->SelectAll();
  field->Paste();
  EXPECT_EQ(field->GetEnteredValue(), 1) << "0.785... as the integer format shows it";
  Native(*field).Type("\t");
  EXPECT_TRUE(next->IsTarget());
  EXPECT_EQ(field->GetValue(), 1);
}

// Backspacing "-70" away passes through "-7"; what comes back is the value before the edit, by Tab or by Return,
// and the supervisor hears of it.
TEST_F(NumberFieldTest, AnEmptiedFieldPutsBackTheValueBeforeTheEditNotTheLastOneTyped) {
  for (const char* leave : {"\t", "\n"}) {
    CEditNumber* field = Field({.value = -70});
    CEditNumber* next = Field({}, {20, 60, 120, 84});
    ASSERT_TRUE(field->BecomeTarget(false));
    // Cleared after the field becomes the target, so the first record is the first one caused by
    // the editing.
    owner->sent.clear();
    alerts.titles.clear();
    // Three steps empty the text: "-70" becomes "-7", then "-", then nothing. Only "-7" on the way
    // is a number, and it is stored, which is why the field must remember the value from before
    // the edit separately.
    for (int i = 0; i < 3; ++i) Backspace(*field);
    ASSERT_EQ(Text(*field), "");
    ASSERT_FALSE(owner->sent.empty());
    EXPECT_EQ(owner->sent.front(), (Sent{kPhaseTyping, -7, -70, -70})) << "the typing reached -7 on the way";
    Native(*field).Type(leave);
    EXPECT_EQ(Text(*field), "-70") << leave;
    EXPECT_EQ(field->GetValue(), -70);
    ASSERT_EQ(alerts.titles.size(), 1u);
    EXPECT_EQ(alerts.titles[0], "Invalid Numeric Entry");
    ASSERT_FALSE(owner->sent.empty());
    EXPECT_EQ(owner->sent.back().value, -70) << "the last word the supervisor had is the value put back";
    // Both fields go before the next pass, which builds new ones in the same places.
    delete field;
    delete next;
  }

  // A value committed with Return is where the next edit begins.
  CEditNumber* field = Field({.value = -70});
  ASSERT_TRUE(field->BecomeTarget(false));
  field->SelectAll();
  Native(*field).Type("12\n");
  // The text goes from "12" to "1" to nothing. Return must bring back 12, neither the 1 stored
  // while typing nor the -70 the field was built with.
  for (int i = 0; i < 2; ++i) Backspace(*field);
  Native(*field).Type("\n");
  EXPECT_EQ(Text(*field), "12");
}

// A result that is not a number is no entry: the alert, the previous value back, and the next Tab or a forced
// resignation (Cancel) goes through without another alert.
TEST_F(NumberFieldTest, ANotANumberResultIsAnInvalidEntryAndLocksNothing) {
  const std::string nines(320, '9');
  // Each text subtracts one infinity from another, which gives no number: by exponent, by 320
  // digits where a double ends near 309, and by raising zero to a negative power.
  for (const std::string& text : {std::string("1e999-1e999"), nines + "-" + nines, std::string("0 ^ - 1 - 0 ^ - 1")}) {
    CEditNumber* field = Field({.format = kNumber_Decimal, .digits = 1, .value = 30, .minimum = 0.1, .maximum = 100});
    CEditNumber* next = Field({}, {20, 60, 120, 84});
    ASSERT_TRUE(field->BecomeTarget(false));
    alerts.titles.clear();
    twin_.SetClipboardText(text);
    field->SelectAll();
    field->Paste();
    // The bad paste fails validation, yet the value is still the 30 from before, so code that asks
    // for the value in the middle of an edit gets a real number.
    EXPECT_FALSE(field->ValidateEntry());
    EXPECT_EQ(field->GetValue(), 30) << "the field never holds what is not a number";
    Native(*field).Type("\t");
    EXPECT_EQ(Text(*field), "30");
    EXPECT_TRUE(field->IsTarget());
    ASSERT_EQ(alerts.titles.size(), 1u) << text.substr(0, 20);
    EXPECT_EQ(alerts.titles[0], "Invalid Numeric Entry");
    // The text is 30 again by now, so this Tab finds a valid entry and moves on; a field that kept
    // the bad result would hold the keyboard for good.
    Native(*field).Type("\t");
    EXPECT_TRUE(next->IsTarget()) << "the value put back lets the keyboard go";
    EXPECT_EQ(alerts.titles.size(), 1u);

    // The clipboard still holds the same text, so the second round pastes the same bad entry and
    // tries the forced way out.
    ASSERT_TRUE(field->BecomeTarget(false));
    field->SelectAll();
    field->Paste();
    EXPECT_TRUE(field->CanResignTarget(true)) << "forced, as Cancel resigns, it gives way at once";
    EXPECT_EQ(Text(*field), "30");
    EXPECT_EQ(alerts.titles.size(), 1u) << "quietly";
    delete field;
    delete next;
  }
  CEditNumber* plain = Field({.format = kNumber_Decimal, .value = 4, .expressionsDisabled = true});
  // Covers the plain number path. Common conversion routines accept the word "nan", so it has to
  // be refused explicitly, and the entered value falls back to the 4 that the field holds.
  plain->SetText(CString("nan"), false);
  EXPECT_FALSE(plain->ValidateEntry());
  EXPECT_EQ(plain->GetEnteredValue(), 4);
}

// What a field shows is what it holds and sends: typed digits beyond the format's are rounded away before the value
// is stored.
TEST_F(NumberFieldTest, ATypedValueIsStoredAsTheFieldShowsIt) {
  struct Case {
    std::uint32_t format;
    std::int32_t digits;
    const char* typed;
    double stored;
    const char* shown;
  };
  // 12.75 is an exact tie and goes up to 12.8, while 12.74 goes down to 12.7. 10/3 shows that
  // results of expressions are cut to the digits as well, and 6.6 is stored as 7 though it is
  // shown as "007".
  const Case cases[] = {
      {kNumber_Decimal | kNumber_FixedDecimal, 1, "12.75", 12.8, "12.8"},
      {kNumber_Decimal | kNumber_FixedDecimal, 1, "12.74", 12.7, "12.7"},
      {kNumber_Decimal, 2, "-0.125", -0.13, "-0.13"},
      {kNumber_Decimal, 2, "10/3", 3.33, "3.33"},
      {kNumber_Integer, 2, "2.5", 3, "3"},
      {kNumber_PadInteger, 3, "6.6", 7, "007"},
  };
  for (const Case& c : cases) {
    CEditNumber* field = Field({.format = c.format, .digits = c.digits, .value = 1});
    ASSERT_TRUE(field->BecomeTarget(false));
    owner->sent.clear();
    field->SelectAll();
    Native(*field).Type(c.typed);
    ASSERT_FALSE(owner->sent.empty());
    // Rounding already happens while typing, so the supervisor never ends up with digits that the
    // field will not show.
    EXPECT_EQ(owner->sent.back().value, c.stored) << c.typed << ": the typing sends the shown value";
    Native(*field).Type("\n");
    EXPECT_EQ(Text(*field), c.shown) << c.typed;
    EXPECT_EQ(field->GetValue(), c.stored) << c.typed;
    // All three numbers are equal because the last key stored the rounded value and Return only
    // confirms it.
    EXPECT_EQ(owner->sent.back(), (Sent{kPhaseFinished, c.stored, c.stored, c.stored})) << c.typed;
    delete field;
  }
}

TEST_F(NumberFieldTest, ArrowKeysStepByTheIncrementsAndWrapAroundNeverShowsTheMaximum) {
  CEditNumber* field = Field({.value = 5});
  ASSERT_TRUE(field->BecomeTarget(false));
  owner->sent.clear();
  Arrow(field, 126, false);
  Arrow(field, 126, true);
  Arrow(field, 125, false);
  // The values run 5, 6, 16, 15. Each key is a complete change of its own, so both old values are
  // the result of the key before.
  EXPECT_EQ(owner->sent, (std::vector<Sent>{{3, 6, 5, 5}, {3, 16, 6, 6}, {3, 15, 16, 16}}));
  EXPECT_EQ(Text(*field), "15");

  CEditNumber* angle = Field({.format = kNumber_WrapAround, .value = 359, .minimum = 0, .maximum = 360});
  // In a wrapping format the maximum stands for the same place as the minimum: 359 + 1 = 360 is
  // shown as 0, and one step back from 0 gives 359.
  angle->IncrementBy(1);
  EXPECT_EQ(Text(*angle), "0");
  angle->DecrementBy(1);
  EXPECT_EQ(Text(*angle), "359");
}

TEST_F(NumberFieldTest, AScrubSendsBeginStepsEndAndTheCommittedChange) {
  CEditNumber* field = Field({.value = 10});
  owner->sent.clear();
  // Each change is counted in steps from the current value: 10 + 3 = 13, then 13 - 1 = 12. The
  // begin and end calls carry no movement.
  field->Scrub({}, kPhaseTrackBegin, 0);
  field->Scrub({}, kPhaseTrackChange, 3);
  field->Scrub({}, kPhaseTrackChange, -1);
  field->Scrub({}, kPhaseTrackEnd, 0);
  // Four calls give five records, since the end of the scrub also sends the committed change. The
  // last two go back to 10 as the old value, so the whole scrub reads as one change from 10 to 12.
  EXPECT_EQ(owner->sent,
            (std::vector<Sent>{{6, 10, 10, 10}, {7, 13, 10, 10}, {7, 12, 13, 10}, {8, 12, 10, 10}, {2, 12, 10, 10}}));
  EXPECT_TRUE(field->IsTarget()) << "the field took the focus for the scrub";
}

// Callbacks that answer true make the text and read it themselves; answering false leaves it to the field.
TEST_F(NumberFieldTest, CallbacksThatAnswerTrueFormatAndParseInsteadOfTheField) {
  CEditNumber* field = Field({.value = 3});
  // Both callbacks get the address of this flag as their data, so changing it later switches them
  // off without removing them. It has to outlive their use by the field.
  bool handles = true;
  field->SetFormatCallback(
      [](CEditNumber*, CString& text, double value, void* data) {
        if (!*static_cast<bool*>(data)) return false;
        text.SetNative(value > 2 ? "many" : "few");
        return true;
      },
      &handles);
  field->SetParseCallback(
      [](CEditNumber*, const CString& text, double& value, void* data) {
        if (!*static_cast<bool*>(data)) return false;
        value = text == CString("few") ? 1 : 9;
        return true;
      },
      &handles);
  // 5 is above 2, so the callback writes "many"; the field must show that text in place of its own
  // digits.
  field->SetValue(5);
  EXPECT_EQ(Text(*field), "many");
  field->SetText(CString("few"), false);
  EXPECT_EQ(field->GetEnteredValue(), 1);
  // The bracket is never closed, so the field's own parser has no value for it, but the callback
  // maps all text except "few" to 9.
  field->SetText(CString("2*(3"), false);
  EXPECT_EQ(field->GetEnteredValue(), 9) << "what the parser would refuse, the callback reads";
  EXPECT_TRUE(field->ValidateEntry());

  handles = false;
  // With both callbacks declining, the field evaluates 2*4 itself, and the next value appears as
  // plain digits.
  field->SetText(CString("2*4"), false);
  EXPECT_EQ(field->GetEnteredValue(), 8);
  field->SetValue(7);
  EXPECT_EQ(Text(*field), "7");
  field->ClearFormatCallback();
  // Starts out non-null, so the null afterwards proves that the getter wrote to it.
  void* data = &handles;
  EXPECT_EQ(field->GetFormatCallback(&data), nullptr);
  EXPECT_EQ(data, nullptr);
}

TEST_F(NumberFieldTest, ALayoutFieldTakesItsDefaultsAndClickingAMixedFieldShowsItsValue) {
  CBuildContext context;
  context.defaultParent = owner;
  context.currentParent = owner;
  // Limits, large step and size are left out on purpose. The limits become the range of a signed
  // 32-bit integer, the large step becomes ten times the increment of 2, and the frame still gets
  // a width. The multi-line option is given to show that a number field ignores it.
  auto* field = dynamic_cast<CEditNumber*>(BuildFromLayoutText(
      context, "CEditNumber(view_id: 5, number_value: 12, increment: 2, text_options: kEdit_MultiLine);"));
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->GetMinimum(), -2147483648.0);
  EXPECT_EQ(field->GetMaximum(), 2147483647.0);
  EXPECT_EQ(field->GetMinorIncrement(), 2);
  EXPECT_EQ(field->GetMajorIncrement(), 20);
  EXPECT_FALSE(field->IsMultiLine());
  EXPECT_GT(field->GetFrame().Width(), 0);
  field->InitializeTree();
  field->Show();
  EXPECT_EQ(Text(*field), "12");
  // Blanks the field again, so the click has a mixed state to resolve; the record is cleared next
  // to leave only what the click sends.
  field->SetIndeterminate(true);
  owner->sent.clear();
  CMouseClick click(os::NativeEvent{}, 0);
  field->Click(click);
  EXPECT_FALSE(field->IsIndeterminate());
  EXPECT_EQ(Text(*field), "12");
  // Resolving the mixed state is announced even though the number stays at 12, and it is announced
  // once.
  EXPECT_EQ(owner->sent, (std::vector<Sent>{{2, 12, 12, 12}}));
}

// The offscreen twin's editor keeps the text in memory and draws nothing, so the field itself writes its value
// where the editor would: ink inside the white space from the left, as wide as the digits, none for a blank field.
TEST_F(NumberFieldTest, AFieldDrawnWithoutAScreenEditorShowsItsDigits) {
  // The bounds start inside out, so the first inked pixel sets all four; with no ink, right stays
  // below left and the width is 0.
  struct Ink {
    std::int32_t left = 0x7fffffff, right = -1, top = 0x7fffffff, bottom = -1;
    std::int32_t Width() const { return right < left ? 0 : right - left + 1; }
  };
  // Draws one field, measures the box around its ink and deletes it, so the next call finds the
  // same frame empty. A blank field keeps its value and is only marked as mixed.
  const auto inkOf = [&](double value, bool blank) {
    CEditNumber* field = Field({.format = kNumber_Integer, .value = value, .maximum = 100000});
    field->SetIndeterminate(blank);
    window->GetContentView()->DisplayIfNeeded();
    const CRectL frame = field->GetFrame();
    // Sampled near the top right corner, which digits written from the left do not reach. The mask
    // leaves out the top byte, so only the colour is compared.
    const std::uint32_t background = Screen(*window).PixelAt(frame.right - 4, frame.top + 4) & 0xFFFFFF;
    Ink ink;
    // Stays two pixels inside the frame on every side, so the border isn't counted as ink.
    for (std::int32_t y = frame.top + 2; y < frame.bottom - 2; ++y) {
      for (std::int32_t x = frame.left + 2; x < frame.right - 2; ++x) {
        if ((Screen(*window).PixelAt(x, y) & 0xFFFFFF) == background) continue;
        ink = {std::min(ink.left, x), std::max(ink.right, x), std::min(ink.top, y), std::max(ink.bottom, y)};
      }
    }
    delete field;
    return std::pair{ink, frame};
  };
  const auto [one, frame] = inkOf(8, false);
  const auto [three, ignored] = inkOf(888, false);
  const auto [blank, ignoredToo] = inkOf(888, true);
  ASSERT_GT(one.Width(), 2) << "the digit shows";
  EXPECT_LT(one.left, frame.left + 8) << "from the left of the field";
  EXPECT_GT(one.top, frame.top + 2);
  EXPECT_LT(one.bottom, frame.bottom - 2);
  // The tolerance of one digit's width allows for the gaps between digits, which a single digit
  // does not have.
  EXPECT_NEAR(three.Width(), 3 * one.Width(), one.Width()) << "three digits are three times as wide";
  EXPECT_EQ(blank.Width(), 0) << "a mixed field shows nothing";
}

}  // namespace
}  // namespace Tarvo::testing
