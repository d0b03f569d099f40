#include "host/dispatch/filter_dispatch.h"

#include <memory>

#include "abi/filter_record.h"
#include "abi/results.h"
#include "host/dispatch/framework_bracket.h"
#include "host/plugin/handler_guard.h"
#include "host/plugin/lumenvale_filter.h"
#include "host/plugin/plugin_factories.h"

namespace Tarvo {

namespace {

using FilterSelector = abi::FilterSelector;

// Deletes the current filter and ends the call's framework services.
void EndRun(CLumenvaleFilter* filter) {
  delete filter;
  EndPluginCall(true);
}

std::int16_t RunAbout(const abi::AboutRecord* record, std::intptr_t* data, std::int32_t number) {
  EnterPluginCall();
  std::unique_ptr<CLumenvaleFilter> filter(MakeFilterObject(number));
  const std::int16_t answer = filter ? filter->AboutHandler(record, data) : kHandlerFailed;
  filter.reset();
  EndPluginCall(true);
  return answer;
}

CLumenvaleFilter* FindOrCreate(abi::FilterRecord* record, std::int32_t number) {
  if (CLumenvaleFilter* current = GetCurrentFilter()) return current;
  EnterPluginCall();
  CLumenvaleFilter* filter = MakeFilterObject(number);
  if (filter == nullptr) return nullptr;
  filter->GetHostUIProperties(record != nullptr ? FilterPropertyProcs(*record) : nullptr);
  return filter;
}

std::int16_t RunStartingSelector(FilterSelector selector, abi::FilterRecord* record, std::intptr_t* data,
                                 std::int32_t number) {
  CLumenvaleFilter* filter = FindOrCreate(record, number);
  if (filter == nullptr) {
    EndPluginCall(true);
    return kHandlerFailed;
  }
  std::int16_t answer = 0;
  switch (selector) {
    case FilterSelector::Parameters:
      answer = filter->ParametersHandler(record, data);
      break;
    case FilterSelector::Prepare:
      answer = filter->PrepareHandler(record, data);
      break;
    default:
      answer = filter->StartHandler(record, data);
      break;
  }
  if (answer != 0) EndRun(filter);
  return answer;
}

std::int16_t Dispatch(std::int16_t selector, void* block, std::intptr_t* data, std::int32_t number) {
  auto* record = static_cast<abi::FilterRecord*>(block);
  switch (static_cast<FilterSelector>(selector)) {
    case FilterSelector::About:
      return RunAbout(static_cast<const abi::AboutRecord*>(block), data, number);
    case FilterSelector::Parameters:
    case FilterSelector::Prepare:
    case FilterSelector::Start:
      return RunStartingSelector(static_cast<FilterSelector>(selector), record, data, number);
    case FilterSelector::Continue: {
      CLumenvaleFilter* filter = GetCurrentFilter();
      return filter != nullptr ? filter->ContinueHandler(record, data) : 0;
    }
    case FilterSelector::Finish: {
      CLumenvaleFilter* filter = GetCurrentFilter();
      const std::int16_t answer = filter != nullptr ? filter->FinishHandler(record, data) : 0;
      EndRun(filter);
      return answer;
    }
  }
  return 0;
}

}  // namespace

void FilterEntryDispatch(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result,
                         std::int32_t number) {
  std::int16_t answer = kHandlerFailed;
  try {
    answer = Dispatch(selector, record, data, number);
  } catch (...) {
    // Only a constructor or the framework bracket can get here; the handlers catch their own failures.
    try {
      EndRun(GetCurrentFilter());
    } catch (...) {
    }
    answer = kHandlerFailed;
  }
  if (result != nullptr) *result = answer;
}

}  // namespace Tarvo
