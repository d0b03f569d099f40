// The theme's 121 skin pictures (slider grooves and step buttons, pop-up arrows, disclosure marks, tab-strip and
// scroll-bar pieces, the dial): their table, their creators and their named getters. Entries 0 to 20 are single
// pictures, 21 to 120 state sets; each is loaded by its file name from the icon store. The theme service keeps the
// entries and makes one again when the brightness level has changed since it was made; a state set made again
// picks the normal face of the new level.
#pragma once

#include <cstdint>

#include "framework/drawing/pictures/picture.h"
#include "framework/drawing/pictures/picture_set.h"

namespace Tarvo {

// X(name, kind) for every entry in table order; the file is the name with ".png".
#define LUMENVALE_SKIN_IMAGES(X)  \
  X(SliderGrooveLeft, Picture)    \
  X(SliderGrooveHMid, Picture)    \
  X(SliderGrooveRight, Picture)   \
  X(SliderGrooveTop, Picture)     \
  X(SliderGrooveVMid, Picture)    \
  X(SliderGrooveBottom, Picture)  \
  X(Slider2GrooveLeft, Picture)   \
  X(Slider2GrooveHMid, Picture)   \
  X(Slider2GrooveRight, Picture)  \
  X(Slider2GrooveTop, Picture)    \
  X(Slider2GrooveVMid, Picture)   \
  X(Slider2GrooveBottom, Picture) \
  X(Slider3GrooveLeft, Picture)   \
  X(Slider3GrooveHMid, Picture)   \
  X(Slider3GrooveRight, Picture)  \
  X(Slider3GrooveTop, Picture)    \
  X(Slider3GrooveVMid, Picture)   \
  X(Slider3GrooveBottom, Picture) \
  X(IconTabFillTop, Picture)      \
  X(IconTabFillTopFront, Picture) \
  X(IconTabFillBottom, Picture)   \
  X(Plus, Set)                    \
  X(Minus, Set)                   \
  X(ZoomInMtn, Set)               \
  X(ZoomOutMtn, Set)              \
  X(WYNFlyout, Set)               \
  X(FlyoutX, Set)                 \
  X(UpDnPopupArrows, Set)         \
  X(FolderClose, Set)             \
  X(FolderOpen, Set)              \
  X(DiscloseChevronDown, Set)     \
  X(DiscloseChevronUp, Set)       \
  X(DiscloseRight, Set)           \
  X(DiscloseLeft, Set)            \
  X(DiscloseDown, Set)            \
  X(Eye, Set)                     \
  X(New, Set)                     \
  X(Trash, Set)                   \
  X(PopoutRightAqua, Set)         \
  X(PopoutRightGraphite, Set)     \
  X(Tb2FrontLeftNoGrip, Set)      \
  X(Tb2FrontLeftFill, Set)        \
  X(Tb2FrontCenter, Set)          \
  X(Tb2FrontCenterFill, Set)      \
  X(Tb2FrontRight, Set)           \
  X(Tb2FrontRightFill, Set)       \
  X(Tb2BackLeft, Set)             \
  X(Tb2BackLeftFill, Set)         \
  X(Tb2BackCenter, Set)           \
  X(Tb2BackCenterFill, Set)       \
  X(Tb2BackRight, Set)            \
  X(Tb2BackRightFill, Set)        \
  X(Tb2Cycle, Set)                \
  X(Tb2FlyoutShape, Set)          \
  X(Tb2FlyoutShapeFill, Set)      \
  X(Tb2OptionFlyout, Set)         \
  X(PopupDnArrowLg, Set)          \
  X(PopupDnArrowMd, Set)          \
  X(PopupDnArrowSm, Set)          \
  X(PopupLfArrowLg, Set)          \
  X(PopupLfArrowMd, Set)          \
  X(PopupLfArrowSm, Set)          \
  X(PopupRtArrowLg, Set)          \
  X(PopupRtArrowMd, Set)          \
  X(PopupRtArrowSm, Set)          \
  X(PopupUpArrowLg, Set)          \
  X(PopupUpArrowMd, Set)          \
  X(PopupUpArrowSm, Set)          \
  X(SliderDnButtonLg, Set)        \
  X(SliderDnButtonSm, Set)        \
  X(SliderLfButtonLg, Set)        \
  X(SliderLfButtonSm, Set)        \
  X(SliderRtButtonLg, Set)        \
  X(SliderRtButtonSm, Set)        \
  X(SliderUpButtonLg, Set)        \
  X(SliderUpButtonSm, Set)        \
  X(Slider2DnButton, Set)         \
  X(Slider2LfButton, Set)         \
  X(Slider2RtButton, Set)         \
  X(Slider2UpButton, Set)         \
  X(Slider3DnButton, Set)         \
  X(Slider3LfButton, Set)         \
  X(Slider3RtButton, Set)         \
  X(Slider3UpButton, Set)         \
  X(Dial, Set)                    \
  X(DialHub, Set)                 \
  X(BSB1H_Track, Set)             \
  X(BSB1H_ThumbLeft, Set)         \
  X(BSB1H_ThumbMid, Set)          \
  X(BSB1H_ThumbRight, Set)        \
  X(BSB1H_Grip, Set)              \
  X(BSB1H_BtnLeft, Set)           \
  X(BSB1H_BtnRight, Set)          \
  X(BSB1V_Track, Set)             \
  X(BSB1V_ThumbTop, Set)          \
  X(BSB1V_ThumbMid, Set)          \
  X(BSB1V_ThumbBottom, Set)       \
  X(BSB1V_Grip, Set)              \
  X(BSB1V_BtnUp, Set)             \
  X(BSB1V_BtnDown, Set)           \
  X(SBH_Background, Set)          \
  X(SBH_ThumbLeft, Set)           \
  X(SBH_ThumbMid, Set)            \
  X(SBH_ThumbRight, Set)          \
  X(SBH_BtnLeft, Set)             \
  X(SBH_BtnRight, Set)            \
  X(SBV_Background, Set)          \
  X(SBV_ThumbTop, Set)            \
  X(SBV_ThumbMid, Set)            \
  X(SBV_ThumbBottom, Set)         \
  X(SBV_BtnUp, Set)               \
  X(SBV_BtnDown, Set)             \
  X(IconTabBox, Set)              \
  X(IconTabFlyout, Set)           \
  X(WynTabBackCont, Set)          \
  X(WynTabBackEdge, Set)          \
  X(WynTabFrontCont, Set)         \
  X(WynTabFrontEdge, Set)         \
  X(WynTabDivider, Set)           \
  X(WynTabFlyoutD, Set)           \
  X(WynTabFlyoutL, Set)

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

// The getters, named after the entries (GetImageSliderGrooveLeft, GetImageWYNFlyout ...), over a theme service
// that keeps entry n with GetImageEntry(n, creator, destroyer) and its brightness rule.
namespace skin_detail {
template <typename Tools, SkinImage kImage>
CPicture* MakePicture(Tools&) {
  return MakeSkinPicture(kImage);
}
template <typename Tools, SkinImage kImage>
CPictureSet* MakePictureSet(Tools&) {
  return MakeSkinPictureSet(kImage);
}
template <typename Tools, SkinImage kImage>
auto Get(Tools& tools) {
  constexpr auto index = static_cast<int>(kImage);
  if constexpr (IsSkinStateSet(kImage)) {
    return tools.template GetImageEntry<CPictureSet>(index, &MakePictureSet<Tools, kImage>, &ReleaseSkinPictureSet);
  } else {
    return tools.template GetImageEntry<CPicture>(index, &MakePicture<Tools, kImage>, &DestroySkinPicture);
  }
}
}  // namespace skin_detail

#define LUMENVALE_SKIN_IMAGE_GETTER(name, kind)                \
  template <typename Tools>                                    \
  auto GetImage##name(Tools& tools) {                          \
    return skin_detail::Get<Tools, SkinImage::k##name>(tools); \
  }
LUMENVALE_SKIN_IMAGES(LUMENVALE_SKIN_IMAGE_GETTER)
#undef LUMENVALE_SKIN_IMAGE_GETTER

}  // namespace Tarvo
