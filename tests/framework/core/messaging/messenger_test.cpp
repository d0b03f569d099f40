/*
 * Checks how messengers pass the target among themselves, how unhandled messages climb to
 * supervisors, and how keyboard messages are built from native events and matched. The target and
 * dispatch tests build small supervisor chains of probes that write each hook call to a shared
 * log, so the order of the calls is tested as well as the outcome. The current target is global
 * state, which is why one test first confirms that no process or target is present.
 */
#include "framework/core/messaging/messenger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/core/process/process.h"
#include "framework/core/registry/framework_names.h"
#include "os/native_event.h"

namespace Tarvo {
namespace {

// A messenger that logs its hooks. Its two public flags set the answers: mayResign decides whether
// it agrees to give up the target, handlesOther whether it stops a message from climbing further.
class Probe : public CMessenger {
 public:
  Probe(const char* name, CMessenger* supervisor, std::vector<std::string>& log) : name_(name), log_(log) {
    // Each probe starts active and enabled, the state in which the tests ask it to become the
    // target.
    SetSupervisor(supervisor);
    SetActive(true);
    SetEnabled(true);
  }
  bool CanResignTarget(bool) override {
    log_.push_back(name_ + " asked");
    return mayResign;
  }
  void BecameTarget() override {
    log_.push_back(name_ + " became target");
    CMessenger::BecameTarget();
  }
  void LostTarget() override { log_.push_back(name_ + " lost target"); }
  void CeasedLive() override { log_.push_back(name_ + " ceased live"); }
  // Logs even when it declines, so the log shows each messenger that the message reached.
  bool DoOther(CMessage&) override {
    log_.push_back(name_ + " other");
    return handlesOther;
  }

  bool mayResign = true;
  bool handlesOther = false;

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

TEST(MessengerTargets, TheChainFollowsTheTargetAndARefusalLeavesItWhereItWas) {
  std::vector<std::string> log;
  Probe top("top", nullptr, log);
  Probe left("left", &top, log);
  Probe right("right", &top, log);
  ASSERT_TRUE(left.BecomeTarget(false));
  EXPECT_TRUE(left.IsTarget());
  // The supervisor is on duty without being the target itself, because the chain runs from the
  // target up through its supervisors.
  EXPECT_TRUE(top.IsOnDuty());
  EXPECT_EQ(top.GetSubTarget(), &left);
  EXPECT_EQ(CMessenger::GetCurrentTarget(), &left);

  log.clear();
  EXPECT_TRUE(left.BecomeTarget(false));  // already the target: no hook
  EXPECT_TRUE(log.empty());

  left.mayResign = false;
  EXPECT_FALSE(right.BecomeTarget(false));
  EXPECT_TRUE(left.IsTarget());
  // The refusal ends the change before any lost or became hook runs, so neither side sees a
  // half-made switch.
  EXPECT_EQ(log, (std::vector<std::string>{"left asked"}));

  log.clear();
  EXPECT_TRUE(right.BecomeTarget(true));  // forced: still asked once, then overridden
  EXPECT_EQ(log, (std::vector<std::string>{"left asked", "left lost target", "right became target"}));
  EXPECT_FALSE(left.IsOnDuty());
  // The shared supervisor now points at the other child, and the old target has left the chain.
  EXPECT_EQ(top.GetSubTarget(), &right);
}

TEST(MessengerTargets, DisablingTheTargetHandsItToTheNearestLiveAncestor) {
  std::vector<std::string> log;
  Probe top("top", nullptr, log);
  Probe child("child", &top, log);
  ASSERT_TRUE(child.BecomeTarget(false));
  log.clear();
  // The target moves first and the ceased live hook comes last, so by the time that hook runs the
  // child is no longer the target. The child is asked here as in an ordinary change.
  child.SetEnabled(false);
  EXPECT_TRUE(top.IsTarget());
  EXPECT_EQ(log,
            (std::vector<std::string>{"child asked", "child lost target", "top became target", "child ceased live"}));
}

TEST(MessengerTargets, DestroyingTheTargetFallsBackToTheProcess) {
  // The process becomes the current target when it is made, and as the child's supervisor it is
  // there to take the target back.
  CProcess process;
  std::vector<std::string> log;
  // Made on the heap so that it can be destroyed while its supervisor lives on.
  auto* child = new Probe("child", &process, log);
  ASSERT_TRUE(child->BecomeTarget(false));
  delete child;
  // A pointer left here would dangle, since the child no longer exists.
  EXPECT_EQ(process.GetSubTarget(), nullptr);
  EXPECT_EQ(CMessenger::GetCurrentTarget(), &process);
}

TEST(MessengerTargets, CanCurrentTargetResignIsTrueWithoutATarget) {
  // The result below depends on no process being alive; earlier tests must have destroyed theirs.
  EXPECT_EQ(GetProcess(), nullptr);
  EXPECT_EQ(CMessenger::GetCurrentTarget(), nullptr);
  EXPECT_TRUE(CanCurrentTargetResign(false));
}

TEST(MessengerDispatch, KindsAreRoutedAndUnhandledMessagesClimb) {
  std::vector<std::string> log;
  Probe top("top", nullptr, log);
  Probe child("child", &top, log);
  CScrollMessage scroll(nullptr, 1, {}, {}, {}, {});
  // HandleMessage begins with the child itself and then climbs, whereas PassOther further down
  // skips the receiver and begins with its supervisor.
  EXPECT_FALSE(child.HandleMessage(scroll));
  EXPECT_EQ(log, (std::vector<std::string>{"child other", "top other"}));
  log.clear();
  top.handlesOther = true;
  EXPECT_TRUE(child.PassOther(scroll));
  EXPECT_EQ(log, (std::vector<std::string>{"top other"}));
  // At the top of the chain there is nobody left to ask, so the message counts as not handled.
  EXPECT_FALSE(top.PassOther(scroll));  // no supervisor
}

TEST(Messages, ACopyOfAQueuedMessageIsNotQueued) {
  CValueMessage value(nullptr, CKeyboardMod(CKeyboardMod::kShift), CSystemTime(5.0), 77, -3);
  value.SetQueued(true);
  // The caller owns the clone, which keeps what, time, modifiers and value but drops the queued
  // mark.
  std::unique_ptr<CMessage> copy(value.Clone());
  EXPECT_FALSE(copy->IsQueued());
  EXPECT_EQ(copy->GetWhat(), 77u);
  EXPECT_EQ(copy->GetTime().Seconds(), 5.0);
  EXPECT_EQ(copy->GetModifiers(), CKeyboardMod(CKeyboardMod::kShift));
  // The downcast holds because the clone has the same dynamic type as its source.
  EXPECT_EQ(static_cast<CValueMessage*>(copy.get())->GetValue(), -3);
}

// Builds a native key event with a fixed timestamp of 12.5, which the test below expects back as
// the message time.
os::NativeEvent KeyEvent(os::NativeEventType type, std::uint16_t code, char16_t character, std::uint32_t flags = 0) {
  os::NativeEvent event;
  event.type = type;
  event.keyCode = code;
  event.characterIgnoringModifiers = character;
  event.modifierFlags = flags;
  event.timestamp = 12.5;
  return event;
}

TEST(KeyboardMessages, EventsBecomeKeyDownKeyUpOrNothing) {
  const FrameworkNames& names = GetFrameworkNames();
  os::NativeEvent down = KeyEvent(os::NativeEventType::kKeyDown, 0, 'a', os::native_modifier::kCommand);
  down.isRepeat = true;
  const CKeyboardMessage downMessage(down);
  EXPECT_EQ(downMessage.GetWhat(), names.keyDown);
  EXPECT_TRUE(downMessage.IsAutoRepeat());
  EXPECT_TRUE(downMessage.GetModifiers().IsCommand());
  EXPECT_EQ(downMessage.GetTime().Seconds(), 12.5);
  // Identifier 10 maps to key code 0, the code in this event. The event is an auto-repeat, and the
  // two calls differ only in the last argument: the repeat matches with true and not with false.
  EXPECT_TRUE(downMessage.IsKeyWithMods(10, CKeyboardMod(CKeyboardMod::kCommand), true));
  EXPECT_FALSE(downMessage.IsKeyWithMods(10, CKeyboardMod(CKeyboardMod::kCommand), false));
  EXPECT_EQ(CKeyboardMessage(KeyEvent(os::NativeEventType::kKeyUp, 0, 'a')).GetWhat(), names.keyUp);
  const CKeyboardMessage other(KeyEvent(os::NativeEventType::kFlagsChanged, 0, 'a'));
  // An event that is neither key down nor key up still gives a usable message, with a what of 0
  // and a count of 1.
  EXPECT_EQ(other.GetWhat(), 0u);
  EXPECT_EQ(other.GetCount(), 1u);
  EXPECT_FALSE(other.IsAutoRepeat());
}

TEST(KeyboardMessages, EnterAndCancel) {
  const FrameworkNames& names = GetFrameworkNames();
  const CKeyboardMod none;
  const CKeyboardMod command(CKeyboardMod::kCommand);
  struct Case {
    std::uint32_t what;
    std::uint32_t keyCode;
    std::uint32_t character;
    CKeyboardMod modifiers;
    bool enter;
    bool cancel;
  };
  // Key code and character decide together. Character 13 is enter from key 36 but not from key 46,
  // and character 3 is enter from key 76 but not from key 8. Likewise character 27 cancels only
  // from key 53, while a key down of 53 cancels whatever its character is. A period cancels only
  // with command held.
  const Case cases[] = {
      {names.keyDown, 36, 13, none, true, false},      // return
      {names.keyChar, 76, 3, none, true, false},       // keypad enter
      {names.keyChar, 8, 3, none, false, false},       // control-C
      {names.keyChar, 46, 13, none, false, false},     // control-M
      {names.keyDown, 53, 'x', none, false, true},     // escape key, whatever it types
      {names.keyChar, 53, 27, none, false, true},      // escape character
      {names.keyChar, 33, 27, none, false, false},     // control-[
      {names.keyChar, 71, 27, none, false, false},     // keypad clear
      {names.keyChar, 47, '.', command, false, true},  // command-period
      {names.keyChar, 47, '.', none, false, false},
  };
  for (const Case& c : cases) {
    const CKeyboardMessage message(c.what, CKeyInfo{c.keyCode, c.character}, c.modifiers);
    EXPECT_EQ(message.IsEnter(), c.enter) << c.keyCode << "/" << c.character;
    EXPECT_EQ(message.IsCancel(), c.cancel) << c.keyCode << "/" << c.character;
  }
}

TEST(KeyboardMessages, ShortcutsNeedTheSameMainModifiers) {
  const FrameworkNames& names = GetFrameworkNames();
  const CKeyboardMod command(CKeyboardMod::kCommand);
  const CKeyboardMessage message(names.keyChar, CKeyInfo{0, 'a'}, command);
  EXPECT_TRUE(message.IsShortcut('a', command, false));
  // Caps lock in the wanted modifiers is ignored, so this still matches a message that holds
  // command alone.
  EXPECT_TRUE(message.IsShortcut('a', CKeyboardMod(CKeyboardMod::kCommand | CKeyboardMod::kCapsLock), false));
  EXPECT_FALSE(message.IsShortcut('a', CKeyboardMod(), false));
  EXPECT_FALSE(message.IsShortcut('b', command, false));
  EXPECT_FALSE(message.IsPlainChar('a'));  // command is held
  EXPECT_TRUE(CKeyboardMessage(names.keyChar, CKeyInfo{0, 'q'}, CKeyboardMod()).IsPlainChar('q'));
  // A plain character has to come from a keyChar message; the same key as a keyDown does not
  // count.
  EXPECT_FALSE(CKeyboardMessage(names.keyDown, CKeyInfo{0, 'q'}, CKeyboardMod()).IsPlainChar('q'));
}

TEST(KeyboardMod, NativeAndClassicModifierWords) {
  using os::native_modifier::kCapsLock;
  using os::native_modifier::kCommand;
  using os::native_modifier::kNumericPad;
  using os::native_modifier::kShift;
  // The expected words are written as numbers and not with the class's constants, so a changed bit
  // value would fail here.
  EXPECT_EQ(CKeyboardMod::FromNativeFlags(kCommand | kShift | kCapsLock | kNumericPad).Get(),
            0x01u | 0x08 | 0x10 | 0x80);
  // The five classic bits fill exactly the five lowest bits, 0x1F.
  EXPECT_EQ(CKeyboardMod::FromClassicModifiers(0x0100 | 0x0200 | 0x0800 | 0x1000 | 0x0400).Get(), 0x1Fu);
  // Caps lock does not spoil the control-only test, but shift does.
  EXPECT_TRUE(CKeyboardMod(CKeyboardMod::kControl | CKeyboardMod::kCapsLock).IsControlOnly());
  EXPECT_FALSE(CKeyboardMod(CKeyboardMod::kControl | CKeyboardMod::kShift).IsControlOnly());
}

}  // namespace
}  // namespace Tarvo
