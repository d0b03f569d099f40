// CScroller: frames a scroll pane and owns its two scroll bars and the size box between them.
#pragma once

#include "framework/views/pane.h"

namespace Tarvo {

class CScrollPane;

class CScroller : public CPane {
 public:
  using CPane::CPane;
  ~CScroller() override { Detach(); }

  virtual void SetScrollPane(CObjID id) {
    scrollPaneId_ = id;
    UpdateBars();
  }
  virtual CScrollPane* GetScrollPane() const;
  virtual void UpdateBars() {}

 private:
  CObjID scrollPaneId_;
};

}  // namespace Tarvo
