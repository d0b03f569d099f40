// A pane made from a layout description: its frame is computed by the layout and its options, binding, image size
// and id are read from the description, then its tips.
#include "framework/layout/frame_readers.h"
#include "framework/views/pane.h"
#include "framework/views/view_readers.h"

namespace Tarvo {
namespace {

CMessenger* MessengerOf(CView* view) { return view; }
CContext* ContextOf(CView* view) { return view != nullptr ? view->GetContext() : nullptr; }

}  // namespace

CPane::CPane(CView* supervisor, CBuildContext& description)
    : CPane(supervisor, description, ComputeViewFrame(description, supervisor), ReadViewOptions(description, 0, 0, 0),
            ReadViewBinding(description, 0, 0, 0), ReadViewBoundsWidth(description, 0),
            ReadViewBoundsHeight(description, 0), ReadViewId(description, 0)) {}

CPane::CPane(CView* supervisor, CBuildContext& description, const CRectL& frame, std::uint32_t options,
             std::uint32_t binding, CObjID id)
    : CPane(supervisor, description, frame, options, binding, frame.Width(), frame.Height(), id) {}

CPane::CPane(CView* supervisor, CBuildContext& description, const CRectL& frame, std::uint32_t options,
             std::uint32_t binding, std::int32_t imageWidth, std::int32_t imageHeight, CObjID id)
    : CView(MessengerOf(supervisor), ContextOf(supervisor), frame, options, binding, imageWidth, imageHeight, id),
      supervisor_(supervisor) {
  Attach(supervisor);
  try {
    ApplyViewTips(description, *this);
  } catch (...) {
    Detach();  // the pane's own destructor does not run for a constructor that throws
    throw;
  }
}

}  // namespace Tarvo
