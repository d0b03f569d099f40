// lumenvale-artwork RESOURCE_FOLDER CONTACT_SHEET: draws every interface picture, cursor and icon into the icon
// store of the resource folder and all of them side by side into the contact sheet.
#include <cstdio>
#include <exception>

#include "artwork.h"

namespace {

constexpr std::size_t kSkinPictureCount = 121;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s RESOURCE_FOLDER CONTACT_SHEET\n", argv[0]);
    return 2;
  }
  try {
    std::vector<artwork::Art> pictures = artwork::SkinPictures();
    if (pictures.size() != kSkinPictureCount) {
      std::fprintf(stderr, "%zu skin pictures, not %zu\n", pictures.size(), kSkinPictureCount);
      return 1;
    }
    for (auto group : {artwork::ZoomButtons(), artwork::Cursors(), artwork::Icons()}) {
      pictures.insert(pictures.end(), group.begin(), group.end());
    }
    artwork::WriteIconStore(pictures, argv[1]);
    artwork::WriteContactSheet(pictures, argv[2]);
    std::printf("%zu pictures\n", pictures.size());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
