/*
 * Translates between the store parameter and one check box, whose visibility carries a third state
 * beside on and off. DisplaceStoreOfBox reads back what ShowDisplaceStore shows, so both must
 * agree that a hidden box means NotAvailable.
 */
#include "dialogs/displace/displace_controls.h"

#include "dialogs/base/p_dialog.h"
#include "framework/windows/native/toggle_buttons.h"

namespace Project {

namespace {

[[maybe_unused]] const bool kInterned = (DisplaceStoreBoxId(), true);

Tarvo::CCheckButton* StoreBox(PDialog& dialog) {
  return dynamic_cast<Tarvo::CCheckButton*>(dialog.FindSubView(DisplaceStoreBoxId(), true));
}

}  // namespace

Tarvo::CObjID DisplaceStoreBoxId() {
  static const Tarvo::CObjID id("Project/Displace/StoreFileInDescriptor");
  return id;
}

std::optional<std::int32_t> DisplaceStoreOfBox(PDialog& dialog) {
  Tarvo::CCheckButton* box = StoreBox(dialog);
  if (box == nullptr) return std::nullopt;
  // Visibility is tested before the on state: ShowDisplaceStore hides the box without setting it,
  // so the on state of a hidden box says nothing about the parameter.
  if (!box->IsShown()) return static_cast<std::int32_t>(DisplaceStore::NotAvailable);
  return static_cast<std::int32_t>(box->IsOn() ? DisplaceStore::Yes : DisplaceStore::No);
}

void ShowDisplaceStore(PDialog& dialog, const DisplaceParams& params) {
  Tarvo::CCheckButton* box = StoreBox(dialog);
  if (box == nullptr) return;
  if (params.store == static_cast<std::int32_t>(DisplaceStore::NotAvailable)) {
    box->Hide();
  } else {
    box->Show();
    box->SetOn(params.store == static_cast<std::int32_t>(DisplaceStore::Yes));
  }
}

}  // namespace Project
