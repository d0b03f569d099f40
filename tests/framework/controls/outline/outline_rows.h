// Content for outline sheets in tests: a tree of named rows described up front, whose nodes build their children
// from the description and count how often they did. A row paints its background (the selection colour when
// selected), a disclosure mark when its description has children, and its name, indented by its depth.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/controls/outline/list_sheet.h"
#include "framework/drawing/brush.h"
#include "framework/drawing/font.h"
#include "framework/drawing/system_port.h"
#include "framework/look/draw_tools.h"

namespace Tarvo::testing {

struct RowSpec {
  std::string name;
  std::int32_t height = 16;
  std::int32_t width = 80;
  std::vector<RowSpec> children;
};

inline constexpr std::int32_t kIndent = 12;
inline constexpr std::uint32_t kSelectionColour = 0x3060C0;

// How often each named row built its children.
using BuildCounts = std::map<std::string, int>;

class RowNode : public CListSheetNode {
 public:
  RowNode(CListSheetNode* parent, RowSpec spec, BuildCounts* builds)
      : CListSheetNode(parent), spec_(std::move(spec)), builds_(builds) {}

  const std::string& Name() const { return spec_.name; }
  RowSpec& Spec() { return spec_; }

  CPointL MeasureRow() override { return {spec_.width, spec_.height}; }
  void BuildChildren() override {
    if (builds_ != nullptr) ++(*builds_)[spec_.name];
    for (const RowSpec& child : spec_.children) AppendChild(new RowNode(this, child, builds_), false, false);
  }
  void DrawRow(CListSheet& sheet, CRowDrawing& drawing, const CRectL& rect, std::int32_t depth) override {
    CSystemPort* port = drawing.port;
    if (port == nullptr) return;
    CDrawTools& tools = *GetDrawTools();
    if (IsSelected()) {
      port->FillRect(rect, CBrush(kSelectionColour, kCopyTransfer));
    } else {
      sheet.DrawNodeRow(this, drawing, rect, depth);
    }
    const std::uint32_t ink = IsSelected() ? 0xFFFFFF : (*tools.GetColor08() & 0xFFFFFF);
    const std::int32_t left = rect.left + depth * kIndent + 3;
    const std::int32_t middle = (rect.top + rect.bottom) / 2;
    if (!spec_.children.empty()) {
      const CBrush mark(ink, kCopyTransfer);
      // A triangle of rows: pointing right when closed, down when open.
      for (std::int32_t step = 0; step < 4; ++step) {
        const CRectL line = IsExpanded() ? CRectL{left + step, middle - 2 + step, left + 8 - step, middle - 1 + step}
                                         : CRectL{left + step, middle - 4 + step, left + step + 1, middle + 4 - step};
        port->FillRect(line, mark);
      }
    }
    CFont font = sheet.GetFont();
    font.SetColour(ink);
    const CRectL text{left + kIndent, rect.top, rect.right - 2, rect.bottom};
    port->DrawTextInRect(CString(spec_.name.c_str()), text, font, 1, 2, 0);
  }

 private:
  RowSpec spec_;
  BuildCounts* builds_;
};

// An outline sheet whose top-level rows come from the description.
class RowSheet : public CListSheet {
 public:
  RowSheet(CView* supervisor, const CRectL& frame, std::vector<RowSpec> rows, BuildCounts* builds)
      : CListSheet(supervisor, frame, ViewOption::kTarget | ViewOption::kContextClick,
                   Bind::kScrollable | Bind::kLimitLeft | Bind::kLimitTop, CObjID(7)),
        rows_(std::move(rows)),
        builds_(builds) {}

  void BuildRootChildren(CListSheetChildren& children) override {
    if (builds_ != nullptr) ++(*builds_)["root"];
    for (const RowSpec& row : rows_) children.Append(new RowNode(GetRoot(), row, builds_));
  }

  std::vector<RowSpec> rows_;

 private:
  BuildCounts* builds_;
};

// The named node among the shown or loaded rows, or null.
inline RowNode* FindRow(CListSheetNode* under, const std::string& name) {
  if (!under->ChildrenLoaded()) return nullptr;
  for (std::uint32_t index = 0; index < under->CountChildren(); ++index) {
    auto* row = static_cast<RowNode*>(under->GetChild(index));
    if (row->Name() == name) return row;
    if (RowNode* found = FindRow(row, name)) return found;
  }
  return nullptr;
}

// Rows of a small file tree, for the tests and the documentation's picture.
inline std::vector<RowSpec> FolderRows() {
  return {
      {"Brushes",
       16,
       90,
       {{"Round", 16, 80, {}}, {"Flat", 16, 80, {}}, {"Textures", 16, 90, {{"Canvas", 16, 80, {}}}}}},
      {"Gradients", 16, 90, {{"Sunset", 16, 80, {}}}},
      {"Patterns", 16, 90, {}},
      {"Swatches", 16, 90, {}},
  };
}

}  // namespace Tarvo::testing
