// The process's cache of memory pixmaps: eight buckets of four lists each. Nothing in the module fills it yet;
// clearing frees whatever it holds.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <memory>

#include "framework/pixmaps/basic_pixmap.h"
#include "framework/pixmaps/plane_rows.h"

namespace Tarvo {

class CPixmapCache {
 public:
  CPixmapCache(std::int32_t bucketLimit, std::int32_t byteLimit) : bucketLimit_(bucketLimit), byteLimit_(byteLimit) {}

  void Clear();
  std::int32_t GetBucketLimit() const { return bucketLimit_; }
  std::int32_t GetByteLimit() const { return byteLimit_; }

 private:
  struct Entry {
    std::unique_ptr<CMemoryPixmap> pixmap;
    CPlaneRows rows;
  };
  static constexpr int kBuckets = 8;
  static constexpr int kListsPerBucket = 4;

  std::array<std::array<std::list<Entry>, kListsPerBucket>, kBuckets> buckets_;
  std::int32_t bucketLimit_;
  std::int32_t byteLimit_;
};

}  // namespace Tarvo
