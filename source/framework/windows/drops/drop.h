// CDrop: one native dragging call as the view tree sees it: the pointer in global coordinates, the modifier keys
// that the drag's offered operations imply, and the operation that the drop would perform. The desktop builds one
// for each call and routes it to the view under the pointer; no view of this system takes drops, so the routing
// ends refused unless a derived view overrides its drop hooks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/views/mouse_event.h"
#include "framework/views/tracker.h"

namespace Tarvo {

// A drag that this system starts itself, with the operations it permits; nothing here starts one.
class CDrag : public CCoalescedTracker {
 public:
  using CCoalescedTracker::CCoalescedTracker;
  virtual bool AllowsMove() const { return true; }
  virtual bool AllowsCopy() const { return true; }
  virtual bool AllowsLink() const { return true; }
};

// What the window system tells of a drag: where the pointer is (global, y down), the operations the source offers
// and what is dragged.
struct DraggingInfo {
  static constexpr std::uint32_t kOfferCopy = 1;
  static constexpr std::uint32_t kOfferLink = 2;
  static constexpr std::uint32_t kOfferGeneric = 4;
  static constexpr std::uint32_t kOfferEverything = 0xFFFFFFFF;

  CPointD where;
  std::uint32_t sourceOperations = kOfferEverything;
  std::vector<std::string> paths;
};

class CDrop {
 public:
  enum Operation : std::int32_t { kNone = 0, kMove = 1, kCopy = 2, kLink = 3, kDelete = 4 };
  // The drag operations of the window system.
  static constexpr std::uint32_t kNativeNone = 0;
  static constexpr std::uint32_t kNativeCopy = 1;
  static constexpr std::uint32_t kNativeLink = 2;
  static constexpr std::uint32_t kNativeMove = 16;
  static constexpr std::uint32_t kNativeDelete = 32;

  explicit CDrop(const DraggingInfo& info);
  virtual ~CDrop() = default;

  virtual void SetOperation(std::int32_t operation) { operation_ = operation; }
  // Without a source or where the source permits it: command asks to move, option to copy, both to link, and an
  // operation still 0 takes each in turn.
  virtual void ComputeOperation(std::int32_t requested);
  std::int32_t GetOperation() const { return operation_; }
  std::uint32_t GetNativeOperation() const;

  const std::shared_ptr<CDrag>& GetSource() const { return source_; }
  const CMouseEvent& GetEvent() const { return event_; }
  CMouseEvent& GetEvent() { return event_; }
  const std::vector<std::string>& GetPaths() const { return paths_; }

 private:
  std::shared_ptr<CDrag> source_;
  CMouseEvent event_;
  std::int32_t operation_ = kNone;
  std::vector<std::string> paths_;
};

// The classic status of a refused drag.
inline constexpr std::int32_t kDragNotAcceptedError = -1857;

}  // namespace Tarvo
