/*
 * Asks for the flare centre as two numbers. The caller sets x, y and the limits, runs the dialog,
 * and reads x and y back only if accepted is true. Initialize fills the fields from those members,
 * and OK is the one command that copies the fields back.
 */
#include "dialogs/lensflare/p_precise_flare_center_dialog.h"

#include "dialogs/base/dialog_ids.h"
#include "framework/controls/number_field/number_field.h"
#include "framework/core/messaging/message.h"
#include "framework/layout/build_context.h"
#include "framework/layout/view_builder.h"
#include "framework/views/value_message.h"

namespace Project {

namespace {

using Tarvo::CObjID;

constexpr std::int32_t kWindowState = 0;
constexpr Tarvo::CPointL kSizeFromLayout{0, 0};
constexpr Tarvo::CPointL kCentredOneThirdDown{-50, -33};

CObjID WindowId() {
  static const CObjID id("Project/PreciseFlareCenter");
  return id;
}
CObjID XFieldId() {
  static const CObjID id("PreciseFlareCenter/X");
  return id;
}
CObjID YFieldId() {
  static const CObjID id("PreciseFlareCenter/Y");
  return id;
}

using Builder = Tarvo::CWindowBuilder<PPreciseFlareCenterDialog,
                                      Tarvo::CWindowBuilder<Tarvo::CDialog, Tarvo::CWindowBuilder<Tarvo::CWindow>>>;

Builder& TheBuilder() {
  // Built on the first call, so it is ready for use from another file's static initialization too.
  static Builder builder("PPreciseFlareCenterDialog");
  return builder;
}

[[maybe_unused]] const bool kRegistered = [] {
  TheBuilder();
  WindowId();
  XFieldId();
  YFieldId();
  return true;
}();

// Gives null when the view is absent or is not a number field; the callers then skip that
// coordinate.
Tarvo::CEditNumber* Field(PPreciseFlareCenterDialog& dialog, CObjID id) {
  return dynamic_cast<Tarvo::CEditNumber*>(dialog.FindSubView(id, true));
}

}  // namespace

PPreciseFlareCenterDialog::PPreciseFlareCenterDialog(Tarvo::CExecutable* owner)
    : CDialog(owner, kFeatures, Tarvo::CWindowState(kWindowState, kSizeFromLayout, kCentredOneThirdDown), WindowId()) {}

PPreciseFlareCenterDialog::PPreciseFlareCenterDialog(Tarvo::CExecutable* owner, Tarvo::CBuildContext& context)
    : CDialog(owner, context) {}

void PPreciseFlareCenterDialog::Initialize() {
  // Starts as false, so only the OK command makes the answer count.
  accepted = false;
  CDialog::Initialize();
  UpdateCenterFields(false);
}

void PPreciseFlareCenterDialog::SetLimits(std::int32_t height, std::int32_t width) {
  heightLimit_ = height;
  widthLimit_ = width;
}

void PPreciseFlareCenterDialog::UpdateCenterFields(bool redraw) {
  if (Tarvo::CEditNumber* field = Field(*this, XFieldId())) {
    // The range is set before the value, so the value meets this image's limits rather than
    // earlier ones. For a width of 4000 the bounds are 0 and 4000.
    field->SetMinimum(0);
    field->SetMaximum(widthLimit_);
    field->SetValue(x);
  }
  if (Tarvo::CEditNumber* field = Field(*this, YFieldId())) {
    field->SetMinimum(0);
    field->SetMaximum(heightLimit_);
    field->SetValue(y);
  }
  if (redraw && IsVisible()) Invalidate();
}

bool PPreciseFlareCenterDialog::HandleWindowCommand(Tarvo::CCommandMessage& message) {
  if (message.GetWhat() == dialog_ids::OKButton()) {
    // A coordinate whose field is not found keeps the value the caller offered.
    if (Tarvo::CEditNumber* field = Field(*this, XFieldId())) x = static_cast<float>(field->GetValue());
    if (Tarvo::CEditNumber* field = Field(*this, YFieldId())) y = static_cast<float>(field->GetValue());
    EndModal(true);
    // Set after EndModal, so the caller must read it only once Execute has returned.
    accepted = true;
    return true;
  }
  if (message.GetWhat() == dialog_ids::CancelButton()) {
    EndModal(true);
    accepted = false;
    return true;
  }
  return CDialog::HandleWindowCommand(message);
}

bool PPreciseFlareCenterDialog::DoValue(Tarvo::CValueMessage& message) {
  // Claims the two fields' messages without acting on them, because their values are read when OK
  // arrives; all other messages are reported as not handled.
  return message.GetWhat() == XFieldId() || message.GetWhat() == YFieldId();
}

// The builder is a static object, so the caller must not delete it.
Tarvo::CViewBuilderBase* GetPreciseFlareCenterBuilder() { return &TheBuilder(); }

}  // namespace Project
