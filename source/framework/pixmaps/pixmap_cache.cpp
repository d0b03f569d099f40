/*
 * Empties each list in each bucket, destroying the pixmaps they own.
 */
#include "framework/pixmaps/pixmap_cache.h"

namespace Tarvo {

void CPixmapCache::Clear() {
  for (auto& bucket : buckets_) {
    for (auto& list : bucket) list.clear();
  }
}

}  // namespace Tarvo
