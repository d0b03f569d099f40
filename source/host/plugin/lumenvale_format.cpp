#include "host/plugin/lumenvale_format.h"

#include "framework/core/process/framework_entry.h"
#include "host/plugin/handler_guard.h"
#include "host/plugin/host_calls.h"
#include "host/plugin/view_info.h"

namespace Tarvo {

namespace {

constexpr HostSuiteName kPropertySuite{abi::kPropertySuiteName, abi::kPropertySuiteVersion};

// The detail with which a format registers its view-description callback.
constexpr std::int32_t kFormatViewInfoDetail = 4;

struct FamilyPosition {
  FormatFamily family;
  int step;  // 0 prepare, 1 start, 2 continue, 3 finish
};

FamilyPosition PositionOf(FormatSelector selector) {
  const auto index = static_cast<std::uint32_t>(selector) - 1;
  return {static_cast<FormatFamily>(index / 4), static_cast<int>(index % 4)};
}

bool AnswersHost(FormatSelector selector) {
  return selector == FormatSelector::Selector35 || selector == FormatSelector::Selector36 ||
         selector == FormatSelector::Selector38 || selector == FormatSelector::Selector39;
}

}  // namespace

CLumenvaleFormat::CLumenvaleFormat() : CRecordPlugin(0) {}

CLumenvaleFormat::~CLumenvaleFormat() { ForgetFrameworkResFile(); }

void CLumenvaleFormat::SetCall(abi::FormatRecord* record, std::intptr_t* data, std::int16_t selector) {
  record_ = record;
  data_ = data;
  selector_ = selector;
}

void CLumenvaleFormat::EnterHandler(abi::FormatRecord* record, std::intptr_t* data, std::int16_t selector) {
  SetCall(record, data, selector);
  SetState(PluginState::InHostCall, true);
}

std::int16_t CLumenvaleFormat::AboutHandler(const abi::AboutRecord* record, std::intptr_t* data) {
  return GuardHandler([&] {
    if (record != nullptr) {
      const ScopedHostSuite properties(AboutBasicSuite(*record), kPropertySuite);
      if (properties.Get() != nullptr) GetHostUIProperties(static_cast<const abi::PropertyProcs*>(properties.Get()));
    }
    SetAboutRecord(record);
    data_ = data;
    selector_ = 0;
    SetState(PluginState::InHostCall, false);
    SetState(PluginState::InAbout, true);
    About();
    SetState(PluginState::InAbout, false);
    return std::int16_t{0};
  });
}

std::int16_t CLumenvaleFormat::Selector17Handler(abi::FormatRecord* record, std::intptr_t* data) {
  SetCall(record, data, static_cast<std::int16_t>(FormatSelector::Selector17));
  SetState(PluginState::InHostCall, false);
  try {
    return Selector17Step() ? 0 : abi::kFormatCannotRead;
  } catch (const CLumenvaleError& error) {
    const std::int16_t code = error.Code();
    return code == abi::kFormatFileCheckCode30504 || code == abi::kFormatFileCheckCode30505 ? code
                                                                                            : abi::kFormatCannotRead;
  } catch (...) {
    return abi::kFormatCannotRead;
  }
}

std::int16_t CLumenvaleFormat::FamilyHandler(FormatSelector selector, abi::FormatRecord* record, std::intptr_t* data) {
  EnterHandler(record, data, static_cast<std::int16_t>(selector));
  const auto [family, step] = PositionOf(selector);
  return GuardHandler([&, family = family, step = step] {
    switch (step) {
      case 0:
        return Succeeded(PrepareMemory() && PrepareStep(family));
      case 1:
        CLumenvalePlugin::SetUpHeap();
        return Succeeded(StartStep(family));
      case 2:
        return Succeeded(ContinueStep(family));
      default:
        FinishStep(family);
        return std::int16_t{0};
    }
  });
}

std::int16_t CLumenvaleFormat::OneShotHandler(FormatSelector selector, abi::FormatRecord* record, std::intptr_t* data) {
  EnterHandler(record, data, static_cast<std::int16_t>(selector));
  return GuardHandler([&] {
    if (AnswersHost(selector)) return Succeeded(AnsweringStep(selector));
    SilentStep(selector);
    return std::int16_t{0};
  });
}

std::int16_t CLumenvaleFormat::RangeHandler(abi::FormatRecord* record, std::intptr_t* data, std::int16_t selector) {
  SetCall(record, data, selector);
  SetState(PluginState::InHostCall, false);
  return GuardHandler([&] {
    RangeStep(record, data, selector);
    return std::int16_t{0};
  });
}

std::int16_t CLumenvaleFormat::FinishHandler(bool flag) {
  SetState(PluginState::InHostCall, true);
  return GuardHandler([&] {
    TearDown(flag);
    return std::int16_t{0};
  });
}

bool CLumenvaleFormat::PrepareMemory() {
  const auto maximumSpace = static_cast<std::uint32_t>(FormatMaximumSpace(record_));
  pluginShare_ = 0;
  const MemorySplit split = SplitHostBudget(maximumSpace);
  SetFormatMaximumSpace(record_, static_cast<std::int32_t>(split.pluginShare + split.hostShare));
  pluginShare_ = static_cast<std::int32_t>(split.pluginShare);
  CLumenvalePlugin::SetUpHeap();
  return true;
}

CString CLumenvaleFormat::GetWindowClassName(int kind) const { return WindowClassName("LVFormat", kind); }

std::uint32_t CLumenvaleFormat::GetWindowClassCode(int kind) const { return WindowClassCode('F', 'o', kind); }

void CLumenvaleFormat::PluginStateBegin() {
  HostRegisterPluginState(GetSuite(HostSuiteId::PluginState), GetPluginRef(), kViewInfoKind, kFormatViewInfoDetail,
                          number_, &GetFormatViewInfo);
}

void CLumenvaleFormat::PluginStateEnd() { HostRemovePluginState(GetSuite(HostSuiteId::PluginState), GetPluginRef()); }

}  // namespace Tarvo
