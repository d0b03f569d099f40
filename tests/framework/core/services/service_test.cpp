#include "framework/core/services/service.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Tarvo {
namespace {

std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

template <char Name>
struct Tracked {
  Tracked() { Events().push_back(std::string("make ") + Name); }
  ~Tracked() { Events().push_back(std::string("end ") + Name); }
};

template <char Name>
Tracked<Name>* GetTracked(bool create) {
  static CServiceT<Tracked<Name>> holder;
  return holder.Get(create);
}

TEST(Service, MadeOnRequestAndEndedNewestFirst) {
  ShutdownServices();
  Events().clear();
  EXPECT_EQ(GetTracked<'A'>(false), nullptr);
  ShutdownServices();
  EXPECT_TRUE(Events().empty());  // nothing was linked

  Tracked<'A'>* a = GetTracked<'A'>(true);
  EXPECT_EQ(GetTracked<'A'>(true), a);
  GetTracked<'B'>(true);
  ShutdownServices();
  EXPECT_EQ(Events(), (std::vector<std::string>{"make A", "make B", "end B", "end A"}));

  Events().clear();
  EXPECT_EQ(GetTracked<'A'>(false), nullptr);
  EXPECT_NE(GetTracked<'A'>(true), nullptr);
  ShutdownServices();
  EXPECT_EQ(Events(), (std::vector<std::string>{"make A", "end A"}));
}

// A service that installs itself where others find it while it lives, as the tile heap installs its low-memory hook.
struct Installed;
Installed*& CurrentInstalled() {
  static Installed* current = nullptr;
  return current;
}
struct Installed {
  Installed() { CurrentInstalled() = this; }
  ~Installed() { CurrentInstalled() = nullptr; }
};

TEST(Service, RecreatingEndsTheOldInstanceBeforeMakingTheNew) {
  ShutdownServices();
  Events().clear();
  static CServiceT<Tracked<'R'>> tracked;
  tracked.Recreate();
  EXPECT_TRUE(Events().empty());  // nothing to replace
  tracked.Get(true);
  tracked.Recreate();
  EXPECT_EQ(Events(), (std::vector<std::string>{"make R", "end R", "make R"}));

  static CServiceT<Installed> installed;
  installed.Get(true);
  installed.Recreate();
  EXPECT_EQ(CurrentInstalled(), installed.Get(false));
  ASSERT_NE(CurrentInstalled(), nullptr);

  ShutdownServices();  // the holders stay linked through the replacement
  EXPECT_EQ(installed.Get(false), nullptr);
  EXPECT_EQ(tracked.Get(false), nullptr);
}

// A replacement that cannot be made leaves the holder empty but linked once; the next request makes it again.
struct FailsOnce {
  FailsOnce() {
    if (Fail()) {
      Fail() = false;
      throw std::runtime_error("no room");
    }
  }
  static bool& Fail() {
    static bool fail = false;
    return fail;
  }
};

TEST(Service, AFailedReplacementLeavesTheHolderEmptyAndLinkedOnce) {
  ShutdownServices();
  static CServiceT<FailsOnce> holder;
  holder.Get(true);
  FailsOnce::Fail() = true;
  EXPECT_THROW(holder.Recreate(), std::runtime_error);
  EXPECT_EQ(holder.Get(false), nullptr);
  EXPECT_NE(holder.Get(true), nullptr);
  ShutdownServices();  // would never end with the holder linked twice
  EXPECT_EQ(holder.Get(false), nullptr);
}

// A service made while another is released ends in the same pass.
struct Late {};
Late* GetLate(bool create) {
  static CServiceT<Late> holder;
  return holder.Get(create);
}
struct MakesLateOnEnd {
  ~MakesLateOnEnd() { GetLate(true); }
};

TEST(Service, OneMadeDuringShutdownEndsInTheSamePass) {
  ShutdownServices();
  static CServiceT<MakesLateOnEnd> holder;
  holder.Get(true);
  ShutdownServices();
  EXPECT_EQ(GetLate(false), nullptr);
}

}  // namespace
}  // namespace Tarvo
