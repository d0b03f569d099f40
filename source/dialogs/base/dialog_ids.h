// The identifiers that every plug-in dialog and its layout share, interned when the module loads.
#pragma once

#include <cstdint>

#include "framework/core/registry/identifiers.h"

namespace Project {

namespace dialog_ids {

Tarvo::CObjID Dialog();
Tarvo::CObjID PreviewScroller();
Tarvo::CObjID PreviewPane();
Tarvo::CObjID ZoomPanel();
Tarvo::CObjID OKButton();
Tarvo::CObjID CancelButton();
Tarvo::CObjID Setting1();
Tarvo::CObjID Setting2();
Tarvo::CObjID Setting3();

// The zoom panel's two buttons and the window's close box, as commands.
Tarvo::CObjID ZoomIncButton();
Tarvo::CObjID ZoomDecButton();
Tarvo::CObjID CloseBox();

}  // namespace dialog_ids

// The zoom menu's block of 20 item ids: the first 14 are the zoom steps, the first 17 the zoom range.
inline constexpr std::uint32_t kZoomMenuIdCount = 20;
inline constexpr std::uint32_t kZoomRangeCount = 17;
inline constexpr std::uint32_t kZoomStepCount = 14;
Tarvo::CItemID ZoomMenuBase();
bool IsZoomRangeCommand(std::uint32_t id);
// The scale of a zoom-menu id; 0 for an id without one.
double ZoomMenuScale(std::uint32_t id);

}  // namespace Project
