#include "framework/look/skin_images.h"

#include <memory>

#include "framework/core/files/file_location.h"
#include "framework/core/text/string.h"
#include "framework/look/draw_tools.h"

namespace Tarvo {

namespace {

constexpr const char* kFileNames[kSkinImageCount] = {
#define LUMENVALE_SKIN_IMAGE_FILE(name, kind) #name ".png",
    LUMENVALE_SKIN_IMAGES(LUMENVALE_SKIN_IMAGE_FILE)
#undef LUMENVALE_SKIN_IMAGE_FILE
};

CString FileName(SkinImage image) { return FromUtf8(GetSkinImageFileName(image)); }

// How an entry goes when it is made again or the service ends: a picture is destroyed, a set released.
void DropSkinImage(CPicture* picture);
void DropSkinImage(CPictureSet* set);

}  // namespace

const char* GetSkinImageFileName(SkinImage image) { return kFileNames[static_cast<std::int32_t>(image)]; }

CPicture* MakeSkinPicture(SkinImage image) {
  auto picture = std::make_unique<CPicture>();
  if (!IsSkinStateSet(image)) picture->Load(kPictureResType, FileName(image));
  return picture.release();
}

CPictureSet* MakeSkinPictureSet(SkinImage image) {
  auto set = std::make_unique<CPictureSet>();
  if (IsSkinStateSet(image)) *set = CPictureSet::LoadByName(FileName(image));
  return set.release();
}

void DestroySkinPicture(CPicture* picture) { delete picture; }

void ReleaseSkinPictureSet(CPictureSet* set) {
  if (set == nullptr) return;
  set->Release();
  delete set;
}

namespace {

void DropSkinImage(CPicture* picture) { DestroySkinPicture(picture); }
void DropSkinImage(CPictureSet* set) { ReleaseSkinPictureSet(set); }

}  // namespace

// Each getter keeps its entry in the service and makes it through the virtual creator, so that a look can replace
// the picture.
#define LUMENVALE_SKIN_IMAGE_DEFINITIONS(name, kind)                                                            \
  C##kind* CDrawTools::MakeImage##name() { return MakeSkin##kind(SkinImage::k##name); }                         \
  C##kind* CDrawTools::GetImage##name() {                                                                       \
    void (*drop)(C##kind*) = &DropSkinImage;                                                                    \
    return GetImageEntry<C##kind>(                                                                              \
        static_cast<int>(SkinImage::k##name), [](CDrawTools& tools) { return tools.MakeImage##name(); }, drop); \
  }
LUMENVALE_SKIN_IMAGES(LUMENVALE_SKIN_IMAGE_DEFINITIONS)
#undef LUMENVALE_SKIN_IMAGE_DEFINITIONS

}  // namespace Tarvo
