// Owns the plug-in object of the running filter or export run, from the first selector that makes it to the end of
// the run. Ending the run is the owner's reset; nothing else deletes the object.
//
// removeAllocator is the kind's way of ending the framework services (see EndPluginCall).
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "abi/about_record.h"
#include "abi/callbacks.h"
#include "host/dispatch/framework_bracket.h"
#include "host/plugin/handler_guard.h"

namespace Tarvo {

template <class Plugin>
class RunOwner {
 public:
  using Factory = std::unique_ptr<Plugin> (*)(std::int32_t number);

  explicit RunOwner(bool removeAllocator) : removeAllocator_(removeAllocator) {}

  Plugin* Get() const { return plugin_.get(); }

  // The running object, or one made for the number that reads the host's interface properties; null when the
  // number has no plug-in of the kind.
  Plugin* FindOrMake(Factory make, std::int32_t number, const abi::PropertyProcs* properties) {
    if (plugin_) return plugin_.get();
    EnterPluginCall();
    plugin_ = make(number);
    if (plugin_) plugin_->GetHostUIProperties(properties);
    return plugin_.get();
  }

  // Deletes the running object and ends the call's framework services.
  void EndRun() {
    plugin_.reset();
    EndPluginCall(removeAllocator_);
  }

  // The continue selector: the running object's handler; 0 when no run is open.
  template <class Record>
  std::int16_t Continue(Record* record, std::intptr_t* data) {
    return plugin_ ? plugin_->ContinueHandler(record, data) : 0;
  }

  // The finish selector: the running object's handler, and the run's end whatever it answers.
  template <class Record>
  std::int16_t Finish(Record* record, std::intptr_t* data) {
    const std::int16_t answer = plugin_ ? plugin_->FinishHandler(record, data) : 0;
    EndRun();
    return answer;
  }

  // A selector's dispatch behind the entry point. Only a constructor or the framework bracket can throw out of it
  // (the handlers catch their own failures): the run then ends and the answer is kHandlerFailed.
  template <class Dispatch>
  std::int16_t Guarded(Dispatch dispatch) {
    try {
      return dispatch();
    } catch (...) {
      try {
        EndRun();
      } catch (...) {
      }
      return kHandlerFailed;
    }
  }

  // The about selector: an object of its own, made for the call and gone before the framework ends.
  std::int16_t RunAbout(Factory make, std::int32_t number, const abi::AboutRecord* record, std::intptr_t* data) {
    EnterPluginCall();
    std::unique_ptr<Plugin> plugin = make(number);
    const std::int16_t answer = plugin ? plugin->AboutHandler(record, data) : kHandlerFailed;
    plugin.reset();
    EndPluginCall(removeAllocator_);
    return answer;
  }

 private:
  std::unique_ptr<Plugin> plugin_;
  bool removeAllocator_;
};

}  // namespace Tarvo
