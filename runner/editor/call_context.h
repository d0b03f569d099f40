#pragma once
// What the editor's callbacks need to know about the call in progress. The module calls back without a context
// argument, so the editor keeps one current call; it is set for the length of each selector.

#include <atomic>
#include <cstdint>
#include <functional>

#include "editor/document.h"

namespace standin {

class Host;
class AdvanceState;
class FormatTransfer;
class ChannelPortSet;

struct CallContext {
  Host* host = nullptr;
  AdvanceState* advance = nullptr;     // a filter run
  FormatTransfer* format = nullptr;    // a format run
  const Document* document = nullptr;  // the document of the call (properties, paths)
  ChannelPortSet* ports = nullptr;     // the document information's ports
  std::function<void(int32_t, int32_t)> progress;
  const std::atomic<bool>* interrupt = nullptr;
};

CallContext& CurrentCall();

// Sets the current call for a scope and restores the previous one.
class CallScope {
 public:
  explicit CallScope(const CallContext& context);
  ~CallScope();
  CallScope(const CallScope&) = delete;
  CallScope& operator=(const CallScope&) = delete;

 private:
  CallContext saved_;
};

}  // namespace standin
