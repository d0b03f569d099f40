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

CPane::CPane(CView* supervisor, CBuildContext& spec)
    : CPane(supervisor, spec, ComputeViewFrame(spec, supervisor), ReadViewOptions(spec, 0, 0, 0),
            ReadViewBinding(spec, 0, 0, 0), ReadViewBoundsWidth(spec, 0), ReadViewBoundsHeight(spec, 0),
            ReadViewId(spec, 0)) {}

CPane::CPane(CView* supervisor, CBuildContext& spec, const CRectL& frame, std::uint32_t options, std::uint32_t binding,
             CObjID id)
    : CPane(supervisor, spec, frame, options, binding, frame.Width(), frame.Height(), id) {}

CPane::CPane(CView* supervisor, CBuildContext& spec, const CRectL& frame, std::uint32_t options, std::uint32_t binding,
             std::int32_t imageWidth, std::int32_t imageHeight, CObjID id)
    : CView(MessengerOf(supervisor), ContextOf(supervisor), frame, options, binding, imageWidth, imageHeight, id),
      supervisor_(supervisor) {
  Attach(supervisor);
  try {
    ApplyViewTips(spec, *this);
  } catch (...) {
    Detach();  // the pane's own destructor does not run for a constructor that throws
    throw;
  }
}

}  // namespace Tarvo
