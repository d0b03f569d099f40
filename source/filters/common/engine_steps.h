// The selector switch of an engine main that is not built on the tile driver: each selector runs its step, about
// runs nothing (a filter's about box opens from its window's menu), and any other number answers
// kResultBadSelector.
#pragma once

#include <cstdint>

#include "filters/common/engine_result.h"

namespace Project {

template <class Parameters, class Prepare, class Start, class Continue, class Finish>
struct EngineSteps {
  Parameters parameters;
  Prepare prepare;
  Start start;
  Continue proceed;
  Finish finish;
};

template <class... Steps>
EngineSteps(Steps...) -> EngineSteps<Steps...>;

template <class Steps>
void RunEngineStep(std::int16_t selector, std::int16_t& result, const Steps& steps) {
  switch (static_cast<Selector>(selector)) {
    case Selector::About:
      return;
    case Selector::Parameters:
      return steps.parameters();
    case Selector::Prepare:
      return steps.prepare();
    case Selector::Start:
      return steps.start();
    case Selector::Continue:
      return steps.proceed();
    case Selector::Finish:
      return steps.finish();
  }
  result = kResultBadSelector;
}

}  // namespace Project
