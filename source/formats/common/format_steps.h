// The selector dispatch of a format that reads, offers options, estimates and writes: the steps every such format
// takes alike (the prepares, the selectors it has nothing to do for, the refusal of an unknown one) are written
// here once, and a format names only its own steps. A step left null does nothing.
#pragma once

#include <cstdint>

#include "abi/format_record.h"
#include "abi/results.h"
#include "formats/common/format_host.h"

namespace Project {

template <class State>
struct FormatSteps {
  using Step = void (*)(State& state);

  // Before a read or write prepare takes the host's file descriptor: what an earlier transfer left is let go.
  Step beforePrepare = nullptr;
  // The read and options prepares also clear the record's data pointer (a write or estimate prepare always does).
  bool prepareClearsData = false;

  Step readStart = nullptr;
  Step readContinue = nullptr;
  Step readFinish = nullptr;
  Step optionsStart = nullptr;
  Step optionsFinish = nullptr;
  Step estimateStart = nullptr;
  Step estimateContinue = nullptr;
  Step estimateFinish = nullptr;
  Step writeStart = nullptr;
  Step writeContinue = nullptr;
  Step writeFinish = nullptr;
};

template <class State>
void RunFormatStep(State& state, std::int16_t selector, const FormatSteps<State>& steps) {
  abi::FormatRecord& record = *state.record;
  using Selector = abi::FormatSelector;
  const auto run = [&state](typename FormatSteps<State>::Step step) {
    if (step != nullptr) step(state);
  };
  const auto selected = static_cast<Selector>(selector);
  switch (selected) {
    case Selector::About:
    case Selector::OptionsContinue:
    case Selector::Selector19:
      break;
    case Selector::ReadPrepare:
    case Selector::WritePrepare:
      record.maxSpace = 0;
      run(steps.beforePrepare);
      if (selected == Selector::WritePrepare || steps.prepareClearsData) record.data = nullptr;
      state.result = TakeFileDescriptor(record);
      break;
    case Selector::OptionsPrepare:
      record.maxSpace = 0;
      if (steps.prepareClearsData) record.data = nullptr;
      break;
    case Selector::EstimatePrepare:
      record.maxSpace = 0;
      record.data = nullptr;
      break;
    case Selector::ReadStart:
      run(steps.readStart);
      break;
    case Selector::ReadContinue:
      run(steps.readContinue);
      break;
    case Selector::ReadFinish:
      run(steps.readFinish);
      break;
    case Selector::OptionsStart:
      run(steps.optionsStart);
      break;
    case Selector::OptionsFinish:
      run(steps.optionsFinish);
      break;
    case Selector::EstimateStart:
      run(steps.estimateStart);
      break;
    case Selector::EstimateContinue:
      run(steps.estimateContinue);
      break;
    case Selector::EstimateFinish:
      run(steps.estimateFinish);
      break;
    case Selector::WriteStart:
      run(steps.writeStart);
      break;
    case Selector::WriteContinue:
      run(steps.writeContinue);
      break;
    case Selector::WriteFinish:
      run(steps.writeFinish);
      break;
    default:
      state.result = kNotSupported;
      break;
  }
}

}  // namespace Project
