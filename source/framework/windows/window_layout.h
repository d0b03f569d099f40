// Building a layout into a given window: the bodies of the window's four layout-loading operations. While the text
// is read the context names the window as its target; the context is cleared again whatever happens. When the
// text's top-level view is the window, its saved state is applied and its view tree initialised; any other view
// that comes back is deleted.
#pragma once

#include <cstdint>

namespace Tarvo {

class CBlock;
class CBuildContext;
class CString;
class CWindow;

void BuildWindowFromLayoutText(CBuildContext& context, const char* text, CWindow& window);
void BuildWindowFromLayoutBlock(CBuildContext& context, const CBlock& block, CWindow& window);
void BuildWindowFromLayoutResourceId(CBuildContext& context, std::int16_t id, CWindow& window);
void BuildWindowFromLayoutResourceName(CBuildContext& context, const CString& name, CWindow& window);

}  // namespace Tarvo
