#include "dialogs/twirl/twirl_controls.h"

#include "dialogs/twirl/p_dialog_twirl.h"

namespace Project {

namespace {

[[maybe_unused]] const bool kInterned = [] {
  TwirlAngleId();
  TwirlStaticViewId();
  return true;
}();

}  // namespace

Tarvo::CObjID TwirlAngleId() {
  static const Tarvo::CObjID id("Project/Dialog/Angle");
  return id;
}

Tarvo::CObjID TwirlStaticViewId() {
  static const Tarvo::CObjID id("Project/Dialog/StaticView");
  return id;
}

// The edit slider, the static view and the preview pane are not in this build of the controls yet: the layout
// can name none of them, so there is nothing to set.

bool HasTwirlAngleControl(PDialogTwirl&) { return false; }

void SetTwirlAngleControl(PDialogTwirl&, std::int16_t) {}

void SetTwirlPictureCallback(PDialogTwirl&) {}

void InvalidateTwirlPicture(PDialogTwirl&) {}

void SetTwirlPreviewMargins(PDialogTwirl&) {}

void PrepareTwirlPreviewRun(PDialogTwirl&) {}

void RefreshTwirlPreview(PDialogTwirl&) {}

}  // namespace Project
