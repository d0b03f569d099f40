/*
 * Checks the button model on a minimal button whose value is a private field, and the copying of
 * value messages. Toggle, SetOn, TurnOn and TurnOff have no way to that field other than the
 * virtual SetValue, so the tests also show that the model works through its value hooks. The
 * message part runs one template over four value types.
 */
#include "framework/views/button_control.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/core/messaging/messenger.h"
#include "framework/views/value_message.h"

namespace Tarvo {
namespace {

// The least button: its value is a field, and it counts how often the value really changed.
class FieldButton : public CMessenger, public CButtonControl {
 public:
  explicit FieldButton(std::int32_t kind) : CButtonControl(kind) {}
  bool Press() override { return true; }
  std::int32_t GetValue() const override { return value_; }
  void SetValue(std::int32_t value) override {
    if (value == value_) return;
    value_ = value;
    ++changes;
  }
  int changes = 0;

 protected:
  // The button is its own messenger, which is why an ID set through SetControlID can be read back
  // with CMessenger's GetID. The cast is needed because this method is const but returns a mutable
  // pointer.
  CMessenger* GetControlMessenger() const override { return const_cast<FieldButton*>(this); }

 private:
  std::int32_t value_ = kOff;
};

TEST(ButtonControl, ToggleTurnsNeutralOnAndOnOff) {
  struct Case {
    std::int32_t before;
    std::int32_t after;
  };
  for (const Case& c : {Case{kOff, kOn}, Case{kOn, kOff}, Case{kNeutral, kOn}}) {
    FieldButton button(kCheckButton);
    button.SetValue(c.before);
    button.Toggle();
    EXPECT_EQ(button.CurrentValue(), c.after) << "from " << c.before;
  }
}

TEST(ButtonControl, NeutralIsNotOnAndSetOnFalseTurnsItOff) {
  FieldButton button(kCheckButton);
  button.SetValue(kNeutral);
  EXPECT_FALSE(button.IsOn());
  // IsOn is already false for a neutral button, so a SetOn that did nothing when IsOn matched its
  // argument would leave kNeutral here; kOff has to be stored.
  button.SetOn(false);
  EXPECT_EQ(button.GetValue(), kOff);
  button.TurnOn();
  EXPECT_TRUE(button.IsOn());
  button.TurnOff();
  EXPECT_FALSE(button.IsOn());
}

TEST(ButtonControl, KindAndIdentifierComeFromTheModelAndTheMessenger) {
  FieldButton radio(kRadioButton);
  EXPECT_TRUE(radio.IsRadio());
  EXPECT_EQ(radio.GetKind(), kRadioButton);
  EXPECT_FALSE(FieldButton(kCheckButton).IsRadio());
  radio.SetControlID(CObjID(42));
  EXPECT_EQ(radio.GetID(), CObjID(42));
  EXPECT_EQ(radio.GetControlID(), CObjID(42));
  EXPECT_FALSE(radio.IsTriState());
  EXPECT_FALSE(radio.IsPerformingAction());
}

TEST(ButtonControl, KindsAndValuesHaveTheirReportedNames) {
  EXPECT_STREQ(ButtonKindName(kPushButton), "pushButton");
  EXPECT_STREQ(ButtonKindName(kCheckButton), "checkButton");
  EXPECT_STREQ(ButtonKindName(kRadioButton), "radioButton");
  EXPECT_STREQ(ButtonKindName(kCTAGroupButton), "ctaGroupButton");
  // A number without a name gives a null pointer, not an empty string.
  EXPECT_EQ(ButtonKindName(4), nullptr);
  EXPECT_STREQ(ButtonValueName(kOff), "off");
  EXPECT_STREQ(ButtonValueName(kOn), "on");
  EXPECT_STREQ(ButtonValueName(kNeutral), "neutral");
  EXPECT_EQ(ButtonValueName(-1), nullptr);
}

template <class T>
void ExpectCloneKeepsAllThree(T value, T oldValue, T oldValue2) {
  CMessenger source;
  CValMsg<T> message(&source, CKeyboardMod(CKeyboardMod::kShift), CSystemTime{}, 77, kPhaseTrackChange);
  message.value = value;
  message.oldValue = oldValue;
  message.oldValue2 = oldValue2;
  // Set before the clone, so that the false at the end shows the flag being dropped and not merely
  // never set.
  message.SetQueued(true);
  std::unique_ptr<CMessage> copy(message.Clone());
  // The cast gives null unless the copy has the same value type, so a Clone that returned a plain
  // base message would stop here, before the fields are read.
  auto* typed = dynamic_cast<CValMsg<T>*>(copy.get());
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(typed->value, value);
  EXPECT_EQ(typed->oldValue, oldValue);
  EXPECT_EQ(typed->oldValue2, oldValue2);
  EXPECT_EQ(typed->GetPhase(), kPhaseTrackChange);
  EXPECT_EQ(typed->GetWhat(), 77u);
  EXPECT_EQ(typed->GetSource(), &source);
  EXPECT_TRUE(typed->GetModifiers().IsShift());
  EXPECT_FALSE(typed->IsQueued());
}

TEST(ValueMessage, AClonedMessageKeepsItsThreeValuesAndDropsTheQueuedFlag) {
  ExpectCloneKeepsAllThree<CNumber>(1.25, -3.5, 1e9);
  ExpectCloneKeepsAllThree<CObjID>(CObjID(5), CObjID(6), CObjID(7));
  ExpectCloneKeepsAllThree<EButtonValue>(kOn, kOff, kNeutral);
  ExpectCloneKeepsAllThree<unsigned int>(1u, 2u, 3u);
}

}  // namespace
}  // namespace Tarvo
