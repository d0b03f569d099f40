// The factories by plug-in number: formats 0-6, filters 7-29, the export 30. Each answers the new object, or null for a
// number without one.
#pragma once

#include <cstdint>
#include <memory>

namespace Tarvo {

class CLumenvaleFormat;
class CLumenvaleFilter;
class CLumenvaleExport;

std::unique_ptr<CLumenvaleFormat> MakeFormatPlugin(std::int32_t number);
std::unique_ptr<CLumenvaleFilter> MakeFilterPlugin(std::int32_t number);
std::unique_ptr<CLumenvaleExport> MakeExportPlugin(std::int32_t number);

}  // namespace Tarvo
