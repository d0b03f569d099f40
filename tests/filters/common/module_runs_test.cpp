// The four distortions as the editor runs them: through the module's entries and the stand-in editor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/harness.h"

namespace Project {
namespace {

using standin::Document;
using standin::ImageMode;
using standin::InterpolationMethod;
using standin::Rect;
using standin::RunOptions;
using standin::test::Module;
using standin::test::Noise;

// Keys are texts of the form key=value, handed to the module as a run's parameters. An empty
// identity list, as Polar has, makes the identity test pass over that entry.
struct Distortion {
  const char* name;
  std::vector<std::string> identity;  // keys that leave a square selection as it is
  std::vector<std::string> strong;    // keys that move most pixels
};

// NOLINTNEXTLINE(cert-err58-cpp): a table of the test, made before any test runs
const Distortion kDistortions[] = {
    {"Twirl", {"Angl=0"}, {"Angl=400"}},
    {"Pinch", {"Amnt=0"}, {"Amnt=-90"}},
    {"Ripple", {"Amnt=0", "RplS=Lrg"}, {"Amnt=500", "RplS=Mdm"}},
    {"Polar", {}, {"Cnvr=RctP"}},
};

// The tests change the settings of the editor behind Module() in place. The teardown puts back
// Bicubic and clears the switches even when an ASSERT leaves a test early, so no setting reaches
// the next test.
class ModuleRuns : public testing::Test {
 protected:
  void TearDown() override {
    Module().Editor().properties.interpolation = InterpolationMethod::Bicubic;
    Module().Editor().switches = {};
  }
};

TEST_F(ModuleRuns, IdentitiesHoldAcrossTileSeamsAtEveryDepthAndMethod) {
  for (const Distortion& d : kDistortions) {
    if (d.identity.empty()) continue;
    for (const int depth : {8, 16, 32}) {
      for (const auto method :
           {InterpolationMethod::Nearest, InterpolationMethod::Bilinear, InterpolationMethod::Bicubic}) {
        Module().Editor().properties.interpolation = method;
        // The selection is 513 pixels a side, one more than 512, so a last column and row of one
        // pixel lie past that boundary. Starting at x = 7 keeps document columns and selection
        // columns apart, so mixing them up would show.
        const Document original = Noise(ImageMode::RGB, depth, 540, 530, 0, 5);
        Document doc = original;
        RunOptions options;
        options.rect = Rect{7, 0, 7 + 513, 513};
        ASSERT_TRUE(Module().Filter(d.name, doc, d.identity, options).Ok()) << d.name;
        // Whole planes are compared, so pixels outside the rectangle are held to the same rule.
        EXPECT_TRUE(doc.planes == original.planes) << d.name << " depth " << depth << " method " << int(method);
      }
    }
  }
}

TEST_F(ModuleRuns, TheRecordedDescriptorReplaysTheSameImage) {
  for (const Distortion& d : kDistortions) {
    const Document original = Noise(ImageMode::RGB, 8, 300, 200, 0, 9);
    Document first = original, second = original;
    const auto run = Module().Filter(d.name, first, d.strong);
    ASSERT_TRUE(run.Ok()) << d.name;
    // Without this check, a filter that did nothing would pass the replay comparison below.
    EXPECT_FALSE(first.planes == original.planes) << d.name;
    ASSERT_TRUE(Module().Replay(d.name, second, run.recorded).Ok()) << d.name;
    EXPECT_TRUE(first.planes == second.planes) << d.name;
  }
}

TEST_F(ModuleRuns, PixelsOutsideTheSelectionNeverChange) {
  Module().Editor().properties.interpolation = InterpolationMethod::Nearest;
  for (const Distortion& d : kDistortions) {
    Document doc = Noise(ImageMode::RGB, 16, 160, 120, 0, 4);
    doc.selection = std::vector<std::uint8_t>(160 * 120, 255);
    for (int y = 0; y < 120; ++y) {
      for (int x = 0; x < 160; ++x) {
        // Squares of 20 pixels alternate: at (0, 0) the sum is 0, even, so the square is
        // deselected; at (20, 0) it is 1 and the square stays at 255.
        if ((x / 20 + y / 20) % 2 == 0) (*doc.selection)[y * 160 + x] = 0;
      }
    }
    const Document original = doc;
    ASSERT_TRUE(Module().Filter(d.name, doc, d.strong).Ok()) << d.name;
    int moved = 0;
    for (int y = 0; y < 120; ++y) {
      for (int x = 0; x < 160; ++x) {
        for (int p = 0; p < 3; ++p) {
          if ((*doc.selection)[y * 160 + x] == 0) {
            ASSERT_EQ(doc.Get(p, x, y), original.Get(p, x, y)) << d.name << " at " << x << ", " << y;
          } else {
            moved += doc.Get(p, x, y) != original.Get(p, x, y);
          }
        }
      }
    }
    // The count is of plane samples, not pixels. 24 of the 48 squares are selected, which is 9600
    // pixels or 28800 samples, so 1000 is a low bar that still rules out a filter that did
    // nothing.
    EXPECT_GT(moved, 1000) << d.name;
  }
}

// Every host call may fail: the run ends cleanly, leaves the document and the editor's resources as they were, and
// the next run works.
TEST_F(ModuleRuns, AFailureAtAnyHostCallEndsCleanly) {
  for (const Distortion& d : kDistortions) {
    const Document original = Noise(ImageMode::RGB, 8, 70, 60, 0, 2);
    Document warmUp = original;
    // This run comes before the snapshot, so whatever a first run leaves in place is already part
    // of the state compared against.
    ASSERT_TRUE(Module().Filter(d.name, warmUp, d.strong).Ok());
    const auto before = Module().Snapshot();
    standin::Host& editor = Module().Editor();
    // n is the number of the host call that fails. The loop has no fixed end: if a run makes 40
    // calls, passes 1 to 40 hit a failure and pass 41 is the last.
    for (std::int64_t n = 1;; ++n) {
      editor.ResetCounts();
      editor.switches.failServiceCall = n;
      Document doc = original;
      const auto run = Module().Filter(d.name, doc, d.strong);
      // The count has to be read here, before the second run below adds its own calls to it.
      const bool reached = editor.Count().serviceCalls >= n;
      editor.switches = {};
      // A run may outlive a failed call: an unanswered interpolation property leaves another method.
      if (!run.Ok()) {
        EXPECT_TRUE(doc.planes == original.planes) << d.name << " call " << n;
      }
      EXPECT_EQ(Module().Snapshot(), before) << d.name << " call " << n;
      Document again = original;
      ASSERT_TRUE(Module().Filter(d.name, again, d.strong).Ok()) << d.name << " after call " << n;
      // The test for the end comes last, so the pass in which no call failed goes through the same
      // checks.
      if (!reached) break;
      ASSERT_LT(n, 5000) << d.name;
    }
  }
}

// One filter call has the limit as its width, 11500 by 2, and the other passes it in height, 2 by
// 11501, so both sides are covered. The refusal comes as result 1 from selector 2.
TEST_F(ModuleRuns, TheSideLimitIsInclusive) {
  for (const char* name : {"Twirl", "Pinch"}) {
    Document limit = Noise(ImageMode::Grey, 8, 11500, 2);
    EXPECT_TRUE(Module().Filter(name, limit).Ok()) << name;
    Document over = Noise(ImageMode::Grey, 8, 2, 11501);
    const auto run = Module().Filter(name, over);
    EXPECT_EQ(run.result, 1) << name;
    EXPECT_EQ(run.selector, 2) << name;
  }
}

TEST_F(ModuleRuns, AnAbortChangesNothing) {
  for (const Distortion& d : kDistortions) {
    if (std::string(d.name) == "Pinch") continue;  // Pinch asks no abort of its own
    // Set afresh for each filter, because the end of the pass clears the switches.
    Module().Editor().switches.abortAtQuery = 1;
    const Document original = Noise(ImageMode::RGB, 8, 600, 50, 0, 3);
    Document doc = original;
    EXPECT_EQ(Module().Filter(d.name, doc, d.strong).result, 1) << d.name;
    EXPECT_TRUE(doc.planes == original.planes) << d.name;
    Module().Editor().switches = {};
  }
}

}  // namespace
}  // namespace Project
