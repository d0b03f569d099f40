#include "framework/windows/drops/drop.h"

#include <cmath>

#include "framework/core/messaging/key_table.h"
#include "framework/core/messaging/keyboard.h"
#include "framework/core/process/process.h"

namespace Tarvo {
namespace {

// The keys that a user would hold to ask for what the source offers.
CKeyboardMod ModifiersFor(std::uint32_t offered) {
  unsigned bits = 0;
  switch (offered) {
    case DraggingInfo::kOfferCopy:
      bits = CKeyboardMod::kOption;
      break;
    case DraggingInfo::kOfferLink:
      bits = CKeyboardMod::kControl;
      break;
    case DraggingInfo::kOfferGeneric:
      bits = CKeyboardMod::kCommand;
      break;
    case DraggingInfo::kOfferCopy | DraggingInfo::kOfferGeneric:
      bits = CKeyboardMod::kOption | CKeyboardMod::kCommand;
      break;
    default:
      break;
  }
  if (IsKeyDown(key_code::kSpace)) bits |= CKeyboardMod::kSpace;
  return CKeyboardMod(bits);
}

}  // namespace

CDrop::CDrop(const DraggingInfo& info)
    : source_(std::dynamic_pointer_cast<CDrag>(GetCurrentTracker())), paths_(info.paths) {
  event_.modifiers = ModifiersFor(info.sourceOperations);
  event_.where = {std::trunc(info.where.x), std::trunc(info.where.y)};
  if (const CProcess* process = GetProcess()) event_.time = process->GetCurrentEventTime();
}

void CDrop::ComputeOperation(std::int32_t requested) {
  operation_ = requested;
  const CKeyboardMod& m = event_.modifiers;
  if (source_ == nullptr || source_->AllowsMove()) {
    if (m.IsCommand() || operation_ == kNone) operation_ = kMove;
  }
  if (source_ == nullptr || source_->AllowsCopy()) {
    if (m.IsOption() || operation_ == kNone) operation_ = kCopy;
  }
  if (source_ == nullptr || source_->AllowsLink()) {
    if ((m.IsCommand() && m.IsOption()) || operation_ == kNone) operation_ = kLink;
  }
}

std::uint32_t CDrop::GetNativeOperation() const {
  switch (operation_) {
    case kMove:
      return kNativeMove;
    case kCopy:
      return kNativeCopy;
    case kLink:
      return kNativeLink;
    case kDelete:
      return kNativeDelete;
    default:
      return kNativeNone;
  }
}

}  // namespace Tarvo
