// A value typed into a dialog's first control and then cancelled, by Escape or the close box, leaves the image and
// the parameters that the plug-in keeps as they were: the field's text, committed as it gives up the keyboard,
// must not outlive the cancel.
#include <atomic>
#include <chrono>

#include "random_user.h"
#include "sweep_fixture.h"

namespace standin::test::sweeps {
namespace {

using namespace std::chrono_literals;

class CancelAfterTyping : public SweepTest {};

TEST_P(CancelAfterTyping, LeavesTheKeptParametersAsTheyWere) {
  std::mt19937_64 random(17);
  DialogBench bench(GetParam(), random);
  RandomUser user(random);
  const std::string kept = bench.KeptParameters();
  for (const Ending ending : {Ending::Cancel, Ending::CloseBox}) {
    std::atomic<bool> finished{false};
    const RunOutcome outcome = bench.WithDialog(
        [&] {
          if (!user.WaitForWindow(finished, 60s)) return;
          user.Press("ctrl+a 7 7");
          user.End(ending, finished, 60s);
        },
        finished);
    EXPECT_TRUE(bench.IsCancelAnswer(outcome.run.result)) << EndingName(ending) << ": " << outcome.run.result;
    EXPECT_TRUE(bench.Untouched(outcome)) << EndingName(ending);
    EXPECT_EQ(bench.KeptParameters(), kept) << EndingName(ending);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, CancelAfterTyping, ::testing::ValuesIn(SweptDialogs()), TestName);

}  // namespace
}  // namespace standin::test::sweeps
