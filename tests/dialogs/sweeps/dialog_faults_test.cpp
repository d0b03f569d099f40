// Faults inside a dialog: the editor fails each host call of a dialog's run in turn (the buffer suite, advance
// state with out of memory, a cancel and a disk error, the display procedure, property reads, and the rest). The
// dialog opens, draws its preview where it has one, takes a key that changes a value, and is cancelled. Each run
// ends with the cancel or with the failed service's answer, the document and the editor's balances stay as they
// were, and afterwards the dialog works: OK gives what its recorded parameters give without it.
#include <atomic>
#include <chrono>
#include <set>
#include <string_view>

#include "abi/results.h"
#include "random_user.h"
#include "sweep_fixture.h"

namespace standin::test::sweeps {
namespace {

using namespace std::chrono_literals;
namespace abi = ::lumenvale_abi;

constexpr int64_t kCallLimit = 5000;  // a dialog's run that makes more calls than this is a fault in itself
constexpr int16_t kAdvanceCodes[] = {abi::kOutOfMemory, abi::kUserCancelled, abi::kDiskFull};

// The bare name of the service that the editor failed, from the signature it kept.
std::string ServiceName(const char* signature) {
  if (!signature) return "no call";
  const std::string_view text(signature);
  std::string_view head = text.substr(0, text.find('('));
  const size_t start = head.find_last_of(": ");
  if (start != std::string_view::npos) head.remove_prefix(start + 1);
  return std::string(head);
}

// What the failed service answered, which a run may pass on: its status where it gives one, out of memory where it
// gives nothing back, a missing host service for a suite it cannot have, and the advance code in force.
std::set<int16_t> ServiceAnswers(const std::string& plugin, const std::string& service, int16_t advance) {
  static const std::set<std::string> kParameterErrors = {"PropertyGet", "PropertySet", "ReadClose", "Move"};
  static const std::set<std::string> kRefusals = {"Convert8", "Convert16", "AliasToPath"};
  // The export cannot offer the document's paths it could not read: its dialog run stops, with nothing written.
  if (plugin == "StrokecraftExport" && service == "PropertyGet") return {abi::kParameterError, 1};
  if (kParameterErrors.count(service)) return {abi::kParameterError};
  if (kRefusals.count(service)) return {-1};
  if (service == "AcquireSuite") return {abi::kMissingHostService, abi::kFileNotFound};
  if (service == "FailedAdvance") return {advance};
  if (plugin == "Displace" && (service == "DGet" || service == "DFromHandle")) return {abi::kFileNotFound};
  return {abi::kOutOfMemory};
}

class DialogFaults : public SweepTest {
 protected:
  // The user's part of every run: wait for the dialog and its first preview, press a key that changes the first
  // control's value, wait for the preview again, and cancel. Every wait is bounded and ends early when the run
  // has finished or the failure has happened, since a failed preview may never come.
  std::function<void()> Script(RandomUser& user, std::atomic<bool>& finished, bool previewed) {
    return [&user, &finished, previewed, this] {
      Host& host = Module().Editor();
      auto waitForDisplay = [&](int after) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!finished && displays_ <= after && std::chrono::steady_clock::now() < deadline &&
               !(host.switches.failServiceCall > 0 && host.Count().failedCall != nullptr))
          std::this_thread::sleep_for(5ms);
      };
      if (!user.WaitForWindow(finished, 60s)) return;
      if (previewed) waitForDisplay(0);
      const int shown = displays_;
      user.Press("Up");
      if (previewed) waitForDisplay(shown);
      if (verbose_ && host.Count().failedCall != nullptr) Say("  failed " + ServiceName(host.Count().failedCall));
      if (!user.End(Ending::Cancel, finished, 60s)) {
        std::fprintf(stderr, "the dialog hangs; the latest events:\n%s", user.Log().c_str());
        std::abort();
      }
    };
  }

  RunOutcome Cancelled(DialogBench& bench, RandomUser& user, bool previewed) {
    std::atomic<bool> finished{false};
    displays_ = 0;
    return bench.WithDialog(Script(user, finished, previewed), finished);
  }

  std::atomic<int> displays_{0};
  bool verbose_ = false;
};

TEST_P(DialogFaults, EachFailedHostCallEndsTheRunWithItsAnswerAndLeavesEverythingAsItWas) {
  const SweptDialog& dialog = GetParam();
  Host& host = Module().Editor();
  std::mt19937_64 random(26);
  DialogBench bench(dialog, random);
  RandomUser user(random);
  user.AnswerOpenPanelsWith(bench.MapPath());
  host.onDisplay = [this](const abi::PixelMap&, const abi::Rect32&) { ++displays_; };

  // A clean run first: what the plug-in keeps between runs exists from here on, and it counts the calls.
  host.ResetCounts();
  const RunOutcome clean = Cancelled(bench, user, true);
  ASSERT_TRUE(bench.IsCancelAnswer(clean.run.result)) << DescribeResult(clean.run.result);
  const bool previewed = displays_ > 0;
  const int64_t calls = host.Count().serviceCalls;
  ASSERT_LT(calls, kCallLimit);
  const Harness::Balance balance = Module().Snapshot();
  Say(dialog.name + ": " + std::to_string(calls) + " host calls in a cancelled run" +
      (previewed ? " with its preview" : ""));

  // LUMENVALE_SWEEP_VERBOSE=1 names each call before it fails, for a run that crashes.
  const bool verbose = verbose_ = SettingOr("LUMENVALE_SWEEP_VERBOSE", 0) != 0;
  int failedRuns = 0;
  std::set<std::string> services;
  // LUMENVALE_SWEEP_FIRST_CALL starts the sweep at a later call, to replay one failure.
  for (int64_t n = std::max<int64_t>(1, SettingOr("LUMENVALE_SWEEP_FIRST_CALL", 1)); n <= calls + 20; ++n) {
    for (int16_t advance : kAdvanceCodes) {
      if (verbose) Say("failing call " + std::to_string(n) + ", advance state answering " + std::to_string(advance));
      host.ResetCounts();
      host.switches.failedAdvanceResult = advance;
      host.switches.failServiceCall = n;
      const RunOutcome outcome = Cancelled(bench, user, previewed);
      const bool reached = host.Count().serviceCalls >= n;
      const std::string service = ServiceName(host.Count().failedCall);
      host.switches.failServiceCall = 0;
      if (!reached) break;
      services.insert(service);
      const std::string where = dialog.name + ", failing " + service + " (call " + std::to_string(n) +
                                (service == "FailedAdvance" ? ", answering " + std::to_string(advance) : "") + ")";
      if (!bench.IsCancelAnswer(outcome.run.result)) {
        ++failedRuns;
        EXPECT_TRUE(ServiceAnswers(dialog.plugin, service, advance).count(outcome.run.result))
            << where << ": " << DescribeResult(outcome.run.result);
      }
      EXPECT_TRUE(bench.Untouched(outcome)) << where;
      EXPECT_EQ(Module().Snapshot(), balance) << where;
      if (service != "FailedAdvance") break;  // only advance state has answers to vary
    }
    if (host.Count().serviceCalls < n) break;
    if (HasFailure()) break;
  }
  host.switches.failedAdvanceResult = TestSwitches{}.failedAdvanceResult;
  std::string names;
  for (const std::string& service : services) names += " " + service;
  Say(dialog.name + ": " + std::to_string(failedRuns) + " runs ended by the failure; failed:" + names);

  // Afterwards the dialog works: confirmed, it gives what its recorded parameters give without it.
  std::atomic<bool> finished{false};
  const RunOutcome confirmed = bench.WithDialog(
      [&] {
        if (user.WaitForWindow(finished, 60s)) user.End(Ending::Confirm, finished, 60s);
      },
      finished);
  host.onDisplay = nullptr;
  if (dialog.kind == DialogKind::Export) {
    EXPECT_TRUE(confirmed.run.Ok()) << DescribeResult(confirmed.run.result);
    return;
  }
  ASSERT_TRUE(confirmed.run.Ok()) << DescribeResult(confirmed.run.result);
  ASSERT_TRUE(confirmed.run.recorded);
  const RunOutcome replay = bench.Silent(confirmed.run.recorded);
  ASSERT_TRUE(replay.run.Ok());
  if (bench.Reproducible()) {
    EXPECT_TRUE(DialogBench::SameResult(confirmed, replay));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogFaults, ::testing::ValuesIn(SweptDialogs()), TestName);

}  // namespace
}  // namespace standin::test::sweeps
