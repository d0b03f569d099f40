/*
 * Sends selectors through the export entry point as a host would and checks the result code and
 * how many plug-in objects were made and are still alive. The scripted factories log each object
 * and call, and Call passes the same data word every time, so a sequence of calls acts as one
 * export session.
 */
#include "host/dispatch/export_dispatch.h"

#include <gtest/gtest.h>

#include "fake_host.h"
#include "host/bases/p_export.h"
#include "recording_interface.h"
#include "scripted_plugins.h"

namespace Tarvo::testing {
namespace {

// Prepare has the highest number although a session sends it first.
enum Selector : std::int16_t { kAbout = 0, kStart, kContinue, kFinish, kPrepare };

class ExportDispatch : public ::testing::Test {
 protected:
  void SetUp() override {
    Log().Reset();
    InstallScriptedFactories();
  }
  void TearDown() override {
    // Finishes a session that a test left open, so that the count of living objects can be held to
    // zero.
    if (Project::GetCurrentExport() != nullptr) Call(kFinish);
    EXPECT_EQ(Log().alive, 0);
  }

  std::int16_t Call(std::int16_t selector, void* record = nullptr) {
    // A value no test expects, so a dispatcher that leaves the result unwritten is noticed.
    std::int16_t result = 12345;
    ExportEntryDispatch(selector, record != nullptr ? record : &host.exporter, &data, &result, 30);
    return result;
  }

  FakeHost host;
  RecordingInterface ui;
  std::intptr_t data = 0;
};

TEST_F(ExportDispatch, PrepareStartContinueFinishShareOneObject) {
  for (std::int16_t selector : {kPrepare, kStart, kContinue, kFinish}) EXPECT_EQ(Call(selector), 0);
  EXPECT_EQ(Log().made, 1);
  ASSERT_EQ(Log().calls.size(), 4u);
  EXPECT_EQ(Log().calls[0].selector, kPrepare);
  EXPECT_EQ(Log().calls[3].selector, kFinish);
  EXPECT_EQ(Project::GetCurrentExport(), nullptr);
}

TEST_F(ExportDispatch, AnyCodeOfTheMainReachesTheHostAsOne) {
  Log().script = [](std::int16_t selector) -> std::int16_t { return selector == kStart ? -128 : 0; };
  EXPECT_EQ(Call(kPrepare), 0);
  EXPECT_EQ(Call(kStart), 1);
  // The failed start has already ended the object; the finish that follows finds none and still
  // answers 0.
  EXPECT_EQ(Log().alive, 0);
  EXPECT_EQ(Call(kFinish), 0);
  EXPECT_TRUE(ui.alerts.empty());
}

TEST_F(ExportDispatch, SelectorsAboveFourAnswerZeroAndMakeNothing) {
  for (std::int16_t selector : {5, 6, 100, -1}) EXPECT_EQ(Call(selector), 0);
  EXPECT_EQ(Log().made, 0);
}

TEST_F(ExportDispatch, AboutUsesAnObjectOfItsOwn) {
  EXPECT_EQ(Call(kAbout, &host.about), 0);
  EXPECT_EQ(Log().made, 1);
  EXPECT_EQ(Log().alive, 0);
}

}  // namespace
}  // namespace Tarvo::testing
