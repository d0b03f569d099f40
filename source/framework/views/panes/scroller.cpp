#include "framework/views/panes/scroller.h"

#include "framework/views/panes/scroll_pane.h"

namespace Tarvo {

CScrollPane* CScroller::GetScrollPane() const {
  if (scrollPaneId_ == CObjID{}) return nullptr;
  for (std::uint32_t index = 0; index < CountChildren(); ++index) {
    CPane* child = GetChild(index);
    if (child->GetID() == scrollPaneId_) return dynamic_cast<CScrollPane*>(child);
  }
  return nullptr;
}

}  // namespace Tarvo
