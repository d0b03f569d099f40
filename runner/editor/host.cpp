/*
 * Implements the host's bookkeeping around plug-in calls: counting services and abort queries,
 * wording result codes, handing out plug-in tokens and calling entries directly. The callback
 * tables ask ServiceFails and AbortQuery for their answers, and both advance counters that Count
 * returns together with the live balances. About builds on CallSelector, which sets up the call
 * context that the callbacks depend on.
 */
#include "editor/host.h"

#include "abi/about_record.h"
#include "abi/results.h"
#include "editor/call_context.h"
#include "editor/channel_ports.h"
#include "editor/descriptor_procs.h"
#include "editor/plugin_table.h"
#include "editor/suites.h"

namespace standin {

Host::Host(const std::filesystem::path& modulePath) : module_(modulePath) {}

Host::~Host() = default;

bool Host::ServiceFails(const char* call) {
  const int64_t number = ++counters_.serviceCalls;
  // Just one call fails, the one whose number matches; with the switch at 3, calls 1, 2 and 4
  // succeed. Zero or less turns this off.
  if (switches.failServiceCall <= 0 || number != switches.failServiceCall) return false;
  counters_.failedCall = call;
  return true;
}

bool Host::AbortQuery(const std::atomic<bool>* interrupt) {
  // The query is counted before the interrupt is looked at, so interrupted queries count too.
  // Unlike a failing service, the switch keeps answering true from its query onwards.
  const int64_t query = ++counters_.abortQueries;
  if (interrupt && interrupt->load()) return true;
  return switches.abortAtQuery > 0 && query >= switches.abortAtQuery;
}

Counters& Host::Count() {
  counters_.handles = handles_.Live();
  counters_.buffers = buffers_.Live();
  counters_.ports = LivePorts();
  return counters_;
}

void Host::ResetCounts() {
  // The suites count outlives the reset. Live handles and buffers are not released, and the next
  // Count reads their balances from the stores again.
  const auto suites = counters_.suites;
  counters_ = {};
  counters_.suites = suites;
}

int16_t CallEntry(EntryProc entry, int16_t selector, void* block, intptr_t* slot, RunResult& run) {
  int16_t result = 0;
  entry(selector, block, slot, &result);
  // Later failures, for example from a finishing selector, still reach the caller but do not
  // replace the first one in the run.
  if (result != 0 && run.result == 0) {
    run.result = result;
    run.selector = selector;
  }
  return result;
}

std::string DescribeResult(int16_t result) {
  switch (result) {
    case 0:
      return "no error";
    case -19:
      return "the file could not be read";
    case -20:
      return "the file could not be written";
    case -23:
      return "the file could not be opened";
    case -34:
      return "the disk is full";
    case -36:
      return "an input or output error occurred";
    case -39:
      return "the file ends too early";
    case -43:
      return "a file was not found";
    case -45:
      return "the file is locked";
    case -46:
      return "the volume is locked";
    case -50:
      return "a parameter is not valid";
    case -108:
      return "there is not enough memory";
    case -109:
      return "a handle is not valid";
    case -111:
      return "a freed memory block was used";
    case -128:
      return "the user cancelled";
    case -30100:
      return "the plug-in was called in a way it does not know";
    case -30101:
      return "the plug-in does not work in this colour mode";
    case -30200:
      return "the export was called in a way it does not know";
    case -30500:
      return "the format cannot take this document or these options";
    case -30501:
      return "the file is damaged or not of this format";
    case -30504:
    case -30505:
      return "the file is not of this format";
    case -30900:
      return "the editor lacks a service that the plug-in needs";
    default:
      // Positive codes have no wording of their own; only unknown negative ones show their number.
      if (result > 0) return "the plug-in stopped";
      return "the plug-in failed with code " + std::to_string(result);
  }
}

abi::PluginRef Host::PluginReference(const std::string& name) {
  // emplace leaves an existing entry alone, and map nodes do not move, so a name keeps its token
  // as others are added.
  auto [it, added] = references_.emplace(name, name);
  return reinterpret_cast<abi::PluginRef>(&it->second);
}

std::string Host::PluginName(abi::PluginRef reference) const {
  // Tokens are compared as addresses and not read through, so an unknown one simply gives an empty
  // name.
  for (const auto& [name, token] : references_)
    if (reinterpret_cast<const void*>(&token) == reinterpret_cast<const void*>(reference)) {
      const PluginSpec* plugin = FindPlugin(name);
      return plugin ? plugin->title : name;
    }
  return {};
}

int16_t Host::About(const std::string& name) {
  abi::AboutRecord record{nullptr, BasicSuiteTable(), PluginReference(name)};
  return CallSelector(name, 0, &record);
}

int16_t Host::CallSelector(const std::string& name, int16_t selector, void* block) {
  EntryProc entry = module_.Entry(name);
  if (!entry) throw ModuleError("the module has no entry Entry" + name);
  CallContext context;
  context.host = this;
  // The callbacks find the host through CurrentCall(), so the scope has to last until the entry
  // returns.
  CallScope scope(context);
  int16_t result = 0;
  entry(selector, block, module_.Slot(name), &result);
  return result;
}

}  // namespace standin
