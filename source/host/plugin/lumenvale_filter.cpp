#include "host/plugin/lumenvale_filter.h"

#include "abi/properties.h"
#include "abi/results.h"
#include "framework/core/process/framework_entry.h"
#include "host/plugin/handler_guard.h"
#include "host/plugin/host_calls.h"
#include "host/plugin/tile_heap_setup.h"
#include "host/plugin/view_info.h"

namespace Tarvo {

namespace {

CLumenvaleFilter* gCurrentFilter = nullptr;

using FilterSelector = abi::FilterSelector;

// The detail with which a filter registers its view-description callback.
constexpr std::int32_t kFilterViewInfoDetail = 2;

}  // namespace

CLumenvaleFilter* GetCurrentFilter() { return gCurrentFilter; }

CLumenvaleFilter::CLumenvaleFilter(std::int32_t stateFlags, std::int32_t filterFlags)
    : CRecordPlugin(stateFlags), filterFlags_(filterFlags) {
  gCurrentFilter = this;
}

CLumenvaleFilter::~CLumenvaleFilter() {
  ForgetFrameworkResFile();
  if (gCurrentFilter == this) gCurrentFilter = nullptr;
}

void CLumenvaleFilter::EnterHandler(abi::FilterRecord* record, std::intptr_t* data, std::int16_t selector) {
  record_ = record;
  data_ = data;
  selector_ = selector;
  SetState(PluginState::InHostCall, true);
}

std::int16_t CLumenvaleFilter::AboutHandler(const abi::AboutRecord* record, std::intptr_t* data) {
  SetAboutRecord(record);
  data_ = data;
  selector_ = static_cast<std::int16_t>(FilterSelector::About);
  SetState(PluginState::InHostCall, false);
  SetState(PluginState::InAbout, true);
  return GuardHandler([&] {
    ClearParametersSeen();
    About();
    SetState(PluginState::InAbout, false);
    return std::int16_t{0};
  });
}

std::int16_t CLumenvaleFilter::ParametersHandler(abi::FilterRecord* record, std::intptr_t* data) {
  EnterHandler(record, data, static_cast<std::int16_t>(FilterSelector::Parameters));
  return GuardHandler([&] {
    filterFlags_ |= kFilterFlagParametersSeen;
    return Succeeded(ParametersStep());
  });
}

std::int16_t CLumenvaleFilter::PrepareHandler(abi::FilterRecord* record, std::intptr_t* data) {
  EnterHandler(record, data, static_cast<std::int16_t>(FilterSelector::Prepare));
  return GuardHandler([&] {
    if (PrepareMemory() && PrepareStep()) return std::int16_t{0};
    ClearParametersSeen();
    return kHandlerFailed;
  });
}

std::int16_t CLumenvaleFilter::StartHandler(abi::FilterRecord* record, std::intptr_t* data) {
  EnterHandler(record, data, static_cast<std::int16_t>(FilterSelector::Start));
  return GuardHandler([&] {
    ReadZoomWithScrollWheel();
    SetUpHeap();
    if (StartStep()) return std::int16_t{0};
    ClearParametersSeen();
    return kHandlerFailed;
  });
}

std::int16_t CLumenvaleFilter::ContinueHandler(abi::FilterRecord* record, std::intptr_t* data) {
  EnterHandler(record, data, static_cast<std::int16_t>(FilterSelector::Continue));
  return GuardHandler([&] { return Succeeded(ContinueStep()); });
}

std::int16_t CLumenvaleFilter::FinishHandler(abi::FilterRecord* record, std::intptr_t* data) {
  EnterHandler(record, data, static_cast<std::int16_t>(FilterSelector::Finish));
  return GuardHandler([&] {
    FinishStep();
    ClearParametersSeen();
    return std::int16_t{0};
  });
}

void CLumenvaleFilter::ReadZoomWithScrollWheel() {
  std::intptr_t value = 0;
  if (Properties().GetSimple(abi::kPropertyWheelZooms, value)) SetZoomsWithScrollWheel(value != 0);
}

bool CLumenvaleFilter::PrepareMemory() {
  const auto maximumSpace = static_cast<std::uint32_t>(GetMaximumSpace());
  const MemorySplit split = ClampFilterMemorySplit(maximumSpace, SplitHostBudget(maximumSpace));
  SetMaximumSpace(static_cast<std::int32_t>(split.pluginShare + split.hostShare));
  SetRecordBufferSpace(static_cast<std::int32_t>(split.pluginShare));
  SetUpHeap();
  if (bufferSuiteMode_) {
    SetMaximumSpace(static_cast<std::int32_t>(split.hostShare));
    SetRecordBufferSpace(0);
  }
  return true;
}

void CLumenvaleFilter::SetUpHeap() {
  if (heapSetUp_) return;
  heapSetUp_ = true;
  SetUpFilterTileHeap(*this);
}

bool CLumenvaleFilter::ShouldShowDialog() const {
  return CLumenvalePlugin::ShouldShowDialog() && (filterFlags_ & kFilterFlagParametersSeen) != 0;
}

CString CLumenvaleFilter::GetWindowClassName(int kind) const { return WindowClassName("LVFilter", kind); }

std::uint32_t CLumenvaleFilter::GetWindowClassCode(int kind) const { return WindowClassCode('F', 'i', kind); }

void CLumenvaleFilter::PluginStateBegin() {
  HostRegisterPluginState(GetSuite(HostSuiteId::PluginState), GetPluginRef(), kViewInfoKind, kFilterViewInfoDetail, 0,
                          &FilterViewInfo);
}

void CLumenvaleFilter::PluginStateEnd() { HostRemovePluginState(GetSuite(HostSuiteId::PluginState), GetPluginRef()); }

}  // namespace Tarvo
