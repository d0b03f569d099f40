// The built module as the host loads it: its 31 entries by name, each reaching the dispatcher of its kind.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "abi/entry.h"
#include "abi/format_record.h"

namespace Tarvo {
namespace {

class ModuleEntries : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* path = std::getenv("LUMENVALE_MODULE");
    ASSERT_NE(path, nullptr);
    module_ = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module_, nullptr) << dlerror();
  }
  void TearDown() override {
    if (module_ != nullptr) dlclose(module_);
  }

  abi::EntryProc Find(std::string_view symbol) {
    return reinterpret_cast<abi::EntryProc>(dlsym(module_, std::string(symbol).c_str()));
  }

  void* module_ = nullptr;
};

// A selector that no protocol gives behaviour: the entry must still store the dispatcher's answer.
std::int16_t SelectorWithoutBehaviour(abi::PluginKind kind) {
  switch (kind) {
    case abi::PluginKind::Format:
      return 18;
    case abi::PluginKind::Filter:
      return 6;
    case abi::PluginKind::Export:
      return 5;
  }
  return 0;
}

TEST(ModuleEntriesTable, ListsEveryPluginOnceWithItsNumber) {
  for (std::size_t i = 0; i < abi::kPluginEntries.size(); ++i) {
    EXPECT_EQ(abi::kPluginEntries[i].number, static_cast<std::int32_t>(i));
  }
}

TEST_F(ModuleEntries, EveryEntryIsExportedAndAnswersThroughItsDispatcher) {
  for (const abi::PluginEntry& entry : abi::kPluginEntries) {
    const abi::EntryProc proc = Find(entry.symbol);
    ASSERT_NE(proc, nullptr) << entry.symbol;
    std::intptr_t data = 0;
    std::int16_t result = 12345;
    proc(SelectorWithoutBehaviour(entry.kind), nullptr, &data, &result);
    EXPECT_EQ(result, 0) << entry.symbol;
    EXPECT_EQ(data, 0) << entry.symbol;
  }
}

TEST_F(ModuleEntries, FormatsWithoutAClassRefuseAndLeaveTheModuleReady) {
  for (std::string_view symbol : {"EntryGIF", "EntryPNG", "EntryElectricImage"}) {
    abi::FormatRecord record{};
    std::intptr_t data = 0;
    std::int16_t result = 0;
    Find(symbol)(1, &record, &data, &result);
    EXPECT_NE(result, 0) << symbol;
    result = 12345;
    Find(symbol)(4, &record, &data, &result);  // a finish without an object
    EXPECT_EQ(result, 0) << symbol;
  }
}

}  // namespace
}  // namespace Tarvo
