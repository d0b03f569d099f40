#include "host/plugin/lumenvale_export.h"

#include "framework/core/process/framework_entry.h"
#include "host/plugin/handler_guard.h"

namespace Tarvo {

namespace {

CLumenvaleExport* gCurrentExport = nullptr;

}  // namespace

CLumenvaleExport* GetCurrentExportObject() { return gCurrentExport; }

CLumenvaleExport::CLumenvaleExport() : CRecordPlugin(0) { gCurrentExport = this; }

CLumenvaleExport::~CLumenvaleExport() {
  ForgetFrameworkResFile();
  if (gCurrentExport == this) gCurrentExport = nullptr;
}

void CLumenvaleExport::EnterHandler(abi::ExportRecord* record, std::intptr_t* data, ExportSelector selector) {
  record_ = record;
  data_ = data;
  selector_ = static_cast<std::int16_t>(selector);
  SetState(PluginState::InHostCall, true);
}

std::int16_t CLumenvaleExport::AboutHandler(const abi::AboutRecord* record, std::intptr_t* data) {
  SetAboutRecord(record);
  data_ = data;
  selector_ = static_cast<std::int16_t>(ExportSelector::About);
  SetState(PluginState::InHostCall, false);
  SetState(PluginState::InAbout, true);
  return GuardHandler([&] {
    About();
    SetState(PluginState::InAbout, false);
    return std::int16_t{0};
  });
}

std::int16_t CLumenvaleExport::PrepareHandler(abi::ExportRecord* record, std::intptr_t* data) {
  EnterHandler(record, data, ExportSelector::Prepare);
  return GuardHandler([&] { return Succeeded(PrepareMemory() && PrepareStep()); });
}

std::int16_t CLumenvaleExport::StartHandler(abi::ExportRecord* record, std::intptr_t* data) {
  EnterHandler(record, data, ExportSelector::Start);
  return GuardHandler([&] {
    SetUpHeap();
    return Succeeded(StartStep());
  });
}

std::int16_t CLumenvaleExport::ContinueHandler(abi::ExportRecord* record, std::intptr_t* data) {
  EnterHandler(record, data, ExportSelector::Continue);
  return GuardHandler([&] { return Succeeded(ContinueStep()); });
}

std::int16_t CLumenvaleExport::FinishHandler(abi::ExportRecord* record, std::intptr_t* data) {
  EnterHandler(record, data, ExportSelector::Finish);
  return GuardHandler([&] {
    FinishStep();
    return std::int16_t{0};
  });
}

bool CLumenvaleExport::PrepareMemory() {
  const auto maximumSpace = static_cast<std::uint32_t>(ExportMaximumSpace(record_));
  pluginShare_ = 0;
  const MemorySplit split = SplitHostBudget(maximumSpace);
  SetExportMaximumSpace(record_, static_cast<std::int32_t>(split.pluginShare + split.hostShare));
  pluginShare_ = static_cast<std::int32_t>(split.pluginShare);
  SetUpHeap();
  return true;
}

CString CLumenvaleExport::GetWindowClassName(int kind) const { return WindowClassName("LVExport", kind); }

std::uint32_t CLumenvaleExport::GetWindowClassCode(int kind) const { return WindowClassCode('E', 'x', kind); }

}  // namespace Tarvo
