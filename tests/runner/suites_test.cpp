/*
 * Exercises the editor's suite table as a plug-in would: each test acquires function tables by
 * name and version, calls through them and gives them back. The fixture owns a probe editor and a
 * call scope that names this editor as host, so acquisitions and releases are counted there. Tests
 * compare those counts, and the counts of live ports and suite objects, with zero after clean-up,
 * so a release left out of a test shows as a failure. Data passes through raw memory described by
 * the test itself, which makes layout and clipping visible.
 */
#include "editor/suites.h"

#include <gtest/gtest.h>

#include <cstring>

#include "editor/call_context.h"
#include "editor/channel_ports.h"
#include "probe.h"
#include "support/harness.h"

namespace standin::test {
namespace {

// The scope's context points into the probe, so probe_ must stay declared before scope_: members
// are built in that order and destroyed in reverse.
class Suites : public ::testing::Test {
 protected:
  Suites() : scope_(Context()) {}
  CallContext Context() {
    CallContext context;
    context.host = &probe_.Editor();
    return context;
  }
  // Turns a refused acquisition into null, so tests can check the result alone. Suite is void
  // where only the refusal matters.
  template <class Suite>
  const Suite* Acquire(const char* name, int32_t version) {
    const void* suite = nullptr;
    return BasicSuiteTable()->acquireSuite(name, version, &suite) == 0 ? static_cast<const Suite*>(suite) : nullptr;
  }

  Probe probe_;
  CallScope scope_;
};

TEST_F(Suites, AcquisitionsAreCountedByNameAndUnknownOnesRefused) {
  const auto* ports2 = Acquire<abi::ChannelPortsSuite>(abi::kChannelPortsSuiteName, 2);
  const auto* ports3 = Acquire<abi::ChannelPortsSuite>(abi::kChannelPortsSuiteName, 3);
  ASSERT_TRUE(ports2);
  EXPECT_EQ(ports2, ports3) << "both versions have one layout";
  // The count is kept under the name alone, so versions 2 and 3 add up to 2.
  EXPECT_EQ(probe_.Editor().Count().suites[abi::kChannelPortsSuiteName], 2);
  EXPECT_FALSE(Acquire<void>(abi::kPaletteSuiteName, abi::kPaletteSuiteVersion));
  EXPECT_FALSE(Acquire<void>(abi::kBufferSuiteName, 2)) << "a version the editor does not serve";
  const auto* utilities = Acquire<abi::UtilitiesSuite>(abi::kUtilitiesSuiteName, abi::kUtilitiesSuiteVersion);
  ASSERT_TRUE(utilities);
  EXPECT_EQ(utilities->localize, nullptr) << "unknown keys must keep their default texts";
  BasicSuiteTable()->releaseSuite(abi::kChannelPortsSuiteName, 2);
  BasicSuiteTable()->releaseSuite(abi::kChannelPortsSuiteName, 3);
  BasicSuiteTable()->releaseSuite(abi::kUtilitiesSuiteName, 1);
  // Three acquisitions succeeded and three releases followed. The two refused requests are not
  // released, so counting them would leave the balance off zero.
  EXPECT_EQ(probe_.Editor().Count().SuiteBalance(), 0);
}

TEST_F(Suites, PortsKeepTheirOriginStartZeroedAndReadTheDocument) {
  const auto* ports = Acquire<abi::ChannelPortsSuite>(abi::kChannelPortsSuiteName, 3);
  ASSERT_TRUE(ports);
  abi::ChannelPort port = nullptr;
  // The order is top, left, bottom, right, with bottom and right exclusive: rows 10 and 11,
  // columns 20 to 22.
  const abi::Rect32 bounds{10, 20, 12, 23};  // 3 x 2 at (20, 10)
  ASSERT_EQ(ports->newPort(&port, &bounds, 8), 0);
  EXPECT_EQ(LivePorts(), 1);
  // Filled with 9 so that the zeros expected below can only have come from the port.
  uint8_t memory[6] = {9, 9, 9, 9, 9, 9};
  // Strides are in bits: a row is 3 * 8 = 24 bits or 3 bytes, a column 8 bits, so six bytes hold
  // both rows.
  abi::PortMemory description{memory, 3 * 8, 8, 0, 8};
  // A copy, because readPixels may narrow the rectangle it is given, as the corner case below
  // shows.
  abi::Rect32 rect = bounds;
  ASSERT_EQ(ports->readPixels(port, 0, &rect, &description), 0);
  EXPECT_EQ(std::vector<uint8_t>(memory, memory + 6), std::vector<uint8_t>(6, 0));
  const uint8_t written[6] = {1, 2, 3, 4, 5, 6};
  // One description type serves reading and writing, so its data pointer is not const; writePixels
  // only takes the samples from it.
  description.data = const_cast<uint8_t*>(written);
  ASSERT_EQ(ports->writePixels(port, &rect, &description), 0);
  abi::Rect32 corner{11, 22, 13, 25};  // reaches beyond the port: only (22, 11) is moved
  uint8_t one[6] = {};
  description = {one, 3 * 8, 8, 0, 8};
  ASSERT_EQ(ports->readPixels(port, 0, &corner, &description), 0);
  // The rectangle comes back cut to the port: rows 11 to 13 end at 12, columns 22 to 25 end at 23.
  EXPECT_EQ(corner.top, 11);
  EXPECT_EQ(corner.left, 22);
  EXPECT_EQ(corner.bottom, 12);
  EXPECT_EQ(corner.right, 23);
  // Row 11, column 22 is the second row and third column of the port, index 1 * 3 + 2 = 5, where 6
  // was written. It lands at the start of the memory.
  EXPECT_EQ(one[0], 6);
  EXPECT_EQ(ports->disposePort(port), 0);
  EXPECT_EQ(LivePorts(), 0);

  Document doc = Noise(ImageMode::RGB, 16, 4, 3, 1);
  // The one extra plane now counts as transparency, which is why alphaCount is 0 below.
  doc.transparency = true;
  ChannelPortSet set(doc);
  const abi::DocumentInfo* info = set.Info();
  ASSERT_EQ(info->targetCompositeCount, 3);
  ASSERT_EQ(info->alphaCount, 0);
  ASSERT_TRUE(info->targetTransparency);
  uint16_t sample = 0;
  // Row 2, column 3. Document::Get takes plane, x, y, so the same sample is Get(1, 3, 2).
  abi::Rect32 pixel{2, 3, 3, 4};
  abi::PortMemory deep{&sample, 16, 16, 0, 16};
  ASSERT_EQ(ports->readPixels(info->targetCompositeChannels[1].port, 0, &pixel, &deep), 0);
  EXPECT_EQ(sample, doc.Get(1, 3, 2));
  BasicSuiteTable()->releaseSuite(abi::kChannelPortsSuiteName, 3);
}

TEST_F(Suites, TheInterfaceHooksNameThePlugInOfAReference) {
  const auto* hooks = Acquire<abi::UIHooksSuite>(abi::kUIHooksSuiteName, abi::kUIHooksSuiteVersion);
  const auto* text = Acquire<abi::TextSuite>(abi::kTextSuiteName, abi::kTextSuiteVersion2);
  ASSERT_TRUE(hooks && text);
  abi::HostString name = nullptr;
  ASSERT_EQ(hooks->getPluginName(probe_.Editor().PluginReference("RadialBlur"), &name), 0);
  uint32_t units = 0;
  ASSERT_EQ(text->length(name, &units), 0);
  EXPECT_EQ(units, 12u) << "\"Radial Blur\" and its terminator";
  char16_t copy[32] = {};
  ASSERT_EQ(text->copyOut(name, copy, 32), 0);
  EXPECT_EQ(std::u16string(copy), u"Radial Blur");
  text->release(name);
  // Asking twice must give the same reference, so a plug-in may compare references.
  EXPECT_EQ(probe_.Editor().PluginReference("RadialBlur"), probe_.Editor().PluginReference("RadialBlur"));
  BasicSuiteTable()->releaseSuite(abi::kUIHooksSuiteName, abi::kUIHooksSuiteVersion);
  BasicSuiteTable()->releaseSuite(abi::kTextSuiteName, abi::kTextSuiteVersion2);
}

TEST_F(Suites, DescriptorsFromNullHandlesFailAndListsAreCopiedWhenPut) {
  const auto* descriptors = Acquire<abi::DescriptorSuite>(abi::kDescriptorSuiteName, abi::kDescriptorSuiteVersion);
  const auto* lists = Acquire<abi::DescriptorListSuite>(abi::kDescriptorListSuiteName, 3);
  ASSERT_TRUE(descriptors && lists);
  // Stays null through the refused call; the same variable then receives the descriptor from make.
  abi::DescriptorRef d = nullptr;
  EXPECT_NE(descriptors->handleToDescriptor(nullptr, &d), 0);
  ASSERT_EQ(descriptors->make(&d), 0);
  abi::DescriptorListRef list = nullptr;
  ASSERT_EQ(lists->make(&list), 0);
  // 1e-17 would show as 0 in the text below if values were rounded to a few decimals on the way.
  for (double v : {0.5, 1e-17, 3.0}) lists->putFloat(list, v);
  ASSERT_EQ(descriptors->putList(d, MakeFourCC("Vl  "), list), 0);
  lists->putFloat(list, 4.0);  // after the put: not in the descriptor
  Handle handle = nullptr;
  ASSERT_EQ(descriptors->asHandle(d, &handle), 0);
  EXPECT_EQ(DescribeDescriptor(*probe_.Editor().Handles().Find(handle)->descriptor), "Vl=0.5:1e-17:3");
  // List, descriptor and handle are given up one by one; freeing the descriptor is not relied on
  // to dispose of the handle made from it.
  lists->free(list);
  descriptors->free(d);
  probe_.Editor().Handles().Dispose(handle);
  EXPECT_EQ(LiveSuiteObjects(), 0);
  BasicSuiteTable()->releaseSuite(abi::kDescriptorSuiteName, 5);
  BasicSuiteTable()->releaseSuite(abi::kDescriptorListSuiteName, 3);
}

}  // namespace
}  // namespace standin::test
