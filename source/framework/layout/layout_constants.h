// The named constants that every layout text is written against (kView_, kBind_, kWin_, kFont_ and the rest),
// defined in the root scope of each build.
#pragma once

namespace Tarvo {

class CBuildContext;

void DefineLayoutConstants(CBuildContext& context);

}  // namespace Tarvo
