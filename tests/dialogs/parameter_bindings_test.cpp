// The shared parameter bindings on their own: which edit phases each kind of binding takes, how a drag that counts
// once holds back the values sent while it runs, and that a radio counts whichever group sends it.
#include "dialogs/base/parameter_bindings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "framework/views/value_message.h"

namespace Project {
namespace {

// Two 16-bit fields, one for each kind of binding under test: the number binding writes amount,
// the radio binding writes mode.
struct Params {
  std::int16_t amount;
  std::int16_t mode;
};
// The tests tell "nothing taken" from "taken" by these values: an amount still at 5 was left
// alone, and a mode of 2 after SetDefault came from here.
constexpr Params kDefaults{5, 2};
// The last two arguments are the limits that Clamped applies, so 40 becomes 10 and -40 becomes
// -10.
constexpr PinnedInteger<Params> kAmountKey{"Amnt", &Params::amount, -10, 10};
constexpr const char* kControl = "Test/Binding/Amount";

// Both old values are set alike, so the message describes a single step from oldValue to value,
// whichever of the two a binding compares with.
Tarvo::CValMsg<Tarvo::CNumber> Number(const char* control, std::int32_t phase, double value, double oldValue) {
  Tarvo::CValMsg<Tarvo::CNumber> message(nullptr, Tarvo::CKeyboardMod(), Tarvo::CSystemTime{}, Tarvo::CObjID(control),
                                         phase);
  message.value = value;
  message.oldValue = oldValue;
  message.oldValue2 = oldValue;
  return message;
}

TEST(ParameterBindings, EachKindOfDragTakesTheEditPhasesItNames) {
  // 2 committed, 3 arrow step, 4 typing, 5 finished, 6 drag begins, 7 change during it, 8 it ends, 9 tracker value.
  const struct {
    // The three modes agree on phases 2, 3 and 4 and differ only within a drag: Followed takes the
    // changes during it (7), Once takes its end (8), and AtEnd takes neither.
    DragEdits drag;
    std::set<std::int32_t> taken;
  } cases[] = {
      {DragEdits::Followed, {2, 3, 4, 7}},
      {DragEdits::AtEnd, {2, 3, 4}},
      {DragEdits::Once, {2, 3, 4, 8}},
  };
  for (const auto& c : cases) {
    const Bind<Params> binding{kControl, kAmountKey, kDefaults, c.drag};
    for (std::int32_t phase = 0; phase <= 9; ++phase) {
      // Fresh parameters for each phase keep a value taken in one phase from passing for one taken
      // in the next. The step from 3 to 7 is a whole-number change within the limits, so only the
      // phase can decide the outcome.
      Params params = kDefaults;
      auto message = Number(kControl, phase, 7, 3);
      EXPECT_EQ(binding.Take(message, params), c.taken.count(phase) == 1) << "phase " << phase;
      EXPECT_EQ(params.amount, c.taken.count(phase) == 1 ? 7 : 5) << "phase " << phase;
    }
  }
}

// Old and new values are compared after rounding, halves going away from zero. 2.5 from 2.4 is 3
// against 2 and is taken; 2.4 from 2.0 is 2 against 2 and leaves the default 5. The step from 1 to
// -1 shows that the sign counts, not just the magnitude.
TEST(ParameterBindings, OnlyAChangeOfTheWholeNumberOfItsOwnControlIsTaken) {
  const Bind<Params> binding{kControl, kAmountKey, kDefaults};
  const struct {
    const char* control;
    double value;
    double oldValue;
    std::int16_t taken;  // the default when nothing is taken
  } cases[] = {
      {kControl, 2.5, 2.4, 3},   {kControl, -2.5, -2.4, -3},      {kControl, 2.4, 2.0, 5},
      {kControl, -1.0, 1.0, -1}, {"Test/Binding/Other", 7, 3, 5},
  };
  for (const auto& c : cases) {
    Params params = kDefaults;
    auto message = Number(c.control, Tarvo::kPhaseTyping, c.value, c.oldValue);
    binding.Take(message, params);
    EXPECT_EQ(params.amount, c.taken) << c.control << " " << c.value << " from " << c.oldValue;
  }
  EXPECT_EQ(binding.Clamped(40), 10);
  EXPECT_EQ(binding.Clamped(-40), -10);
}

// The steps share one dragging flag, so their order matters. Typing passes before the drag begins,
// but the same phase is held back once phase 6 has set the flag, and passes again only after the
// drag's end has cleared it. Finished is refused even with no drag running.
TEST(ParameterBindings, ADragThatCountsOnceHoldsBackEverythingUntilItEnds) {
  bool dragging = false;
  const struct {
    std::int32_t phase;
    bool passes;
    bool draggingAfter;
  } steps[] = {
      {Tarvo::kPhaseTyping, true, false},      {Tarvo::kPhaseTrackBegin, false, true},
      {Tarvo::kPhaseTrackChange, false, true}, {Tarvo::kPhaseTyping, false, true},
      {Tarvo::kPhaseCommitted, false, true},   {Tarvo::kPhaseTrackEnd, true, false},
      {Tarvo::kPhaseStep, true, false},        {Tarvo::kPhaseFinished, false, false},
  };
  for (const auto& step : steps) {
    auto message = Number(kControl, step.phase, 7, 3);
    EXPECT_EQ(EditOutsideDrag(message, dragging) != nullptr, step.passes) << "phase " << step.phase;
    EXPECT_EQ(dragging, step.draggingAfter) << "phase " << step.phase;
  }
}

TEST(ParameterBindings, ARadioCountsWhicheverGroupSendsItAndAnotherRadioChangesNothing) {
  constexpr BindChoice<Params, 2> binding{
      "Test/Binding/ModeGroup", &Params::mode, {{{"Test/Binding/One", 1}, {"Test/Binding/Two", 2}}}, kDefaults};
  const struct {
    const char* sender;
    const char* radio;
    std::int16_t mode;
  } cases[] = {
      {"Test/Binding/ModeGroup", "Test/Binding/One", 1},
      {"Test/Binding/OtherGroup", "Test/Binding/One", 1},
      {"Test/Binding/ModeGroup", "Test/Binding/Three", 7},
  };
  for (const auto& c : cases) {
    // No radio in the binding stands for mode 7, so a mode still at 7 means that the message
    // changed nothing.
    Params params{0, 7};
    Tarvo::CValMsg<Tarvo::CObjID> message(nullptr, Tarvo::CKeyboardMod(), Tarvo::CSystemTime{}, Tarvo::CObjID(c.sender),
                                          Tarvo::kPhaseCommitted);
    message.value = Tarvo::CObjID(c.radio);
    EXPECT_EQ(binding.Take(message, params), c.mode != 7) << c.sender << " " << c.radio;
    EXPECT_EQ(params.mode, c.mode) << c.sender << " " << c.radio;
  }
  // The control id matches the group and the value 1 is a mode of the first radio, yet the message
  // carries a number rather than a radio's id and must be refused.
  auto number = Number("Test/Binding/ModeGroup", Tarvo::kPhaseCommitted, 1, 2);
  Params params{0, 7};
  EXPECT_FALSE(binding.Take(number, params)) << "a number message chooses no radio";
  binding.SetDefault(params);
  EXPECT_EQ(params.mode, 2);
}

}  // namespace
}  // namespace Project
