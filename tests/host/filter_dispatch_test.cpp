/*
 * Sends a filter's selectors through FilterEntryDispatch and checks the answer, the life of the
 * filter object and what was written to or borrowed from the host. The fixture keeps one host, one
 * interface recorder and one data word for all calls of a test, while the scripted factories note
 * objects and main calls in Log(). Prepare or parameters makes the object, start and continue
 * reuse it, and finish or an earlier failure ends it. Host properties therefore have to be set
 * before the selector that makes the object. Results are host codes handed on as they are, or 1
 * when another exception was caught and reported.
 */
#include "host/dispatch/filter_dispatch.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>

#include "fake_host.h"
#include "framework/pixmaps/virtual_heap.h"
#include "host/errors/lumenvale_error.h"
#include "host/plugin/lumenvale_filter.h"
#include "host/plugin/memory_budget.h"
#include "os/memory.h"
#include "recording_interface.h"
#include "scripted_plugins.h"

namespace Tarvo::testing {
namespace {

// The values go to the dispatcher as they stand, so the order matters: prepare is 2, continue is 4
// and finish is 5.
enum Selector : std::int16_t { kAbout = 0, kParameters, kPrepare, kStart, kContinue, kFinish };

class FilterDispatch : public ::testing::Test {
 protected:
  // Log() is shared by all tests, so counts and scripts of the previous test are wiped before the
  // factories can make anything.
  void SetUp() override {
    Log().Reset();
    InstallScriptedFactories();
  }
  void TearDown() override {
    // A test that leaves a run open closes it, so that the next one starts clean.
    if (GetCurrentFilter() != nullptr) Call(kFinish);
    // Holds for each test, also after failures: no filter object may outlive its run.
    EXPECT_EQ(Log().alive, 0);
  }

  // The result starts as 12345, a value no test expects, so a dispatch that forgot to write its
  // answer would show up. Without a record the filter record is passed; about needs its own kind.
  std::int16_t Call(std::int16_t selector, void* record = nullptr) {
    std::int16_t result = 12345;
    FilterEntryDispatch(selector, record != nullptr ? record : &host.filter, &data, &result, 26);
    return result;
  }

  FakeHost host;
  RecordingInterface ui;
  // Kept between the calls of one test, as a host keeps it between the selectors of a run.
  std::intptr_t data = 0;
};

// Small budgets are halved: 1048576 leaves 524288 and 100 leaves 50. For 2147483647 the plug-in
// share is 1717986918, which leaves 2147483647 - 1717986918 = 429496729 in maxSpace. The share
// does not appear in bufferSpace, which stays 0.
TEST_F(FilterDispatch, PrepareSplitsTheBudgetAndLendsThePluginShareFromTheBufferSuite) {
  struct Case {
    std::int32_t maximumSpace;
    std::int32_t afterPrepare;
  };
  for (const Case c : {Case{1048576, 524288}, Case{100, 50}, Case{2147483647, 429496729}}) {
    // Prepare overwrites maxSpace, so both fields are set anew for each case.
    host.filter.maxSpace = c.maximumSpace;
    host.filter.bufferSpace = 0;
    EXPECT_EQ(Call(kPrepare), 0);
    EXPECT_EQ(host.filter.maxSpace, c.afterPrepare) << c.maximumSpace;
    EXPECT_EQ(host.filter.bufferSpace, 0) << c.maximumSpace;
    EXPECT_EQ(Call(kFinish), 0);
  }
}

// Continue may come more than once. Five selectors give five main calls, all on object 1, and
// after finish neither current pointer is left.
TEST_F(FilterDispatch, OneObjectServesARunFromPrepareToFinish) {
  for (std::int16_t selector : {kPrepare, kStart, kContinue, kContinue, kFinish}) EXPECT_EQ(Call(selector), 0);
  EXPECT_EQ(Log().made, 1);
  ASSERT_EQ(Log().calls.size(), 5u);
  for (const MainCall& call : Log().calls) EXPECT_EQ(call.objectId, 1);
  EXPECT_EQ(Log().calls.back().selector, kFinish);
  EXPECT_EQ(GetCurrentFilter(), nullptr);
  EXPECT_EQ(GetCurrentPlugin(), nullptr);
}

// The object is gone as soon as prepare fails, without a finish. The scale is set only between the
// two prepares, so reading 150 as 1.5 shows that the second object asked the host itself.
TEST_F(FilterDispatch, AFailedPrepareEndsTheObjectAndTheNextPrepareMakesANewOne) {
  Log().script = [](std::int16_t selector) -> std::int16_t { return selector == kPrepare ? -108 : 0; };
  EXPECT_EQ(Call(kPrepare), -108);
  EXPECT_EQ(Log().alive, 0);
  EXPECT_EQ(GetCurrentFilter(), nullptr);

  host.SetProperty("SUFZ", 150);
  Log().script = nullptr;
  EXPECT_EQ(Call(kPrepare), 0);
  EXPECT_EQ(Log().made, 2);
  ASSERT_NE(GetCurrentFilter(), nullptr);
  EXPECT_DOUBLE_EQ(GetCurrentFilter()->GetInterfaceScale(), 1.5);
}

// Unlike a failed prepare or start, a failed continue keeps the object alive, because the host
// still sends finish and that call has to find it.
TEST_F(FilterDispatch, AFailedContinueLeavesTheObjectForTheHostsFinish) {
  Log().script = [](std::int16_t selector) -> std::int16_t { return selector == kContinue ? -128 : 0; };
  EXPECT_EQ(Call(kPrepare), 0);
  EXPECT_EQ(Call(kStart), 0);
  EXPECT_EQ(Call(kContinue), -128);
  EXPECT_EQ(Log().alive, 1);
  EXPECT_EQ(Call(kFinish), 0);
  EXPECT_EQ(Log().alive, 0);
  EXPECT_TRUE(ui.alerts.empty());  // host errors are handed on without a report
}

// The split comes before the plug-in's main, so the call log stays empty. The object already
// exists by then and must be ended on this path too.
TEST_F(FilterDispatch, ARefusedMemorySplitFailsPrepareWithOneReportAndReachesNoMain) {
  Log().refuseMemorySplit = true;
  EXPECT_EQ(Call(kPrepare), 1);
  EXPECT_EQ(ui.alerts.size(), 1u);
  EXPECT_TRUE(Log().calls.empty());
  EXPECT_EQ(Log().alive, 0);
}

// An exception that carries no host code becomes 1, with a single alert.
TEST_F(FilterDispatch, OtherExceptionsAreReportedOnceAndAnswerOne) {
  Log().script = [](std::int16_t selector) -> std::int16_t {
    if (selector == kStart) throw std::runtime_error("engine");
    return 0;
  };
  EXPECT_EQ(Call(kPrepare), 0);
  EXPECT_EQ(Call(kStart), 1);
  EXPECT_EQ(ui.alerts.size(), 1u);
  EXPECT_EQ(Log().alive, 0);  // a failed start gets no finish
  EXPECT_EQ(Call(kFinish), 0);
  // Only prepare and start reached main. The late finish found no object and was answered with 0
  // by the dispatcher alone.
  EXPECT_EQ(Log().calls.size(), 2u);
}

// No half-made object may stay current, or the next prepare would not start from a clean state.
TEST_F(FilterDispatch, AConstructorThatThrowsAnswersOneAndTheNextCallWorks) {
  Log().throwInConstructor = true;
  EXPECT_EQ(Call(kPrepare), 1);
  EXPECT_EQ(GetCurrentFilter(), nullptr);
  Log().throwInConstructor = false;
  EXPECT_EQ(Call(kPrepare), 0);
  EXPECT_EQ(Call(kFinish), 0);
}

// The object is made and ended within the one call and never becomes the current filter
// afterwards, so about leaves no run behind.
TEST_F(FilterDispatch, AboutUsesAnObjectOfItsOwnAndShowsNothing) {
  EXPECT_EQ(Call(kAbout, &host.about), 0);
  EXPECT_EQ(Log().made, 1);
  EXPECT_EQ(Log().alive, 0);
  EXPECT_TRUE(Log().calls.empty());
  EXPECT_EQ(GetCurrentFilter(), nullptr);
}

// Continue and finish work only on an object that is already there, and 6 and -1 lie outside the
// known selectors. All four must answer without making one.
TEST_F(FilterDispatch, SelectorsWithoutARunAnswerZeroAndMakeNothing) {
  for (std::int16_t selector : {std::int16_t{kContinue}, std::int16_t{kFinish}, std::int16_t{6}, std::int16_t{-1}}) {
    EXPECT_EQ(Call(selector), 0) << selector;
  }
  EXPECT_EQ(Log().made, 0);
}

TEST_F(FilterDispatch, StartAsksForTheWatchCursorAnd16BitRectangles) {
  // Set to 1 beforehand, so that the 0 checked below can only come from the calls. With 0 the
  // rectangles are taken from the 16-bit fields of the filter record.
  host.bigDocument.wantsBigCoordinates = 1;
  host.SetProperty("zScW", 1);
  EXPECT_EQ(Call(kPrepare), 0);
  EXPECT_EQ(Call(kStart), 0);
  EXPECT_EQ(host.PropertySetTo("wtch"), 1);
  EXPECT_EQ(host.bigDocument.wantsBigCoordinates, 0);
  ASSERT_NE(GetCurrentFilter(), nullptr);
  EXPECT_TRUE(GetCurrentFilter()->ZoomsWithScrollWheel());
}

// Values that cannot be used are replaced: 7 for UIBR reads as level 2, while 3 is kept, and 0 for
// SUFZ gives a scale of 1.0, while 150 gives 1.5. The finish in between is needed, as the new
// values are seen only by a new object.
TEST_F(FilterDispatch, InterfacePropertiesAreReadWhenTheObjectIsMade) {
  host.SetProperty("UIBR", 7);
  host.SetProperty("HLCR", 2);
  host.SetProperty("LGTB", 1);
  host.SetProperty("SUFZ", 0);
  EXPECT_EQ(Call(kParameters), 0);
  CLumenvaleFilter* filter = GetCurrentFilter();
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(filter->GetBrightnessLevel(), 2);
  EXPECT_EQ(filter->GetHighlightFlag(), 1);
  EXPECT_TRUE(filter->IsLargeTabs());
  EXPECT_DOUBLE_EQ(filter->GetInterfaceScale(), 1.0);
  EXPECT_TRUE(filter->ShouldShowDialog() == false);  // play mode 2 is silent
  EXPECT_EQ(Call(kFinish), 0);

  host.SetProperty("UIBR", 3);
  host.SetProperty("SUFZ", 150);
  EXPECT_EQ(Call(kParameters), 0);
  ASSERT_NE(GetCurrentFilter(), nullptr);
  EXPECT_EQ(GetCurrentFilter()->GetBrightnessLevel(), 3);
  EXPECT_DOUBLE_EQ(GetCurrentFilter()->GetInterfaceScale(), 1.5);
}

// Two requests lead to one acquisition, since the object keeps the suite pointer after the first.
TEST_F(FilterDispatch, SuitesAcquiredDuringARunAreReleasedWithTheObject) {
  EXPECT_EQ(Call(kPrepare), 0);
  ASSERT_NE(GetCurrentFilter(), nullptr);
  EXPECT_NE(GetCurrentFilter()->GetSuite(HostSuiteId::PluginState), nullptr);
  EXPECT_NE(GetCurrentFilter()->GetSuite(HostSuiteId::PluginState), nullptr);  // asked once
  EXPECT_EQ(Call(kFinish), 0);
  EXPECT_EQ(host.Acquired(abi::kPluginStateSuiteName), 1);
  EXPECT_EQ(host.liveHandles, 0);
}

TEST_F(FilterDispatch, TheTileHeapBorrowsTheHostsBuffersForOneRun) {
  host.SetProperty("nusv", 1);
  host.SetPathProperty("svlp", 0, ::testing::TempDir());
  EXPECT_EQ(Call(kPrepare), 0);
  // With false, Get only looks: it gives null when there is no heap, which the check after finish
  // relies on.
  CVirtualHeap* heap = CVirtualHeap::Get(false);
  ASSERT_NE(heap, nullptr);
  // The plug-in share of 2^31 - 1 is 1717986918 before the buffer suite takes it over.
  EXPECT_EQ(heap->GetLimit(), FilterHeapLimit(os::GetPhysicalMemoryBytes(), 1717986918));
  EXPECT_TRUE(heap->AreScratchFilesOpen());
  EXPECT_EQ(host.Acquired(abi::kBufferSuiteName), 1);

  // An arbitrary limit serves as a marker. If start set the heap up again, it would be
  // overwritten.
  heap->SetLimit(12345678);
  EXPECT_EQ(Call(kStart), 0);
  EXPECT_EQ(heap->GetLimit(), 12345678u);  // set up once for each object
  EXPECT_EQ(Call(kFinish), 0);
  EXPECT_EQ(CVirtualHeap::Get(false), nullptr);  // the heap ends with the call's services
  // The count is still 1, so one acquisition served the whole run, and nothing is outstanding once
  // it has been released.
  EXPECT_EQ(host.Acquired(abi::kBufferSuiteName), 1);
  EXPECT_EQ(host.Outstanding(), 0);
}

// The whole text, default part included, is the look-up key. An empty translation is a valid
// answer: the call returns true and the text becomes empty. A missing one returns false and leaves
// the text as it was.
TEST_F(FilterDispatch, TextsAreLocalisedThroughTheHostsDictionary) {
  host.translations["$$$/Test/Known=Known"] = u"Bekannt";
  host.translations["$$$/Test/Empty=Empty"] = u"";
  EXPECT_EQ(Call(kPrepare), 0);
  CLumenvaleFilter* filter = GetCurrentFilter();
  ASSERT_NE(filter, nullptr);
  CString known("$$$/Test/Known=Known");
  EXPECT_TRUE(filter->LocalizeString(known));
  EXPECT_EQ(known.View(), "Bekannt");
  CString empty("$$$/Test/Empty=Empty");
  EXPECT_TRUE(filter->LocalizeString(empty));
  EXPECT_TRUE(empty.IsEmpty());
  CString unknown("$$$/Test/Unknown=Unknown");
  EXPECT_FALSE(filter->LocalizeString(unknown));  // the caller falls back on the default text
  EXPECT_EQ(unknown.View(), "$$$/Test/Unknown=Unknown");
  EXPECT_EQ(Call(kFinish), 0);
  // Each string the host made for a look-up has been given back to it.
  EXPECT_EQ(host.liveStrings, 0);
  EXPECT_EQ(host.Outstanding(), 0);
}

TEST_F(FilterDispatch, HostVersionAndEditionFollowTheSignature) {
  EXPECT_EQ(Call(kPrepare), 0);
  EXPECT_EQ(GetCurrentFilter()->GetHostVersion(), 0x800);  // no answer, but a big-document record
  EXPECT_EQ(Call(kFinish), 0);
  host.SetProperty("vers", 0x12345678);
  EXPECT_EQ(Call(kPrepare), 0);
  // From 0x12345678 the upper half 1234 is kept, followed by the digits 6 and 8 of the lower half;
  // 5 and 7 drop out.
  EXPECT_EQ(GetCurrentFilter()->GetHostVersion(), 0x123468);
  EXPECT_FALSE(GetCurrentFilter()->IsConsumerEdition());
  EXPECT_EQ(Call(kFinish), 0);
  // The version property is still set here, so the 0x100 below shows that it is not used for this
  // signature.
  host.filter.hostSignature = abi::MakeFourCC("QYN5");
  EXPECT_EQ(Call(kPrepare), 0);
  EXPECT_EQ(GetCurrentFilter()->GetHostVersion(), 0x100);  // other hosts have no version property
  EXPECT_TRUE(GetCurrentFilter()->IsConsumerEdition());
  EXPECT_EQ(Call(kFinish), 0);
}

// Tips are on for any of the non-zero values tried, 1 and 2, and off for 0. The menu bar depends
// on the signature alone. Registration belongs to Open and Close, not to prepare and finish.
TEST_F(FilterDispatch, ARunRegistersTheViewDescriptionAndFollowsTheHostsTipsAndEdition) {
  struct Case {
    std::uint32_t signature;
    std::intptr_t tips;
    bool tipsEnabled;
    bool withoutMenuBar;
  };
  for (const Case c : {Case{abi::MakeFourCC("8BIM"), 0, false, false}, Case{abi::MakeFourCC("8BIM"), 2, true, false},
                       Case{abi::MakeFourCC("QYN5"), 1, true, true}}) {
    host.filter.hostSignature = c.signature;
    host.SetProperty("tltp", c.tips);
    // The host serves all three cases, so its records are cleared for each one.
    host.registrations.clear();
    host.registrationRemovals = 0;
    // Starts as the opposite of what is expected, so that opening the filter has to change it.
    ui.tipsEnabled = !c.tipsEnabled;
    EXPECT_EQ(Call(kPrepare), 0);
    CLumenvaleFilter* filter = GetCurrentFilter();
    ASSERT_NE(filter, nullptr);
    // The filter's process is open while its dialog is up.
    filter->Open();
    EXPECT_EQ(ui.tipsEnabled, c.tipsEnabled) << c.tips;
    EXPECT_EQ(filter->RunsWithoutMenuBar(), c.withoutMenuBar);
    ASSERT_EQ(host.registrations.size(), 1u);
    // Kind 1 and detail 2 with value 0; a format registers detail 4 and its own number instead.
    EXPECT_EQ(host.registrations[0], std::make_tuple(1, 2, std::intptr_t{0}));
    EXPECT_EQ(host.registrationRemovals, 0);
    filter->Close();
    EXPECT_EQ(host.registrationRemovals, 1);
    EXPECT_EQ(Call(kFinish), 0);
  }
}

}  // namespace
}  // namespace Tarvo::testing
