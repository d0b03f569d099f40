/*
 * Implements plug-in objects that do no work of their own: each main passes its selector to the
 * shared log, which records the call and lets the test's script choose the result. Construction
 * and destruction are counted in the same log, so tests can see how many objects were made and how
 * many still live. Since all objects share it, resetting the log while some are alive makes the
 * live count go negative when they die.
 */
#include "scripted_plugins.h"

#include <memory>
#include <stdexcept>

#include "host/plugin/plugin_factories.h"

namespace Tarvo::testing {

PluginLog& Log() {
  static PluginLog log;
  return log;
}

std::int16_t PluginLog::Answer(std::int16_t selector, int id) {
  // The call is recorded before the script runs, so it stays in the log even when the script
  // throws.
  calls.push_back({selector, id});
  return script ? script(selector) : 0;
}

namespace {

int Born() {
  PluginLog& log = Log();
  // Throwing comes before the counting. An object whose constructor throws gets no destructor
  // call, so counting it first would leave the live count one too high for good.
  if (log.throwInConstructor) throw std::runtime_error("constructor");
  ++log.alive;
  // Numbers start at 1 after a reset and are not reused when an object dies.
  return ++log.made;
}

}  // namespace

ScriptedFilter::ScriptedFilter() : id(Born()) {}
ScriptedFilter::~ScriptedFilter() { --Log().alive; }
void ScriptedFilter::FilterMain(std::int16_t selector, abi::FilterRecord*, std::intptr_t*, std::int16_t* result) {
  *result = Log().Answer(selector, id);
}
// The filter takes the settings path first, while format and export take the file name first. Both
// are CString references, so swapped arguments would still compile.
void ScriptedFilter::GetPrefsNames(CString& settingsPath, CString& fileName) {
  settingsPath = "$$$/private/ScriptedFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LScripted Filter^L";
  fileName = "$$$/ScriptedFilter/Prefs/FileName=Scripted Filter Prefs.lvp";
}
void ScriptedFilter::GetAboutLines(CString& first, CString& second, CString& third) {
  first = "Scripted";
  second.Clear();
  third.Clear();
}

ScriptedFormat::ScriptedFormat() : id(Born()) {}
ScriptedFormat::~ScriptedFormat() { --Log().alive; }
void ScriptedFormat::Main(std::int16_t selector, abi::FormatRecord*, std::intptr_t*, std::int16_t* result) {
  *result = Log().Answer(selector, id);
}
void ScriptedFormat::GetPrefsNames(CString& fileName, CString& settingsPath) {
  fileName = "$$$/ScriptedFormat/Prefs/FileName=Scripted Format Prefs.lvp";
  settingsPath = "$$$/private/ScriptedFormat/Prefs/RegPath/Lumenvale=Software^LOrsel^LScripted Format^L";
}
void ScriptedFormat::SetUp(bool) {
  if (Log().throwInSetUp) throw std::runtime_error("set up");
}
void ScriptedFormat::TearDown(bool flag) { tearDowns.push_back(flag ? 1 : 0); }

namespace {
constexpr std::uint32_t kOptionTag = abi::MakeFourCC("Scpt");
constexpr std::uint32_t kOptionSubtag = abi::MakeFourCC("Optn");
}  // namespace

void ScriptedFormat::LoadOptionChunk(CContainer& container) {
  // A foreign first code ends the read after four bytes, because the second is then not read at
  // all. On an early return optionRead keeps its old value, at first -1, which tells an unread
  // option from a stored 0.
  if (container.ReadOSType() != kOptionTag || container.ReadOSType() != kOptionSubtag) return;
  container.ReadInt32();
  if (container.ReadUInt32() != 0) return;
  container.ReadUInt32();
  optionRead = container.ReadInt32();
}

void ScriptedFormat::StoreOptionChunk(CContainer& container) {
  // The body is built in a container of its own and handed over complete.
  CMemoryContainer body;
  body.WriteInt32(option);
  WriteOptionChunk(container, body, kOptionTag, kOptionSubtag, 0, 0);
}

ScriptedExport::ScriptedExport() : id(Born()) {}
ScriptedExport::~ScriptedExport() { --Log().alive; }
void ScriptedExport::Main(std::int16_t selector, abi::ExportRecord*, std::intptr_t*, std::int16_t* result) {
  *result = Log().Answer(selector, id);
}
void ScriptedExport::GetPrefsNames(CString& fileName, CString& settingsPath) {
  fileName = "$$$/ScriptedExport/Prefs/FileName=Scripted Export Prefs.lvp";
  settingsPath = "$$$/private/ScriptedExport/Prefs/RegPath/Lumenvale=Software^LOrsel^LScripted Export^L";
}

bool ScriptedFilter::AdjustMemorySplit(std::uint32_t maximumSpace, MemorySplit& split) {
  // A refusal returns before the base class is asked and leaves the split untouched.
  return !Log().refuseMemorySplit && Project::PFilter::AdjustMemorySplit(maximumSpace, split);
}

void InstallScriptedFactories() {
  // The factories are given by position: format, filter, export.
  InstallPluginFactories({
      [](std::int32_t number) -> std::unique_ptr<CLumenvaleFormat> {
        // These numbers get a null pointer instead of an object, so nothing is counted in the log
        // for them.
        if (number == 1 || number == 4 || number == 6) return nullptr;
        return std::make_unique<ScriptedFormat>();
      },
      [](std::int32_t) -> std::unique_ptr<CLumenvaleFilter> { return std::make_unique<ScriptedFilter>(); },
      [](std::int32_t) -> std::unique_ptr<CLumenvaleExport> { return std::make_unique<ScriptedExport>(); },
  });
}

}  // namespace Tarvo::testing
