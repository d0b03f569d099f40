/*
 * Makes the shared identifiers and maps zoom-menu ids to scales. Each identifier is a static
 * inside its function, so it is made at the first call, even when that comes from another file's
 * static initializer. An id's distance from ZoomMenuBase() is its index in kZoomSteps.
 */
#include "dialogs/base/dialog_ids.h"

namespace Project {

namespace {

Tarvo::CObjID Interned(const char* name) { return Tarvo::CObjID(name); }

// The order is that of the menu ids, so moving an entry changes what an id means: offset 0 is
// 0.0625, offset 5 is 1 and offset 13 is 16.
constexpr double kZoomSteps[kZoomStepCount] = {0.0625, 0.125, 0.25, 1.0 / 3, 0.5, 1, 2, 3, 4, 6, 8, 10, 12, 16};

[[maybe_unused]] const bool kInterned = [] {
  dialog_ids::Dialog();
  dialog_ids::PreviewScroller();
  dialog_ids::PreviewPane();
  dialog_ids::ZoomPanel();
  dialog_ids::OKButton();
  dialog_ids::CancelButton();
  dialog_ids::Setting1();
  dialog_ids::Setting2();
  dialog_ids::Setting3();
  ZoomMenuBase();
  return true;
}();

}  // namespace

namespace dialog_ids {

#define PROJECT_DIALOG_ID(function, name)           \
  Tarvo::CObjID function() {                        \
    static const Tarvo::CObjID id = Interned(name); \
    return id;                                      \
  }

PROJECT_DIALOG_ID(Dialog, "Project/Dialog")
PROJECT_DIALOG_ID(PreviewScroller, "Project/Dialog/PreviewScroller")
PROJECT_DIALOG_ID(PreviewPane, "Project/Dialog/PreviewPane")
PROJECT_DIALOG_ID(ZoomPanel, "Project/Dialog/ZoomPanel")
PROJECT_DIALOG_ID(OKButton, "Project/Dialog/OKButton")
PROJECT_DIALOG_ID(CancelButton, "Project/Dialog/CancelButton")
PROJECT_DIALOG_ID(Setting1, "Project/Dialog/Setting1")
PROJECT_DIALOG_ID(Setting2, "Project/Dialog/Setting2")
PROJECT_DIALOG_ID(Setting3, "Project/Dialog/Setting3")
PROJECT_DIALOG_ID(ZoomIncButton, "Tarvo/ZoomPanel/IncButton")
PROJECT_DIALOG_ID(ZoomDecButton, "Tarvo/ZoomPanel/DecButton")
PROJECT_DIALOG_ID(CloseBox, "Tarvo/Window/CloseBox")

#undef PROJECT_DIALOG_ID

}  // namespace dialog_ids

Tarvo::CItemID ZoomMenuBase() {
  static const Tarvo::CItemID base("Project/ZoomMenu/Base", kZoomMenuIdCount);
  return base;
}

bool IsZoomRangeCommand(std::uint32_t id) {
  // The range runs past the steps: base + 14 to base + 16 belong to it but have no scale.
  const std::uint32_t base = ZoomMenuBase();
  return id >= base && id < base + kZoomRangeCount;
}

double ZoomMenuScale(std::uint32_t id) {
  const std::uint32_t base = ZoomMenuBase();
  // The test must precede the unsigned subtraction, which would wrap to a huge index for an id
  // below the base. With a base of 1000, id 1003 gives 1/3 and id 1014 gives 0.
  if (id < base || id >= base + kZoomStepCount) return 0;
  return kZoomSteps[id - base];
}

}  // namespace Project
