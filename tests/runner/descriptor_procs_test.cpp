/*
 * Drives the descriptor tables as a plug-in would: a write token is opened, filled and closed into
 * a handle, which a read token then walks key by key. The fixture keeps a call context in force
 * for the duration of each test, tied to the probe's editor. Tokens are ended with close, handles
 * are disposed of separately through the editor. AsInteger is also tested directly for numbers
 * outside the integer range.
 */
#include "editor/descriptor_procs.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "editor/call_context.h"
#include "probe.h"

namespace standin::test {
namespace {

constexpr abi::FourCC kPoints = MakeFourCC("ShrP");

// Member order matters: scope_ is built from Context(), which takes the address of probe_'s
// editor, so probe_ must be declared, and thus constructed, first.
class DescriptorProcs : public ::testing::Test {
 protected:
  DescriptorProcs() : scope_(Context()) {}
  CallContext Context() {
    CallContext context;
    context.host = &probe_.Editor();
    return context;
  }
  abi::WriteDescriptorProcs& write = *WriteDescriptorTable();
  abi::ReadDescriptorProcs& read = *ReadDescriptorTable();
  // Builds a finished point descriptor. The caller owns the returned handle and has to dispose of
  // it.
  Handle PointObject(double h, double v) {
    abi::WriteDescriptor point = write.open();
    write.putFloat(point, MakeFourCC("Hrzn"), &h);
    write.putFloat(point, MakeFourCC("Vrtc"), &v);
    Handle handle = nullptr;
    EXPECT_EQ(write.close(point, &handle), 0);
    return handle;
  }

  Probe probe_;
  CallScope scope_;
};

TEST_F(DescriptorProcs, ACountedListIsOneKeyReadBackWithoutGetKeyBetweenItems) {
  abi::WriteDescriptor token = write.open();
  ASSERT_TRUE(token);
  // Announces two items; the two putObject calls that follow under the same key fill the list
  // instead of replacing each other.
  ASSERT_EQ(write.putCount(token, kPoints, 2), 0);
  for (double h : {0.0, 64.0}) {
    Handle point = PointObject(h, h + 1);
    ASSERT_EQ(write.putObject(token, kPoints, abi::kPointClass, point), 0);
    // Disposed of before the outer token is closed, yet the description below still shows both
    // points, so the token does not depend on this handle.
    probe_.Editor().Handles().Dispose(point);
  }
  write.putInteger(token, MakeFourCC("ShrE"), 1);
  Handle written = nullptr;
  ASSERT_EQ(write.close(token, &written), 0);
  ASSERT_EQ(DescribeDescriptor(*probe_.Editor().Handles().Find(written)->descriptor), "ShrP=0,1:64,65 ShrE=1");

  abi::ReadDescriptor in = read.open(written, nullptr);
  abi::DescriptorKey key;
  abi::DescriptorType type;
  int32_t flags;
  // One getKey covers the whole list; each getObject below then takes the next item.
  ASSERT_TRUE(read.getKey(in, &key, &type, &flags));
  EXPECT_EQ(key, kPoints);
  uint32_t count = 0;
  ASSERT_EQ(read.getCount(in, &count), 0);
  ASSERT_EQ(count, 2u);
  for (double expected : {0.0, 64.0}) {
    abi::DescriptorClass cls = 0;
    Handle object = nullptr;
    ASSERT_EQ(read.getObject(in, &cls, &object), 0);
    EXPECT_EQ(cls, abi::kPointClass);
    abi::ReadDescriptor point = read.open(object, nullptr);
    double h = -1;
    ASSERT_TRUE(read.getKey(point, &key, &type, &flags));
    read.getFloat(point, &h);
    EXPECT_EQ(h, expected);
    read.close(point);
    // The handle from getObject is the reader's to dispose of, separately from the token opened on
    // it.
    probe_.Editor().Handles().Dispose(object);
  }
  // With both items consumed, the next key is the one after the list, not the list's key again.
  ASSERT_TRUE(read.getKey(in, &key, &type, &flags));
  EXPECT_EQ(key, MakeFourCC("ShrE"));
  EXPECT_FALSE(read.getKey(in, &key, &type, &flags));
  EXPECT_EQ(read.close(in), 0);
  probe_.Editor().Handles().Dispose(written);
  // Each open above, nested ones included, was matched by a close.
  EXPECT_EQ(OpenDescriptorTokens(), 0);
}

TEST_F(DescriptorProcs, GettersPinConvertAndRefuseOtherTypes) {
  abi::WriteDescriptor token = write.open();
  write.putInteger(token, MakeFourCC("Angl"), 5000);
  const double radius = 3.6;
  write.putFloat(token, MakeFourCC("Rds "), &radius);
  write.putBoolean(token, MakeFourCC("ExtF"), 1);
  write.putInteger(token, MakeFourCC("Angl"), 4000);  // replaces, keeping the key's place
  Handle written = nullptr;
  ASSERT_EQ(write.close(token, &written), 0);

  abi::ReadDescriptor in = read.open(written, nullptr);
  abi::DescriptorKey key;
  abi::DescriptorType type;
  int32_t flags;
  int32_t integer = 0;
  double number = 0;
  ASSERT_TRUE(read.getKey(in, &key, &type, &flags));
  EXPECT_EQ(key, MakeFourCC("Angl"));
  // The stored value is 4000, as the second put replaced 5000, and is pinned to the upper bound
  // 999.
  EXPECT_EQ(read.getPinnedInteger(in, -999, 999, &integer), 0);
  EXPECT_EQ(integer, 999);
  ASSERT_TRUE(read.getKey(in, &key, &type, &flags));
  EXPECT_EQ(read.getInteger(in, &integer), 0) << "a float reads as an integer";
  // 3.6 is rounded to the nearest integer, not cut to 3.
  EXPECT_EQ(integer, 4);
  const double lo = 0.1, hi = 3.0;
  // Bounds are passed by pointer. 3.6 lies above 3.0, so the upper bound comes back, with success
  // as the result.
  EXPECT_EQ(read.getPinnedFloat(in, &lo, &hi, &number), 0);
  EXPECT_EQ(number, 3.0);
  ASSERT_TRUE(read.getKey(in, &key, &type, &flags));
  EXPECT_NE(read.getInteger(in, &integer), 0) << "a boolean is no number";
  EXPECT_FALSE(read.getKey(in, &key, &type, &flags));
  read.close(in);
  probe_.Editor().Handles().Dispose(written);
}

TEST(DescriptorValues, IntegersFromFloatsAndUnitFloatsArePinnedAndNeverUndefined) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    Value value;
    // Empty means no integer can be given. Finite values beyond the range are pinned to its ends,
    // while NaN and infinity give nothing; 2.5 rounds up to 3 and -7.4 to -7.
    std::optional<int32_t> integer;
  } cases[] = {
      {Value{2.5}, 3},
      {Value{4.8e64}, 2147483647},
      {Value{-1e300}, -2147483648},
      {Value{nan}, std::nullopt},
      {Value{UnitFloat{MakeFourCC("#Ang"), -7.4}}, -7},
      {Value{UnitFloat{MakeFourCC("#Ang"), 1e12}}, 2147483647},
      {Value{UnitFloat{MakeFourCC("#Ang"), -std::numeric_limits<double>::infinity()}}, std::nullopt},
      {Value{UnitFloat{MakeFourCC("#Ang"), nan}}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(AsInteger(c.value), c.integer) << DescribeValue(c.value);
}

TEST_F(DescriptorProcs, UnreadKeysAreSteppedOver) {
  abi::WriteDescriptor token = write.open();
  for (const char* k : {"One ", "Two ", "Thre"}) write.putInteger(token, FourCCFromText(k), 1);
  Handle written = nullptr;
  write.close(token, &written);
  abi::ReadDescriptor in = read.open(written, nullptr);
  abi::DescriptorKey key;
  // No getter is called in the loop, so the count shows that getKey moves on by itself even when a
  // value is left unread.
  int keys = 0;
  while (read.getKey(in, &key, nullptr, nullptr)) ++keys;
  EXPECT_EQ(keys, 3);
  read.close(in);
  probe_.Editor().Handles().Dispose(written);
  EXPECT_EQ(read.open(nullptr, nullptr), nullptr) << "no descriptor, no token";
}

}  // namespace
}  // namespace standin::test
