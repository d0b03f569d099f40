/*
 * Builds the zoom pop-up by walking a table of texts and giving row i the command number
 * ZoomMenuBase() + i. A row's position is therefore what ties its text to a zoom step, and the
 * rows may not be reordered on their own.
 */
#include "dialogs/menus/p_zoom_menu.h"

#include "dialogs/base/dialog_ids.h"
#include "framework/views/menu_item.h"
#include "framework/views/menu_text_item.h"

namespace Project {

namespace {

// The local static is made on the first call, so the ID is ready whichever initializer asks first.
Tarvo::CMenuID ZoomMenuId() {
  static const Tarvo::CMenuID id("Project/Menu/Zoom");
  return id;
}

// The steps in order, with the separators that follow 50% and 100%.
struct ZoomEntry {
  const char* text;
  bool separatorAfter;
};

constexpr ZoomEntry kEntries[kZoomStepCount] = {
    {"$$$/TarvoFilter/ZoomMenu/6=6%", false},       {"$$$/TarvoFilter/ZoomMenu/12=12%", false},
    {"$$$/TarvoFilter/ZoomMenu/25=25%", false},     {"$$$/TarvoFilter/ZoomMenu/33=33%", false},
    {"$$$/TarvoFilter/ZoomMenu/50=50%", true},      {"$$$/TarvoFilter/ZoomMenu/100=100%", true},
    {"$$$/TarvoFilter/ZoomMenu/200=200%", false},   {"$$$/TarvoFilter/ZoomMenu/300=300%", false},
    {"$$$/TarvoFilter/ZoomMenu/400=400%", false},   {"$$$/TarvoFilter/ZoomMenu/600=600%", false},
    {"$$$/TarvoFilter/ZoomMenu/800=800%", false},   {"$$$/TarvoFilter/ZoomMenu/1000=1000%", false},
    {"$$$/TarvoFilter/ZoomMenu/1200=1200%", false}, {"$$$/TarvoFilter/ZoomMenu/1600=1600%", false},
};

[[maybe_unused]] const bool kInterned = [] {
  ZoomMenuId();
  return true;
}();

}  // namespace

PZoomMenu::PZoomMenu() : Tarvo::CMenu(ZoomMenuId(), kMenuFlags) {
  const std::uint32_t base = ZoomMenuBase();
  for (std::uint32_t i = 0; i < kZoomStepCount; ++i) {
    // The row 100% has index 5 and gets base + 5; the separator after 50% does not shift it, since
    // separators use no number.
    new Tarvo::CCommandItem(this, Tarvo::CString(kEntries[i].text), Tarvo::CItemID(base + i), 0);
    if (kEntries[i].separatorAfter) new Tarvo::CSeparatorItem(this);
  }
}

}  // namespace Project
