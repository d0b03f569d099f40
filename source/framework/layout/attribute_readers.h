// The typed readers through which builders and view constructors read the attributes of the view being built:
// each looks the name up in the generator's current view scope (the view's parameters, the variables of the
// enclosing blocks and the solved layout values). Outside a build every reader finds nothing; a name that is not
// defined is never an error.
#pragma once

#include <cstdint>

#include "framework/core/text/string.h"

namespace Tarvo {

class CBuildContext;
class CObjID;

bool FindBoolAttribute(const CBuildContext& context, const char* name, bool& out);
bool FindIntAttribute(const CBuildContext& context, const char* name, std::int32_t& out);
bool FindUnsignedAttribute(const CBuildContext& context, const char* name, std::uint32_t& out);
// A non-empty text is read as a decimal number (a leading numeric prefix counts, no number gives 0); otherwise
// the integer, the unset pattern giving 0.
bool FindDoubleAttribute(const CBuildContext& context, const char* name, double& out);
// A variable defined as an integer has the empty text: an empty string and true.
bool FindStringAttribute(const CBuildContext& context, const char* name, CString& out);

bool ReadBoolAttribute(const CBuildContext& context, const char* name, bool defaultValue);
std::int32_t ReadIntAttribute(const CBuildContext& context, const char* name, std::int32_t defaultValue);
std::uint32_t ReadFlagsAttribute(const CBuildContext& context, const char* name, std::uint32_t defaultValue);
double ReadDoubleAttribute(const CBuildContext& context, const char* name, double defaultValue);
void ReadNumberAttribute(const CBuildContext& context, const char* name, double& inOut);
// A non-empty text is interned as an identifier; otherwise the integer, the unset pattern giving 0.
std::uint32_t ReadObjIDAttribute(const CBuildContext& context, const char* name, std::uint32_t defaultValue);
CString GetStringAttribute(const CBuildContext& context, const char* name);
CString ReadStringAttribute(const CBuildContext& context, const char* name, const CString& defaultValue);

// Define an integer constant in the build's root scope, visible to every expression of the text; nothing outside
// a build. Builders call them from DefineConstants.
void DefineLayoutEnum(CBuildContext& context, const char* name, std::int32_t value);
void DefineLayoutFlag(CBuildContext& context, const char* name, std::int32_t value);

}  // namespace Tarvo
