#include "host/plugin/plugin_factories.h"

namespace Tarvo {

namespace {

PluginFactories gFactories;

}  // namespace

void InstallPluginFactories(const PluginFactories& factories) noexcept { gFactories = factories; }

const PluginFactories& GetPluginFactories() { return gFactories; }

CLumenvaleFormat* MakeFormatObject(std::int32_t number) {
  return gFactories.makeFormat != nullptr ? gFactories.makeFormat(number) : nullptr;
}

CLumenvaleFilter* MakeFilterObject(std::int32_t number) {
  return gFactories.makeFilter != nullptr ? gFactories.makeFilter(number) : nullptr;
}

CLumenvaleExport* MakeExportObject(std::int32_t number) {
  return gFactories.makeExport != nullptr ? gFactories.makeExport(number) : nullptr;
}

}  // namespace Tarvo
