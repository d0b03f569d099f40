// The three factories by plug-in number, one line for each plug-in class, and their installation in the
// dispatchers at load time. A number without a line yields null; the dispatchers refuse it cleanly.
#include <cstdint>

#include "module/factories.h"

#include "host/plugin/plugin_factories.h"

namespace Tarvo {

Tarvo::CLumenvaleFormat* MakeFormatPlugin(std::int32_t number) {
  switch (number) {
    default:
      return nullptr;
  }
}

Tarvo::CLumenvaleFilter* MakeFilterPlugin(std::int32_t number) {
  switch (number) {
    default:
      return nullptr;
  }
}

Tarvo::CLumenvaleExport* MakeExportPlugin(std::int32_t number) {
  switch (number) {
    default:
      return nullptr;
  }
}

}  // namespace Tarvo

namespace {

[[maybe_unused]] const bool gFactoriesInstalled = [] {
  Tarvo::InstallPluginFactories({&Tarvo::MakeFormatPlugin, &Tarvo::MakeFilterPlugin, &Tarvo::MakeExportPlugin});
  return true;
}();

}  // namespace
