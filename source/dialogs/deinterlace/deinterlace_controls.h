// The De-Interlace dialog's two radio groups and the value each radio stands for.
#pragma once

#include <optional>

#include "filters/deinterlace/deinterlace.h"
#include "framework/core/registry/identifiers.h"

namespace Project {

class PDialog;

struct DeinterlaceIds {
  Tarvo::CObjID interlaceGroup{"Project/Deinterlace/InterlaceGroup"};
  Tarvo::CObjID oddFields{"Project/Deinterlace/OddFields"};
  Tarvo::CObjID evenFields{"Project/Deinterlace/EvenFields"};
  Tarvo::CObjID fieldGroup{"Project/Deinterlace/FieldGroup"};
  Tarvo::CObjID duplication{"Project/Deinterlace/Duplication"};
  Tarvo::CObjID interpolation{"Project/Deinterlace/Interpolation"};
};

// Interned when the module loads.
const DeinterlaceIds& DeinterlaceControlIds();

// The parameters with the radio's value stored in its field; none for an identifier that is not a radio's.
std::optional<DeinterlaceParams> DeinterlaceWithRadio(DeinterlaceParams params, Tarvo::CObjID radio);
// Turns on the radio of each value; a value without a radio leaves its group as it is.
void ShowDeinterlaceParams(PDialog& dialog, const DeinterlaceParams& params);

}  // namespace Project
