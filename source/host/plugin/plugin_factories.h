// The three factories by plug-in number, installed by the module.
//
// The dispatchers live below the module that knows the plug-in classes, so the module hands them its factories at
// load time. A number that a factory does not know yields null.
#pragma once

#include <cstdint>
#include <memory>

namespace Tarvo {

class CLumenvaleFilter;
class CLumenvaleFormat;
class CLumenvaleExport;

struct PluginFactories {
  std::unique_ptr<CLumenvaleFormat> (*makeFormat)(std::int32_t number) = nullptr;
  std::unique_ptr<CLumenvaleFilter> (*makeFilter)(std::int32_t number) = nullptr;
  std::unique_ptr<CLumenvaleExport> (*makeExport)(std::int32_t number) = nullptr;
};

void InstallPluginFactories(const PluginFactories& factories) noexcept;
const PluginFactories& GetPluginFactories();

// Each answers null when no factory is installed or the number is unknown; constructor failures propagate.
std::unique_ptr<CLumenvaleFormat> MakeFormatObject(std::int32_t number);
std::unique_ptr<CLumenvaleFilter> MakeFilterObject(std::int32_t number);
std::unique_ptr<CLumenvaleExport> MakeExportObject(std::int32_t number);

}  // namespace Tarvo
