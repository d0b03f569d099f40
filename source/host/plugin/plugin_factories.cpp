#include "host/plugin/plugin_factories.h"

#include "host/plugin/lumenvale_export.h"
#include "host/plugin/lumenvale_filter.h"
#include "host/plugin/lumenvale_format.h"

namespace Tarvo {

namespace {

PluginFactories gFactories;

}  // namespace

void InstallPluginFactories(const PluginFactories& factories) noexcept { gFactories = factories; }

const PluginFactories& GetPluginFactories() { return gFactories; }

std::unique_ptr<CLumenvaleFormat> MakeFormatObject(std::int32_t number) {
  return gFactories.makeFormat != nullptr ? gFactories.makeFormat(number) : nullptr;
}

std::unique_ptr<CLumenvaleFilter> MakeFilterObject(std::int32_t number) {
  return gFactories.makeFilter != nullptr ? gFactories.makeFilter(number) : nullptr;
}

std::unique_ptr<CLumenvaleExport> MakeExportObject(std::int32_t number) {
  return gFactories.makeExport != nullptr ? gFactories.makeExport(number) : nullptr;
}

}  // namespace Tarvo
