/*
 * Defines the constructor and destructor where COraGenerator is included, since destroying the
 * unique_ptr member needs the complete type.
 */
#include "framework/layout/build_context.h"

#include "framework/layout/ora_generator.h"

namespace Tarvo {

CBuildContext::CBuildContext() = default;

CBuildContext::~CBuildContext() = default;

}  // namespace Tarvo
