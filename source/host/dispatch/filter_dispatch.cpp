/*
 * Carries a filter run across separate host calls on one filter object held by a RunOwner.
 * Parameters, Prepare and Start can each open the run, so they share RunStartingSelector, which
 * finds or makes the object and ends the run on a non-zero answer. Continue and Finish go to the
 * owner, and About is handled apart from the run.
 */
#include "host/dispatch/filter_dispatch.h"

#include <memory>

#include "abi/filter_record.h"
#include "abi/results.h"
#include "host/dispatch/framework_bracket.h"
#include "host/dispatch/run_owner.h"
#include "host/plugin/handler_guard.h"
#include "host/plugin/lumenvale_filter.h"
#include "host/plugin/plugin_factories.h"

namespace Tarvo {

namespace {

using FilterSelector = abi::FilterSelector;

RunOwner<CLumenvaleFilter>& CurrentRun() {
  static RunOwner<CLumenvaleFilter> owner(true);
  return owner;
}

void EndRun() { CurrentRun().EndRun(); }

CLumenvaleFilter* FindOrCreate(abi::FilterRecord* record, std::int32_t number) {
  return CurrentRun().FindOrMake(&MakeFilterObject, number, record != nullptr ? FilterPropertyProcs(*record) : nullptr);
}

std::int16_t RunStartingSelector(FilterSelector selector, abi::FilterRecord* record, std::intptr_t* data,
                                 std::int32_t number) {
  CLumenvaleFilter* filter = FindOrCreate(record, number);
  if (filter == nullptr) {
    // No handler is called on this path, so the plug-in call is ended here. The flag is the same
    // true that CurrentRun gives its owner; the export entry uses false in both places.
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
    // Only Start arrives here, as Dispatch passes on just the three starting selectors.
    default:
      answer = filter->StartHandler(record, data);
      break;
  }
  if (answer != 0) EndRun();
  return answer;
}

std::int16_t Dispatch(std::int16_t selector, void* block, std::intptr_t* data, std::int32_t number) {
  // The cast reads nothing, so it does no harm for About, where the block is an AboutRecord; that
  // case must use block and not record.
  auto* record = static_cast<abi::FilterRecord*>(block);
  switch (static_cast<FilterSelector>(selector)) {
    case FilterSelector::About:
      return CurrentRun().RunAbout(&MakeFilterObject, number, static_cast<const abi::AboutRecord*>(block), data);
    case FilterSelector::Parameters:
    case FilterSelector::Prepare:
    case FilterSelector::Start:
      return RunStartingSelector(static_cast<FilterSelector>(selector), record, data, number);
    case FilterSelector::Continue:
      return CurrentRun().Continue(record, data);
    case FilterSelector::Finish:
      return CurrentRun().Finish(record, data);
  }
  return 0;
}

}  // namespace

void FilterEntryDispatch(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result,
                         std::int32_t number) {
  const std::int16_t answer = CurrentRun().Guarded([&] { return Dispatch(selector, record, data, number); });
  // The result pointer may be null; the answer is then dropped.
  if (result != nullptr) *result = answer;
}

}  // namespace Tarvo
