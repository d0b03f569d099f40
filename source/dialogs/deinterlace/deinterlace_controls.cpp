#include "dialogs/deinterlace/deinterlace_controls.h"

#include "dialogs/base/p_dialog.h"
#include "framework/controls/group_pane.h"

namespace Project {

namespace {

[[maybe_unused]] const bool kInterned = [] {
  DeinterlaceControlIds();
  return true;
}();

void Select(PDialog& dialog, Tarvo::CObjID group, Tarvo::CObjID radio) {
  if (auto* pane = dynamic_cast<Tarvo::CGroupPane*>(dialog.FindSubView(group, true))) pane->SetSelectedID(radio);
}

template <class Value>
Tarvo::CObjID RadioOf(std::int32_t value, Value first, Tarvo::CObjID firstRadio, Value second,
                      Tarvo::CObjID secondRadio) {
  if (value == static_cast<std::int32_t>(first)) return firstRadio;
  if (value == static_cast<std::int32_t>(second)) return secondRadio;
  return Tarvo::CObjID{};
}

}  // namespace

const DeinterlaceIds& DeinterlaceControlIds() {
  static const DeinterlaceIds ids;
  return ids;
}

std::optional<DeinterlaceParams> DeinterlaceWithRadio(DeinterlaceParams params, Tarvo::CObjID radio) {
  const DeinterlaceIds& ids = DeinterlaceControlIds();
  if (radio == ids.oddFields) {
    params.eliminate = static_cast<std::int32_t>(DeinterlaceField::Odd);
  } else if (radio == ids.evenFields) {
    params.eliminate = static_cast<std::int32_t>(DeinterlaceField::Even);
  } else if (radio == ids.duplication) {
    params.create = static_cast<std::int32_t>(DeinterlaceFill::Duplication);
  } else if (radio == ids.interpolation) {
    params.create = static_cast<std::int32_t>(DeinterlaceFill::Interpolation);
  } else {
    return std::nullopt;
  }
  return params;
}

void ShowDeinterlaceParams(PDialog& dialog, const DeinterlaceParams& params) {
  const DeinterlaceIds& ids = DeinterlaceControlIds();
  if (const Tarvo::CObjID radio =
          RadioOf(params.eliminate, DeinterlaceField::Odd, ids.oddFields, DeinterlaceField::Even, ids.evenFields))
    Select(dialog, ids.interlaceGroup, radio);
  if (const Tarvo::CObjID radio = RadioOf(params.create, DeinterlaceFill::Duplication, ids.duplication,
                                          DeinterlaceFill::Interpolation, ids.interpolation))
    Select(dialog, ids.fieldGroup, radio);
}

}  // namespace Project
