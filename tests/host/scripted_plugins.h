// Plug-in classes whose mains are scripted by the test, and factories that build them for any number.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "host/bases/p_export.h"
#include "host/bases/p_filter.h"
#include "host/bases/p_format.h"

namespace Tarvo::testing {

// Every call that reached a main, in order: (selector, number of the plug-in object that took it).
struct MainCall {
  std::int16_t selector;
  int objectId;
};

// What the test wants a main to do for one selector: store a result, or throw.
using MainScript = std::function<std::int16_t(std::int16_t selector)>;

struct PluginLog {
  std::vector<MainCall> calls;
  int made = 0;
  int alive = 0;
  MainScript script;  // null: every selector answers 0
  bool throwInConstructor = false;
  bool throwInSetUp = false;
  bool refuseMemorySplit = false;  // the filter refuses every split of the host's budget

  void Reset() { *this = PluginLog{}; }
  std::int16_t Answer(std::int16_t selector, int id);
};

PluginLog& Log();

class ScriptedFilter : public Project::PFilter {
 public:
  ScriptedFilter();
  ~ScriptedFilter() override;
  void FilterMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) override;
  void GetPrefsNames(CString& settingsPath, CString& fileName) override;
  void GetAboutLines(CString& first, CString& second, CString& third) override;
  bool AdjustMemorySplit(std::uint32_t maximumSpace, MemorySplit& split) override;
  int id;
};

class ScriptedFormat : public Project::PFormat {
 public:
  ScriptedFormat();
  ~ScriptedFormat() override;
  void Main(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* data, std::int16_t* result) override;
  void GetPrefsNames(CString& fileName, CString& settingsPath) override;
  void SetUp(bool retainRequest) override;
  void TearDown(bool flag) override;
  // One option chunk ('Scpt'/'Optn', an int32 body).
  void LoadOptionChunk(CContainer& container) override;
  void StoreOptionChunk(CContainer& container) override;
  int id;
  std::int32_t option = 0;
  std::int32_t optionRead = -1;
  std::vector<int> tearDowns;  // flags given to TearDown
};

class ScriptedExport : public Project::PExport {
 public:
  ScriptedExport();
  ~ScriptedExport() override;
  void Main(std::int16_t selector, abi::ExportRecord* record, std::intptr_t* data, std::int16_t* result) override;
  void GetPrefsNames(CString& fileName, CString& settingsPath) override;
  int id;
};

// Installs factories that build scripted objects; formats refuse the numbers 1, 4 and 6 as the module's do.
void InstallScriptedFactories();

}  // namespace Tarvo::testing
