#include "host/dispatch/export_dispatch.h"

#include <memory>

#include "host/dispatch/framework_bracket.h"
#include "host/plugin/handler_guard.h"
#include "host/plugin/lumenvale_export.h"
#include "host/plugin/plugin_factories.h"

namespace Tarvo {

namespace {

void EndRun(CLumenvaleExport* exporter) {
  delete exporter;
  EndPluginCall(false);
}

std::int16_t RunAbout(const abi::AboutRecord* record, std::intptr_t* data, std::int32_t number) {
  EnterPluginCall();
  std::unique_ptr<CLumenvaleExport> exporter(MakeExportObject(number));
  const std::int16_t answer = exporter ? exporter->AboutHandler(record, data) : kHandlerFailed;
  exporter.reset();
  EndPluginCall(false);
  return answer;
}

CLumenvaleExport* FindOrCreate(abi::ExportRecord* record, std::int32_t number) {
  if (CLumenvaleExport* current = GetCurrentExportObject()) return current;
  EnterPluginCall();
  CLumenvaleExport* exporter = MakeExportObject(number);
  if (exporter != nullptr && record != nullptr) exporter->GetHostUIProperties(ExportPropertyProcs(*record));
  return exporter;
}

std::int16_t Dispatch(std::int16_t selector, abi::ExportRecord* record, std::intptr_t* data, std::int32_t number) {
  switch (static_cast<ExportSelector>(selector)) {
    case ExportSelector::About:
      return RunAbout(reinterpret_cast<const abi::AboutRecord*>(record), data, number);
    case ExportSelector::Prepare:
    case ExportSelector::Start: {
      CLumenvaleExport* exporter = FindOrCreate(record, number);
      if (exporter == nullptr) {
        EndPluginCall(false);
        return kHandlerFailed;
      }
      const std::int16_t answer = static_cast<ExportSelector>(selector) == ExportSelector::Prepare
                                      ? exporter->PrepareHandler(record, data)
                                      : exporter->StartHandler(record, data);
      if (answer != 0) EndRun(exporter);
      return answer;
    }
    case ExportSelector::Continue: {
      CLumenvaleExport* exporter = GetCurrentExportObject();
      return exporter != nullptr ? exporter->ContinueHandler(record, data) : 0;
    }
    case ExportSelector::Finish: {
      CLumenvaleExport* exporter = GetCurrentExportObject();
      const std::int16_t answer = exporter != nullptr ? exporter->FinishHandler(record, data) : 0;
      EndRun(exporter);
      return answer;
    }
  }
  return 0;
}

}  // namespace

void ExportEntryDispatch(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result,
                         std::int32_t number) {
  std::int16_t answer = kHandlerFailed;
  try {
    answer = Dispatch(selector, static_cast<abi::ExportRecord*>(record), data, number);
  } catch (...) {
    try {
      EndRun(GetCurrentExportObject());
    } catch (...) {
    }
    answer = kHandlerFailed;
  }
  if (result != nullptr) *result = answer;
}

}  // namespace Tarvo
