// The factories by plug-in number: formats 0-6, filters 7-29, the export 30. The caller owns the new object.
#pragma once

#include <cstdint>

namespace Tarvo {

class CLumenvaleFormat;
class CLumenvaleFilter;
class CLumenvaleExport;

CLumenvaleFormat* MakeFormatPlugin(std::int32_t number);
CLumenvaleFilter* MakeFilterPlugin(std::int32_t number);
CLumenvaleExport* MakeExportPlugin(std::int32_t number);

}  // namespace Tarvo
