/*
 * Walks the direct children and uses dynamic_cast to pick out the cases, so no separate list has
 * to be kept in step when children come or go. The id of the current case is the one piece of
 * state: the constructors just store it, Initialize applies it once the children exist, and
 * SetCase or SetCaseIndex replace it while showing and hiding. Lookups that find nothing answer
 * null, 0 or an empty id.
 */
#include "framework/views/panes/switch_pane.h"

#include "framework/layout/attribute_readers.h"
#include "framework/layout/frame_readers.h"
#include "framework/views/view_flags.h"
#include "framework/views/view_readers.h"

namespace Tarvo {
namespace {

// A local static is built on first call, so registration and the anchor functions share one
// builder whichever runs first.
CPaneBuilder<CSwitchPane, CPaneBuilder<CPane>>& SwitchPaneBuilder() {
  static CPaneBuilder<CSwitchPane, CPaneBuilder<CPane>> builder("CSwitchPane");
  return builder;
}

CPaneBuilder<CCasePane, CPaneBuilder<CPane>>& CasePaneBuilder() {
  static CPaneBuilder<CCasePane, CPaneBuilder<CPane>> builder("CCasePane");
  return builder;
}

// The comma expression exists for its calls: initializing this constant constructs both builders.
[[maybe_unused]] const bool kRegistered = (SwitchPaneBuilder(), CasePaneBuilder(), true);

CString LocalizedTitle(const CBuildContext& description) {
  CString title = ReadStringAttribute(description, "title", CString());
  title.Localize();
  return title;
}

}  // namespace

// The target option is added after the description's options are read, so a description can't turn
// it off.
CCasePane::CCasePane(CView* supervisor, CBuildContext& description)
    : CPane(supervisor, description, ComputeViewFrame(description, supervisor),
            ReadViewOptions(description, 0, 0, 0) | ViewOption::kTarget, ReadViewBinding(description, 0, 0, 0),
            ReadViewBoundsWidth(description, 0), ReadViewBoundsHeight(description, 0), ReadViewId(description, 0)),
      title_(LocalizedTitle(description)) {}

// The title is localized here, whereas SetTitle stores its text as given.
CCasePane::CCasePane(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
                     const CString& title)
    : CPane(supervisor, frame, options | ViewOption::kTarget, binding, id), title_(title) {
  title_.Localize();
}

// Detach runs in this body while title_ is still alive and virtual calls still reach CCasePane.
CCasePane::~CCasePane() { Detach(); }

// "case_id" is merely remembered here, as the children are not yet built.
CSwitchPane::CSwitchPane(CView* supervisor, CBuildContext& description)
    : CPane(supervisor, description, ComputeViewFrame(description, supervisor),
            ReadViewOptions(description, 0, 0, 0) | ViewOption::kTarget, ReadViewBinding(description, 0, 0, 0),
            ReadViewBoundsWidth(description, 0), ReadViewBoundsHeight(description, 0), ReadViewId(description, 0)),
      currentCaseId_(ReadObjIDAttribute(description, "case_id", 0)) {}

CSwitchPane::CSwitchPane(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding,
                         CObjID id, CObjID caseId)
    : CPane(supervisor, frame, options | ViewOption::kTarget, binding, id), currentCaseId_(caseId) {}

CSwitchPane::~CSwitchPane() { Detach(); }

std::int32_t CSwitchPane::CountCases() const {
  std::int32_t count = 0;
  for (std::uint32_t child = 0; child < CountChildren(); ++child) {
    if (dynamic_cast<CCasePane*>(GetChild(child)) != nullptr) ++count;
  }
  return count;
}

// Other children are skipped in the count: with children pane, case A, case B, position 2 gives B.
// Past the last case the result is null.
CCasePane* CSwitchPane::GetCaseAt(std::int32_t position) const {
  if (position <= 0) return nullptr;
  std::int32_t seen = 0;
  for (std::uint32_t child = 0; child < CountChildren(); ++child) {
    auto* found = dynamic_cast<CCasePane*>(GetChild(child));
    if (found != nullptr && ++seen == position) return found;
  }
  return nullptr;
}

// Index 0 is answered before the mapping, so an override of IndexToPosition is not asked about "no
// case".
CCasePane* CSwitchPane::GetCase(std::int32_t index) const {
  return index == 0 ? nullptr : GetCaseAt(IndexToPosition(index));
}

CObjID CSwitchPane::GetCaseIdAt(std::int32_t index) const {
  const CCasePane* found = GetCase(index);
  return found != nullptr ? found->GetID() : CObjID{};
}

// The first case with the id wins, and its position goes through PositionToIndex so that overrides
// keep their own numbering. 0 means not found.
std::int32_t CSwitchPane::GetCaseIndex(CObjID id) const {
  if (id == CObjID{}) return 0;
  std::int32_t position = 0;
  for (std::uint32_t child = 0; child < CountChildren(); ++child) {
    const auto* found = dynamic_cast<CCasePane*>(GetChild(child));
    if (found == nullptr) continue;
    ++position;
    if (found->GetID() == id) return PositionToIndex(position);
  }
  return 0;
}

CCasePane* CSwitchPane::FindCase(CObjID id) const {
  if (id == CObjID{}) return nullptr;
  for (std::uint32_t child = 0; child < CountChildren(); ++child) {
    auto* found = dynamic_cast<CCasePane*>(GetChild(child));
    if (found != nullptr && found->GetID() == id) return found;
  }
  return nullptr;
}

// The id is taken by value because Initialize passes currentCaseId_ itself, which the first
// statement clears. An id that no case has leaves all cases hidden and the current id empty.
void CSwitchPane::SetCase(CObjID id) {
  currentCaseId_ = CObjID{};
  for (std::uint32_t child = 0; child < CountChildren(); ++child) {
    auto* each = dynamic_cast<CCasePane*>(GetChild(child));
    if (each == nullptr) continue;
    if (id != CObjID{} && each->GetID() == id) {
      currentCaseId_ = id;
      each->Show();
    } else {
      each->Hide();
    }
  }
}

void CSwitchPane::SetCaseIndex(std::int32_t index) {
  currentCaseId_ = CObjID{};
  const std::int32_t wanted = index != 0 ? IndexToPosition(index) : 0;
  std::int32_t position = 0;
  for (std::uint32_t child = 0; child < CountChildren(); ++child) {
    auto* each = dynamic_cast<CCasePane*>(GetChild(child));
    if (each == nullptr) continue;
    // The count is raised before the comparison, so positions start at 1 and a wanted 0 matches
    // nothing.
    if (++position == wanted) {
      currentCaseId_ = each->GetID();
      each->Show();
    } else {
      each->Hide();
    }
  }
}

void CSwitchPane::Initialize() {
  CPane::Initialize();
  SetCase(currentCaseId_);
}

CViewBuilderBase* CSwitchPaneBuilderAnchor() { return &SwitchPaneBuilder(); }
CViewBuilderBase* CCasePaneBuilderAnchor() { return &CasePaneBuilder(); }

}  // namespace Tarvo
