/*
 * Routes the selectors of the export entry to one export object, which a RunOwner keeps between
 * the host's calls. Prepare and Start find or make the object and call its handler, Continue and
 * Finish go to the owner, and About takes a path of its own. Everything runs inside the owner's
 * Guarded, whose answer becomes the host's result.
 */
#include "host/dispatch/export_dispatch.h"

#include <memory>

#include "host/dispatch/framework_bracket.h"
#include "host/dispatch/run_owner.h"
#include "host/plugin/handler_guard.h"
#include "host/plugin/lumenvale_export.h"
#include "host/plugin/plugin_factories.h"

namespace Tarvo {

namespace {

RunOwner<CLumenvaleExport>& CurrentRun() {
  static RunOwner<CLumenvaleExport> owner(false);
  return owner;
}

void EndRun() { CurrentRun().EndRun(); }

CLumenvaleExport* FindOrCreate(abi::ExportRecord* record, std::int32_t number) {
  return CurrentRun().FindOrMake(&MakeExportObject, number, record != nullptr ? ExportPropertyProcs(*record) : nullptr);
}

std::int16_t Dispatch(std::int16_t selector, abi::ExportRecord* record, std::intptr_t* data, std::int32_t number) {
  switch (static_cast<ExportSelector>(selector)) {
    case ExportSelector::About:
      // For this selector the host's block is an AboutRecord, hence the cast back from
      // ExportRecord.
      return CurrentRun().RunAbout(&MakeExportObject, number, reinterpret_cast<const abi::AboutRecord*>(record), data);
    case ExportSelector::Prepare:
    case ExportSelector::Start: {
      // Start looks the object up in the same way as Prepare, so it does not rely on an earlier
      // Prepare having made it.
      CLumenvaleExport* exporter = FindOrCreate(record, number);
      if (exporter == nullptr) {
        EndPluginCall(false);
        return kHandlerFailed;
      }
      const std::int16_t answer = static_cast<ExportSelector>(selector) == ExportSelector::Prepare
                                      ? exporter->PrepareHandler(record, data)
                                      : exporter->StartHandler(record, data);
      // A non-zero answer ends the run at once, so that no later selector goes on with a run that
      // failed to start.
      if (answer != 0) EndRun();
      return answer;
    }
    case ExportSelector::Continue:
      return CurrentRun().Continue(record, data);
    case ExportSelector::Finish:
      return CurrentRun().Finish(record, data);
  }
  // A selector outside the five cases does nothing and answers 0.
  return 0;
}

}  // namespace

void ExportEntryDispatch(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result,
                         std::int32_t number) {
  const std::int16_t answer =
      CurrentRun().Guarded([&] { return Dispatch(selector, static_cast<abi::ExportRecord*>(record), data, number); });
  if (result != nullptr) *result = answer;
}

}  // namespace Tarvo
