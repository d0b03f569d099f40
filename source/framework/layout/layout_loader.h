// Building a layout text with a fresh generator and root scope, from a text or from an 'ORAf' resource of the
// framework's resource file found by id or by name ("Twirl.ora"). A missing resource is no error: the build
// gives null. Building into a window (the context's target window, its owner and the window state afterwards)
// is the windows layer's: it sets the context's window fields, calls these and clears them again.
#pragma once

#include <cstdint>

#include "framework/core/resources/resource_file.h"

namespace Tarvo {

class CBlock;
class CBuildContext;
class CString;
class CView;

inline constexpr ResType kLayoutResourceType = 0x4F524166;  // 'ORAf'

CView* BuildFromLayoutText(CBuildContext& context, const char* text);
// The block need not end in a NUL: the text is copied into a terminated one.
CView* BuildFromLayoutBlock(CBuildContext& context, const CBlock& block);
CView* BuildFromLayoutResourceId(CBuildContext& context, std::int16_t id);
CView* BuildFromLayoutResourceName(CBuildContext& context, const CString& name);

}  // namespace Tarvo
