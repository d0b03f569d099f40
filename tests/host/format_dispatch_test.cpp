/*
 * Sends a format's selectors through FormatEntryDispatch and checks which of them make, look up,
 * keep or end an object. Objects are held by format number, not as one current object, so several
 * can be alive at once and FindFormatPlugin is how a test sees them. A run starts with a selector
 * that makes the object and closes with one that finishes it, unless the object was retained. The
 * selectors also differ in whether the code of the plug-in's main is handed on or dropped, which
 * the scripts in Log() bring out by failing chosen selectors.
 */
#include "host/dispatch/format_dispatch.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>

#include "fake_host.h"
#include "framework/pixmaps/virtual_heap.h"
#include "host/plugin/lumenvale_format.h"
#include "host/plugin/memory_budget.h"
#include "host/plugin/view_info.h"
#include "os/memory.h"
#include "recording_interface.h"
#include "scripted_plugins.h"

namespace Tarvo::testing {
namespace {

// The numbers are both the last argument of the dispatcher and the key under which the object is
// found. Of 0 to 6, the tests use 1, 4 and 6 as numbers without a format.
constexpr std::int32_t kBMP = 0;
constexpr std::int32_t kTarga = 5;

class FormatDispatch : public ::testing::Test {
 protected:
  void SetUp() override {
    Log().Reset();
    InstallScriptedFactories();
  }
  // Ends what a test left open under any number. Retention is lifted first, because a retained
  // object stays in place when its run finishes.
  void TearDown() override {
    for (std::int32_t number = 0; number < 7; ++number) {
      if (CLumenvaleFormat* format = FindFormatPlugin(number)) {
        format->SetRetained(false);
        std::int16_t result = 0;
        FinishFormatPlugin(number, &result, false);
      }
    }
    EXPECT_EQ(Log().alive, 0);
  }

  // As with the filter, 12345 marks a result that was never written.
  std::int16_t Call(std::int16_t selector, std::int32_t number = kBMP, void* record = nullptr) {
    std::int16_t result = 12345;
    FormatEntryDispatch(selector, record != nullptr ? record : &host.format, &data, &result, number);
    return result;
  }

  // Null when the number has no object or its object is not a scripted one.
  ScriptedFormat* Object(std::int32_t number = kBMP) { return dynamic_cast<ScriptedFormat*>(FindFormatPlugin(number)); }

  FakeHost host;
  RecordingInterface ui;
  std::intptr_t data = 0;
};

// Selectors 1 to 4 are prepare, start, continue and finish of a read, with continue repeated.
TEST_F(FormatDispatch, AReadRunMakesOneObjectAndFinishEndsIt) {
  for (std::int16_t selector : {1, 2, 3, 3, 4}) EXPECT_EQ(Call(selector), 0);
  EXPECT_EQ(Log().made, 1);
  EXPECT_EQ(Log().calls.size(), 5u);
  EXPECT_EQ(FindFormatPlugin(kBMP), nullptr);
}

// Even this single call acquires the property suite, and it has to be released before the call
// returns.
TEST_F(FormatDispatch, AboutMakesAndFinishesItsObjectAndLeavesTheMapEmpty) {
  host.SetProperty("UIBR", 3);
  EXPECT_EQ(Call(0, kBMP, &host.about), 0);
  EXPECT_EQ(Log().made, 1);
  EXPECT_EQ(FindFormatPlugin(kBMP), nullptr);
  EXPECT_EQ(host.Acquired(abi::kPropertySuiteName), 1);
  EXPECT_EQ(host.Outstanding(), 0);
}

// 24 makes the object ahead of the run and retains it. The finish with 4 then tears nothing down,
// and 25 ends the object. One object in all served these calls.
TEST_F(FormatDispatch, RetainKeepsTheObjectAcrossRunsUntilReleased) {
  EXPECT_EQ(Call(24), 0);
  for (std::int16_t selector : {1, 2, 3, 4}) EXPECT_EQ(Call(selector), 0);
  ScriptedFormat* format = Object();
  ASSERT_NE(format, nullptr);
  EXPECT_TRUE(format->tearDowns.empty());
  EXPECT_EQ(Call(25), 0);
  EXPECT_EQ(FindFormatPlugin(kBMP), nullptr);
  EXPECT_EQ(Log().made, 1);
}

// The failed object leaves the map at once, so the second prepare cannot pick it up.
TEST_F(FormatDispatch, AFailedPrepareEndsTheObjectAndTheNextOneIsNew) {
  Log().script = [](std::int16_t selector) -> std::int16_t { return selector == 1 ? -108 : 0; };
  EXPECT_EQ(Call(1), -108);
  EXPECT_EQ(FindFormatPlugin(kBMP), nullptr);
  Log().script = nullptr;
  EXPECT_EQ(Call(1), 0);
  EXPECT_EQ(Log().made, 2);
  EXPECT_EQ(Call(4), 0);
}

// The same -34 from main is answered with 0 for selector 4 but handed on for 16. The object ends
// in both cases.
TEST_F(FormatDispatch, FinishTypeSelectorsDropTheMainsCodeExceptWriteFinish) {
  Log().script = [](std::int16_t selector) -> std::int16_t { return selector == 4 || selector == 16 ? -34 : 0; };
  EXPECT_EQ(Call(1), 0);
  EXPECT_EQ(Call(4), 0);
  EXPECT_EQ(Call(13), 0);
  EXPECT_EQ(Call(16), -34);  // lengths are patched there: a failure must not read as saved
  EXPECT_EQ(FindFormatPlugin(kBMP), nullptr);
}

// Main fails each time with -30500, yet the host gets 0 and the object is gone after each single
// call.
TEST_F(FormatDispatch, OneShotSelectorsFinishTheirObject) {
  Log().script = [](std::int16_t) -> std::int16_t { return -30500; };
  for (std::int16_t selector : {20, 21, 22, 23, 26, 34, 27, 33}) {
    EXPECT_EQ(Call(selector), 0) << selector;
    EXPECT_EQ(FindFormatPlugin(kBMP), nullptr) << selector;
  }
}

// The refusal comes from the dispatcher itself, before an object is made.
TEST_F(FormatDispatch, Selector17AlwaysRefusesAndReachesNoMain) {
  EXPECT_EQ(Call(17), -30501);
  EXPECT_TRUE(Log().calls.empty());
  EXPECT_EQ(FindFormatPlugin(kBMP), nullptr);
}

TEST_F(FormatDispatch, SelectorsWithoutBehaviourAnswerZeroAndMakeNothing) {
  for (std::int16_t selector : {18, 19, 41, -1, -32768}) EXPECT_EQ(Call(selector), 0) << selector;
  // These four need an object that is already there. Finding none, they answer 0 and do not make
  // one.
  for (std::int16_t selector : {3, 4, 36, 37}) EXPECT_EQ(Call(selector), 0) << selector;  // nothing to look up
  EXPECT_EQ(Log().made, 0);
}

TEST_F(FormatDispatch, TwoFormatsLiveSideBySide) {
  EXPECT_EQ(Call(1, kBMP), 0);
  EXPECT_EQ(Call(13, kTarga), 0);
  const int bmp = Object(kBMP)->id;
  const int targa = Object(kTarga)->id;
  EXPECT_EQ(Call(3, kBMP), 0);
  EXPECT_EQ(Call(15, kTarga), 0);
  // The first two log entries are the calls with 1 and 13, so entries 2 and 3 are the continues,
  // each on the object of its own number.
  EXPECT_EQ(Log().calls[2].objectId, bmp);
  EXPECT_EQ(Log().calls[3].objectId, targa);
  EXPECT_EQ(Call(4, kBMP), 0);
  EXPECT_EQ(Call(16, kTarga), 0);
}

// Selectors that would make an object fail with a non-zero code, while 3 and 4 find nothing and
// answer 0. The BMP run at the end shows that the refusals left the dispatcher usable.
TEST_F(FormatDispatch, NumbersWithoutAFormatRefuseCleanly) {
  for (std::int32_t number : {1, 4, 6}) {
    EXPECT_NE(Call(1, number), 0) << number;
    EXPECT_NE(Call(24, number), 0) << number;
    EXPECT_EQ(Call(3, number), 0) << number;
    EXPECT_EQ(Call(4, number), 0) << number;
    EXPECT_EQ(FindFormatPlugin(number), nullptr);
  }
  EXPECT_EQ(Log().made, 0);
  for (std::int16_t selector : {1, 2, 3, 4}) EXPECT_EQ(Call(selector, kBMP), 0);
}

// The object has been constructed when set-up throws, so both it and its map entry must be cleared
// away.
TEST_F(FormatDispatch, AnExceptionInSetUpLeavesNoEntry) {
  Log().throwInSetUp = true;
  EXPECT_EQ(Call(1), 1);
  EXPECT_EQ(FindFormatPlugin(kBMP), nullptr);
  EXPECT_EQ(Log().alive, 0);
}

// Both selectors hand on -50, but 36 works on the open object and leaves it, while 35 ends it,
// even in the middle of a run.
TEST_F(FormatDispatch, AFailingAnsweringOneShotFinishesButAQuietOneStays) {
  Log().script = [](std::int16_t selector) -> std::int16_t { return selector == 35 || selector == 36 ? -50 : 0; };
  EXPECT_EQ(Call(1), 0);
  EXPECT_EQ(Call(36), -50);
  EXPECT_NE(FindFormatPlugin(kBMP), nullptr);
  EXPECT_EQ(Call(35), -50);
  EXPECT_EQ(FindFormatPlugin(kBMP), nullptr);
}

// Tried first with no object and then with one that has no window. Both answer 0 and leave the
// descriptor null.
TEST_F(FormatDispatch, TheViewDescriptionIsNotAnsweredWithoutAWindow) {
  abi::DescriptorRef descriptor = nullptr;
  EXPECT_EQ(GetFormatViewInfo(nullptr, kTarga, &descriptor, 0), 0);
  EXPECT_EQ(Call(1), 0);
  EXPECT_EQ(GetFormatViewInfo(nullptr, kBMP, &descriptor, 0x12345), 0);
  EXPECT_EQ(descriptor, nullptr);
  EXPECT_EQ(Call(4), 0);
}

TEST_F(FormatDispatch, StartLimitsTheTileHeapByTheMachinesMemory) {
  EXPECT_EQ(Call(1), 0);
  EXPECT_EQ(Call(2), 0);
  CVirtualHeap* heap = CVirtualHeap::Get(false);
  ASSERT_NE(heap, nullptr);
  // Only the machine's memory goes into this limit; the filter's limit also takes the plug-in
  // share of the budget.
  EXPECT_EQ(heap->GetLimit(), FormatHeapLimit(os::GetPhysicalMemoryBytes()));
  EXPECT_EQ(Call(4), 0);
}

TEST_F(FormatDispatch, AnOpenFormatRegistersItsViewDescriptionWithItsNumber) {
  EXPECT_EQ(Call(5, kTarga), 0);
  CLumenvaleFormat* format = FindFormatPlugin(kTarga);
  ASSERT_NE(format, nullptr);
  format->Open();  // as around an options dialog
  ASSERT_EQ(host.registrations.size(), 1u);
  // The value is the format number, here 5, which tells the registrations of different formats
  // apart.
  EXPECT_EQ(host.registrations[0], std::make_tuple(1, 4, std::intptr_t{kTarga}));
  format->Close();
  EXPECT_EQ(host.registrationRemovals, 1);
  EXPECT_EQ(Call(8, kTarga), 0);
}

}  // namespace
}  // namespace Tarvo::testing
