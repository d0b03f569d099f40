// The plug-in class of a format whose selector code may run an options dialog, written once: for the length of each
// call it keeps the call's working state in reach of the dialog runner, and itself as the current format, through
// which the runner reaches the base's RunOptionsDialog.
#pragma once

#include <cstdint>

#include "abi/format_record.h"
#include "formats/common/format_dialog.h"
#include "formats/common/format_host.h"
#include "host/bases/p_format.h"

namespace Project {

template <class Format, class State>
class OptionsFormat : public PFormat {
 public:
  using SelectorCode = void (*)(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* data,
                                std::int16_t* result, const FormatDialog& dialog);
  using DialogRunner = bool (*)(State& state);

  // The format of the call under way, or null between calls.
  static Format* Current() { return current_; }

 protected:
  // Runs the selector code, whose options dialog goes to runDialog with the call's working state.
  void RunSelectorCode(SelectorCode code, DialogRunner runDialog, std::int16_t selector, abi::FormatRecord* record,
                       std::intptr_t* data, std::int16_t* result) {
    state_ = record != nullptr ? WorkingRecord<State>(*record, data) : nullptr;
    runDialog_ = runDialog;
    current_ = static_cast<Format*>(this);
    code(selector, record, data, result, FormatDialog{&RunDialogOf, this});
    current_ = nullptr;
    state_ = nullptr;
  }

 private:
  // Outside a call there is no working state, and the dialog counts as cancelled.
  static bool RunDialogOf(void* owner) {
    auto* format = static_cast<OptionsFormat*>(owner);
    return format->state_ != nullptr && format->runDialog_(*format->state_);
  }

  State* state_ = nullptr;
  DialogRunner runDialog_ = nullptr;
  static inline Format* current_ = nullptr;
};

// Holds a value in a slot until it goes, then empties the slot: what a dialog runner keeps for its dialog.
template <class T>
class KeptWhileRunning {
 public:
  KeptWhileRunning(T& slot, T value) : slot_(slot) { slot_ = value; }
  ~KeptWhileRunning() { slot_ = {}; }
  KeptWhileRunning(const KeptWhileRunning&) = delete;
  KeptWhileRunning& operator=(const KeptWhileRunning&) = delete;

 private:
  T& slot_;
};

}  // namespace Project
