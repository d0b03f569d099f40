/*
 * Checks what the reporter does with an error: show an alert, beep, stay silent or write to
 * standard error. A recording interface is installed for the fixture's tests and keeps the last
 * alert, so the title, message and explanation can be compared. Exceptions thrown inside
 * RunReportingExceptions take the same path to the reporter. The last reporter test runs with no
 * interface installed, and a final test covers re-entering the mutex.
 */
#include "framework/core/services/reporter.h"

#include <gtest/gtest.h>

#include "framework/core/string_printer.h"

#include <stdexcept>
#include <thread>

#include "framework/core/errors/exception.h"
#include "framework/core/services/mutex.h"
#include "framework/core/services/service.h"
#include "framework/core/services/user_interface.h"

namespace Tarvo {
namespace {

class RecordingInterface final : public UserInterface {
 public:
  int alerts = 0;
  int beeps = 0;
  AlertRequest last;

  AlertAnswer ShowAlert(const AlertRequest& request) override {
    ++alerts;
    last = request;
    return AlertAnswer::Ok;
  }
  void Beep() override { ++beeps; }
  void SetWaitCursor(bool) override {}
  bool RunFilePanel(FilePanelKind, const CString&, CString&) override { return false; }
  void UpdateMenuBar() override {}
  void SetTipsEnabled(bool) override {}
  void DoIdle() override {}
};

class Reporting : public ::testing::Test {
 protected:
  void SetUp() override { SetUserInterface(&ui); }
  // The interface is a member of the fixture, so the global pointer has to be cleared before the
  // fixture is destroyed.
  void TearDown() override { SetUserInterface(nullptr); }
  RecordingInterface ui;
};

constexpr const char* kMemoryText =
    "$$$/Tarvo/LumenvalePlugin/Error/NotEnoughMemory=This plugin requires more memory than the host can currently "
    "supply.";

TEST_F(Reporting, AnEmptyMessageTakesTheExplanation) {
  GetReporter()->Report(CError(kMemoryText));
  ASSERT_EQ(ui.alerts, 1);
  // The error carries only an explanation. It moves up into the message and the explanation is
  // left empty, so the text is not shown twice.
  EXPECT_EQ(ui.last.message, kMemoryText);
  EXPECT_TRUE(ui.last.explanation.IsEmpty());
  EXPECT_EQ(ui.last.title, "$$$/Tarvo/Reporter/Title=Error");
  EXPECT_EQ(ui.last.kind, AlertKind::Critical);
  EXPECT_EQ(ui.last.buttons, AlertButtons::Ok);
}

TEST_F(Reporting, SilenceBeepsAndDefaults) {
  GetReporter()->Report(CError("x", true, true));
  // The sum is zero only if there was neither an alert nor a beep. In the next call both flags are
  // false, which gives a beep without an alert.
  EXPECT_EQ(ui.alerts + ui.beeps, 0);
  GetReporter()->Report(CError("x", false, false));
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_EQ(ui.alerts, 0);
  GetReporter()->Report(CError(nullptr));
  EXPECT_EQ(ui.last.message, "$$$/Tarvo/Reporter/Default=The operation could not be completed.");
}

TEST_F(Reporting, BoundariesTranslateWhatTheyCatch) {
  // The text of a standard exception is not shown; the user gets the default message. A thrown
  // value that is no exception class gets the task message instead.
  EXPECT_FALSE(RunReportingExceptions([] { throw std::out_of_range("ignored"); }));
  EXPECT_EQ(ui.last.message, "$$$/Tarvo/Reporter/Default=The operation could not be completed.");
  EXPECT_FALSE(RunReportingExceptions([] { throw 42; }));
  EXPECT_EQ(ui.last.message, "$$$/Tarvo/Exception/Task=The operation could not be completed.");
  EXPECT_FALSE(RunReportingExceptions([] { throw CSystemError(-43); }));
  EXPECT_EQ(ui.last.explanation, "$$$/Tarvo/SystemError/Mac/fnfErr=The file or directory could not be found.");
  EXPECT_TRUE(RunReportingExceptions([] {}));
  // Three throwing calls gave three alerts; the empty one returned true and reported nothing.
  EXPECT_EQ(ui.alerts, 3);
}

TEST(Reporter, WithoutADisplayAlertsGoToStandardError) {
  // Drops services left by earlier tests, so that the reporter used here is a new one.
  ShutdownServices();
  ::testing::internal::CaptureStderr();
  GetReporter()->Report(CSystemError(-108));
  GetReporter()->Report(CError("x", false, false));  // a beep: nothing to write
  // Title, message and explanation are joined on one line, without their "$$$/...=" keys. The
  // exact match also proves that the beep wrote nothing.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Error: The operation could not be completed. There is not enough memory.\n");
  ShutdownServices();
}

TEST(MutexThreads, TheHolderMayEnterAgainAndOthersWait) {
  CMutex mutex;
  mutex.Enter();
  mutex.Enter();
  mutex.Exit();
  mutex.Exit();
  // Started only after two exits have balanced the two enters. With one exit missing, this thread
  // would wait in Enter and the join would never return.
  std::thread other([&] {
    mutex.Enter();
    mutex.Exit();
  });
  other.join();
}

}  // namespace
}  // namespace Tarvo
