#include "framework/core/services/service.h"

#include <gtest/gtest.h>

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
