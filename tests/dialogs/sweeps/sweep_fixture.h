// What every sweep shares: a display, a folder of its own as the working folder and for the preferences (so that
// no window state or kept option of another run plays a part, and nothing a dialog writes lands elsewhere), and
// the seed of the run, printed at the start.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "swept_dialogs.h"

namespace standin::test::sweeps {

class SweepTest : public ::testing::TestWithParam<SweptDialog> {
 protected:
  static void SetUpTestSuite() {
    folder_ = std::filesystem::temp_directory_path() / ("lumenvale-sweep-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    ::setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
    std::filesystem::current_path(folder_);
  }
  static void TearDownTestSuite() {
    std::error_code ignored;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
    std::filesystem::remove_all(folder_, ignored);
  }

  void SetUp() override { ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "the sweeps run on an X display"; }

  // LUMENVALE_SWEEP_SEED replays a run; without it each run takes a seed of its own.
  static uint64_t Seed() {
    const int64_t given = SettingOr("LUMENVALE_SWEEP_SEED", 0);
    return given != 0 ? uint64_t(given) : uint64_t(std::random_device{}()) << 20 | uint64_t(::getpid());
  }

  static void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  }

 private:
  static inline std::filesystem::path folder_;
};

}  // namespace standin::test::sweeps
