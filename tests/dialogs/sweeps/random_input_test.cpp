// Random input for every dialog: rounds of random clicks, drags, keys, text, wheel turns and window moves, each
// round ended by Return, Escape or the close box. No round may crash, hang or draw a sanitizer's report; a cancelled
// round leaves the image, the file and the kept parameters as they were, and a confirmed one gives what a run of
// its recorded parameters without the dialog gives. LUMENVALE_SWEEP_SECONDS sets the time for each dialog (30 by
// default) and LUMENVALE_SWEEP_SEED replays a run.
#include <atomic>
#include <chrono>
#include <cstdlib>

#include "random_user.h"
#include "sweep_fixture.h"

namespace standin::test::sweeps {
namespace {

using namespace std::chrono_literals;

class RandomInput : public SweepTest {};

TEST_P(RandomInput, NoCrashHangOrReportAndEveryEndingKeepsItsPromise) {
  const SweptDialog& dialog = GetParam();
  const uint64_t seed = Seed();
  const auto seconds = std::chrono::seconds(SettingOr("LUMENVALE_SWEEP_SECONDS", 30));
  Say("random input: " + dialog.name + ", seed " + std::to_string(seed) + ", " + std::to_string(seconds.count()) +
      " s");
  std::mt19937_64 random(seed);
  RandomUser user(random);
  int rounds = 0, confirmed = 0, cancelled = 0;
  const auto end = std::chrono::steady_clock::now() + seconds;
  while (std::chrono::steady_clock::now() < end) {
    ++rounds;
    DialogBench bench(dialog, random);
    user.AnswerOpenPanelsWith(bench.MapPath());
    const std::string kept = bench.KeptParameters();
    const auto playing = std::chrono::milliseconds(std::uniform_int_distribution<int>(500, 6000)(random));
    const auto ending = Ending(std::uniform_int_distribution<int>(0, 2)(random));
    std::atomic<bool> finished{false};
    bool appeared = true, ended = true;
    const int64_t eventsBefore = user.Events();
    const RunOutcome outcome = bench.WithDialog(
        [&] {
          appeared = user.WaitForWindow(finished, 60s);
          if (appeared) user.Play(playing, finished);
          ended = user.End(ending, finished, 60s);
          if (!ended) {
            // A dialog that no longer answers: nothing more can run in this process.
            std::fprintf(stderr, "%s hangs: seed %llu, round %d, the latest events:\n%sits windows:\n%s",
                         dialog.name.c_str(), static_cast<unsigned long long>(seed), rounds, user.Log().c_str(),
                         user.Windows().c_str());
            std::abort();
          }
        },
        finished);
    const std::string where = dialog.name + ", seed " + std::to_string(seed) + ", round " + std::to_string(rounds) +
                              " (" + std::to_string(user.Events() - eventsBefore) + " events, ended by " +
                              EndingName(ending) + "); the latest events:\n" + user.Log();
    EXPECT_TRUE(appeared) << "no window appeared: " << where;
    if (bench.IsCancelAnswer(outcome.run.result)) {
      ++cancelled;
      EXPECT_TRUE(bench.Untouched(outcome)) << where;
      EXPECT_EQ(bench.KeptParameters(), kept) << "cancelled, the kept parameters changed: " << where;
    } else if (outcome.run.Ok()) {
      ++confirmed;
      if (dialog.kind == DialogKind::Export) continue;  // its file goes where the save panel says: none here
      ASSERT_TRUE(outcome.run.recorded) << "nothing recorded: " << where;
      const RunOutcome replay = bench.Silent(outcome.run.recorded);
      ASSERT_TRUE(replay.run.Ok()) << "the replay failed with " << DescribeResult(replay.run.result) << ": " << where;
      if (bench.Reproducible()) {
        EXPECT_TRUE(DialogBench::SameResult(outcome, replay)) << where;
      } else {
        ASSERT_TRUE(replay.run.recorded);
        EXPECT_EQ(DescribeDescriptor(*replay.run.recorded), DescribeDescriptor(*outcome.run.recorded)) << where;
      }
    } else {
      ADD_FAILURE() << "the run ended with " << DescribeResult(outcome.run.result) << ": " << where;
    }
    if (HasFailure()) break;
  }
  Say("random input: " + dialog.name + ", seed " + std::to_string(seed) + ": " + std::to_string(rounds) + " rounds, " +
      std::to_string(user.Events()) + " events, " + std::to_string(confirmed) + " confirmed, " +
      std::to_string(cancelled) + " cancelled");
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, RandomInput, ::testing::ValuesIn(SweptDialogs()), TestName);

}  // namespace
}  // namespace standin::test::sweeps
