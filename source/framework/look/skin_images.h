// The theme's 121 skin pictures (slider grooves and step buttons, pop-up arrows, disclosure marks, tab-strip and
// scroll-bar pieces, the dial): their table and how each is made. The theme service (CDrawTools) has a virtual
// MakeImage and a GetImage member per entry, named after it. Entries 0 to 20 are single pictures, 21 to 120 state
// sets; each is loaded by its file name from the icon store. The theme service keeps the entries and makes one
// again when the brightness level has changed since it was made; a state set made again picks the normal face of
// the new level.
#pragma once

#include <cstdint>

#include "framework/drawing/pictures/picture.h"
#include "framework/drawing/pictures/picture_set.h"

namespace Tarvo {

// X(name, kind) for every entry in table order; the file is the name with ".png", the kind names the class.
#define LUMENVALE_SKIN_IMAGES(X)     \
  X(SliderGrooveLeft, Picture)       \
  X(SliderGrooveHMid, Picture)       \
  X(SliderGrooveRight, Picture)      \
  X(SliderGrooveTop, Picture)        \
  X(SliderGrooveVMid, Picture)       \
  X(SliderGrooveBottom, Picture)     \
  X(Slider2GrooveLeft, Picture)      \
  X(Slider2GrooveHMid, Picture)      \
  X(Slider2GrooveRight, Picture)     \
  X(Slider2GrooveTop, Picture)       \
  X(Slider2GrooveVMid, Picture)      \
  X(Slider2GrooveBottom, Picture)    \
  X(Slider3GrooveLeft, Picture)      \
  X(Slider3GrooveHMid, Picture)      \
  X(Slider3GrooveRight, Picture)     \
  X(Slider3GrooveTop, Picture)       \
  X(Slider3GrooveVMid, Picture)      \
  X(Slider3GrooveBottom, Picture)    \
  X(IconTabFillTop, Picture)         \
  X(IconTabFillTopFront, Picture)    \
  X(IconTabFillBottom, Picture)      \
  X(Plus, PictureSet)                \
  X(Minus, PictureSet)               \
  X(ZoomInMtn, PictureSet)           \
  X(ZoomOutMtn, PictureSet)          \
  X(WYNFlyout, PictureSet)           \
  X(FlyoutX, PictureSet)             \
  X(UpDnPopupArrows, PictureSet)     \
  X(FolderClose, PictureSet)         \
  X(FolderOpen, PictureSet)          \
  X(DiscloseChevronDown, PictureSet) \
  X(DiscloseChevronUp, PictureSet)   \
  X(DiscloseRight, PictureSet)       \
  X(DiscloseLeft, PictureSet)        \
  X(DiscloseDown, PictureSet)        \
  X(Eye, PictureSet)                 \
  X(New, PictureSet)                 \
  X(Trash, PictureSet)               \
  X(PopoutRightAqua, PictureSet)     \
  X(PopoutRightGraphite, PictureSet) \
  X(Tb2FrontLeftNoGrip, PictureSet)  \
  X(Tb2FrontLeftFill, PictureSet)    \
  X(Tb2FrontCenter, PictureSet)      \
  X(Tb2FrontCenterFill, PictureSet)  \
  X(Tb2FrontRight, PictureSet)       \
  X(Tb2FrontRightFill, PictureSet)   \
  X(Tb2BackLeft, PictureSet)         \
  X(Tb2BackLeftFill, PictureSet)     \
  X(Tb2BackCenter, PictureSet)       \
  X(Tb2BackCenterFill, PictureSet)   \
  X(Tb2BackRight, PictureSet)        \
  X(Tb2BackRightFill, PictureSet)    \
  X(Tb2Cycle, PictureSet)            \
  X(Tb2FlyoutShape, PictureSet)      \
  X(Tb2FlyoutShapeFill, PictureSet)  \
  X(Tb2OptionFlyout, PictureSet)     \
  X(PopupDnArrowLg, PictureSet)      \
  X(PopupDnArrowMd, PictureSet)      \
  X(PopupDnArrowSm, PictureSet)      \
  X(PopupLfArrowLg, PictureSet)      \
  X(PopupLfArrowMd, PictureSet)      \
  X(PopupLfArrowSm, PictureSet)      \
  X(PopupRtArrowLg, PictureSet)      \
  X(PopupRtArrowMd, PictureSet)      \
  X(PopupRtArrowSm, PictureSet)      \
  X(PopupUpArrowLg, PictureSet)      \
  X(PopupUpArrowMd, PictureSet)      \
  X(PopupUpArrowSm, PictureSet)      \
  X(SliderDnButtonLg, PictureSet)    \
  X(SliderDnButtonSm, PictureSet)    \
  X(SliderLfButtonLg, PictureSet)    \
  X(SliderLfButtonSm, PictureSet)    \
  X(SliderRtButtonLg, PictureSet)    \
  X(SliderRtButtonSm, PictureSet)    \
  X(SliderUpButtonLg, PictureSet)    \
  X(SliderUpButtonSm, PictureSet)    \
  X(Slider2DnButton, PictureSet)     \
  X(Slider2LfButton, PictureSet)     \
  X(Slider2RtButton, PictureSet)     \
  X(Slider2UpButton, PictureSet)     \
  X(Slider3DnButton, PictureSet)     \
  X(Slider3LfButton, PictureSet)     \
  X(Slider3RtButton, PictureSet)     \
  X(Slider3UpButton, PictureSet)     \
  X(Dial, PictureSet)                \
  X(DialHub, PictureSet)             \
  X(BSB1H_Track, PictureSet)         \
  X(BSB1H_ThumbLeft, PictureSet)     \
  X(BSB1H_ThumbMid, PictureSet)      \
  X(BSB1H_ThumbRight, PictureSet)    \
  X(BSB1H_Grip, PictureSet)          \
  X(BSB1H_BtnLeft, PictureSet)       \
  X(BSB1H_BtnRight, PictureSet)      \
  X(BSB1V_Track, PictureSet)         \
  X(BSB1V_ThumbTop, PictureSet)      \
  X(BSB1V_ThumbMid, PictureSet)      \
  X(BSB1V_ThumbBottom, PictureSet)   \
  X(BSB1V_Grip, PictureSet)          \
  X(BSB1V_BtnUp, PictureSet)         \
  X(BSB1V_BtnDown, PictureSet)       \
  X(SBH_Background, PictureSet)      \
  X(SBH_ThumbLeft, PictureSet)       \
  X(SBH_ThumbMid, PictureSet)        \
  X(SBH_ThumbRight, PictureSet)      \
  X(SBH_BtnLeft, PictureSet)         \
  X(SBH_BtnRight, PictureSet)        \
  X(SBV_Background, PictureSet)      \
  X(SBV_ThumbTop, PictureSet)        \
  X(SBV_ThumbMid, PictureSet)        \
  X(SBV_ThumbBottom, PictureSet)     \
  X(SBV_BtnUp, PictureSet)           \
  X(SBV_BtnDown, PictureSet)         \
  X(IconTabBox, PictureSet)          \
  X(IconTabFlyout, PictureSet)       \
  X(WynTabBackCont, PictureSet)      \
  X(WynTabBackEdge, PictureSet)      \
  X(WynTabFrontCont, PictureSet)     \
  X(WynTabFrontEdge, PictureSet)     \
  X(WynTabDivider, PictureSet)       \
  X(WynTabFlyoutD, PictureSet)       \
  X(WynTabFlyoutL, PictureSet)

enum class SkinImage : std::int32_t {
#define LUMENVALE_SKIN_IMAGE_ENUM(name, kind) k##name,
  LUMENVALE_SKIN_IMAGES(LUMENVALE_SKIN_IMAGE_ENUM)
#undef LUMENVALE_SKIN_IMAGE_ENUM
};

inline constexpr std::int32_t kSkinImageCount = 121;
inline constexpr std::int32_t kFirstSkinStateSet = 21;

constexpr bool IsSkinStateSet(SkinImage image) { return static_cast<std::int32_t>(image) >= kFirstSkinStateSet; }
// "SliderGrooveLeft.png" and so on.
const char* GetSkinImageFileName(SkinImage image);

// New objects the caller owns: a single picture from 'PNGf' and its 2x type, a state set by name (its normal face
// from 'PIND' first at the darker levels). A picture of another kind of entry is empty.
CPicture* MakeSkinPicture(SkinImage image);
CPictureSet* MakeSkinPictureSet(SkinImage image);
void DestroySkinPicture(CPicture* picture);
// Drops the handle's reference and frees the handle.
void ReleaseSkinPictureSet(CPictureSet* set);

}  // namespace Tarvo
