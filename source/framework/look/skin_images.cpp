#include "framework/look/skin_images.h"

#include <memory>

#include "framework/core/files/file_location.h"
#include "framework/core/text/string.h"

namespace Tarvo {

namespace {

constexpr const char* kFileNames[kSkinImageCount] = {
#define LUMENVALE_SKIN_IMAGE_FILE(name, kind) #name ".png",
    LUMENVALE_SKIN_IMAGES(LUMENVALE_SKIN_IMAGE_FILE)
#undef LUMENVALE_SKIN_IMAGE_FILE
};

CString FileName(SkinImage image) { return FromUtf8(GetSkinImageFileName(image)); }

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

}  // namespace Tarvo
