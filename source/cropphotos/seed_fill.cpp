/*
 * Fills the connected area around a seed by horizontal spans, leaving pixel access to the caller's
 * callbacks. SeedFill stacks two segments for the seed; Run pops the newest and lets Explore fill
 * the line next to it and stack what it finds there. The set callback has to make the test fail
 * for that pixel, otherwise filled spans would be explored again.
 */
#include <deque>
#include <new>

#include "cropphotos/fitting.h"

namespace Project::CropPhotos {
namespace {

struct FillSegment {
  std::int32_t y, xLeft, xRight, dy;
};

class Filler {
 public:
  Filler(const FillWindow& window, const SeedFillCallbacks& callbacks, void* data, std::int32_t seedValue)
      : window_(window), callbacks_(callbacks), data_(data), seedValue_(seedValue) {}

  // Pushes a segment when the line it will explore lies inside the window.
  void Push(std::int32_t y, std::int32_t xLeft, std::int32_t xRight, std::int32_t dy) {
    if (y + dy >= window_.y0 && y + dy <= window_.y1) stack_.push_back({y, xLeft, xRight, dy});
  }

  void Run() {
    while (!stack_.empty()) {
      const FillSegment segment = stack_.back();
      stack_.pop_back();
      Explore(segment);
    }
  }

 private:
  bool Passes(std::int32_t x, std::int32_t y) {
    return callbacks_.test(callbacks_.get(x, y, data_) & 0xFF, x, y, seedValue_, data_);
  }

  // From a parent span 3 to 5, a line open from 1 to 7 stacks 1 to 7 onward, and 1 to 2 and 6 to 7
  // back toward the parent's line, where only 3 to 5 has been covered.
  void Explore(const FillSegment& from) {
    const std::int32_t y = from.y + from.dy;
    const std::int32_t l1 = from.xLeft, l2 = from.xRight, dy = from.dy;
    std::int32_t x = l1;
    while (x >= window_.x0 && Passes(x, y)) {
      callbacks_.set(x, y, data_);
      --x;
    }
    std::int32_t left;
    if (x < l1) {
      left = x + 1;
      if (left < l1) Push(y, left, l1 - 1, -dy);
      x = l1 + 1;
    } else {
      if (!Skip(x, y, l2)) return;
      left = x;
    }
    while (true) {
      while (x <= window_.x1 && Passes(x, y)) {
        callbacks_.set(x, y, data_);
        ++x;
      }
      Push(y, left, x - 1, dy);
      if (x > l2 + 1) Push(y, l2 + 1, x - 1, -dy);
      if (!Skip(x, y, l2)) return;
      left = x;
    }
  }

  // Moves past failing pixels up to and including l2; false when none passes.
  bool Skip(std::int32_t& x, std::int32_t y, std::int32_t l2) {
    // The pixel at x has already failed, so the search starts one further.
    for (++x; x <= l2 && x <= window_.x1; ++x)
      if (Passes(x, y)) return true;
    return false;
  }

  FillWindow window_;
  SeedFillCallbacks callbacks_;
  void* data_;
  std::int32_t seedValue_;
  std::deque<FillSegment> stack_;
};

}  // namespace

Status SeedFill(std::int32_t x, std::int32_t y, const FillWindow& window, const SeedFillCallbacks& callbacks,
                void* data) {
  if (x < window.x0 || x > window.x1 || y < window.y0 || y > window.y1) return Status::Ok;
  try {
    // The seed's value is read before the fill changes anything.
    Filler filler(window, callbacks, data, callbacks.get(x, y, data) & 0xFF);
    filler.Push(y, x, x, 1);
    // Its line is the seed's own, explored first.
    filler.Push(y + 1, x, x, -1);
    filler.Run();
  } catch (const std::bad_alloc&) {
    return Status::OutOfMemory;
  } catch (...) {
    return Status::BadRequest;
  }
  return Status::Ok;
}

}  // namespace Project::CropPhotos
