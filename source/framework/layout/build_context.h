// What every view builder and view constructor receives while a layout is built: the view's layout values (its
// placement, alignments and 32 integers, 0x80000000 where not given), the windows and views that tie the build
// together, and the generator through which the attribute readers reach the variables of the view being built.
#pragma once

#include <cstdint>
#include <memory>

namespace Tarvo {

class CExecutable;
class COraGenerator;
class CView;
class CWindow;

// The context's own numbering of placements and alignments, 0 for a value that was not given.
enum ContextPlacement : std::int32_t {
  kContextPlacement_None = 0,
  kContextPlacement_Column = 1,
  kContextPlacement_Row = 2,
  kContextPlacement_Offscreen = 3,
};

enum ContextAlignment : std::int32_t {
  kContextAlign_None = 0,
  kContextAlign_Start = 1,  // left or top
  kContextAlign_End = 2,    // right or bottom
  kContextAlign_Center = 3,
  kContextAlign_Fill = 4,
  kContextAlign_Proportional = 5,
};

class CBuildContext {
 public:
  static constexpr std::int32_t kNotGiven = INT32_MIN;

  CBuildContext();
  CBuildContext(const CBuildContext&) = delete;
  CBuildContext& operator=(const CBuildContext&) = delete;
  ~CBuildContext();

  static bool IsGiven(std::int32_t value) { return value != kNotGiven; }

  std::int32_t placement = kContextPlacement_None;
  std::int32_t horizontal = kContextAlign_None;
  std::int32_t vertical = kContextAlign_None;
  std::int32_t childHorizontal = kContextAlign_None;
  std::int32_t childVertical = kContextAlign_None;

  std::int32_t width = kNotGiven;
  std::int32_t height = kNotGiven;
  std::int32_t left = kNotGiven;
  std::int32_t top = kNotGiven;
  std::int32_t right = kNotGiven;
  std::int32_t bottom = kNotGiven;
  std::int32_t leftOffset = kNotGiven;
  std::int32_t topOffset = kNotGiven;
  std::int32_t margin = kNotGiven;
  std::int32_t marginWidth = kNotGiven;
  std::int32_t marginHeight = kNotGiven;
  std::int32_t marginLeft = kNotGiven;
  std::int32_t marginTop = kNotGiven;
  std::int32_t marginRight = kNotGiven;
  std::int32_t marginBottom = kNotGiven;
  std::int32_t outset = kNotGiven;
  std::int32_t outsetWidth = kNotGiven;
  std::int32_t outsetHeight = kNotGiven;
  std::int32_t outsetLeft = kNotGiven;
  std::int32_t outsetTop = kNotGiven;
  std::int32_t outsetRight = kNotGiven;
  std::int32_t outsetBottom = kNotGiven;
  std::int32_t cushion = kNotGiven;
  std::int32_t cushionX = kNotGiven;
  std::int32_t cushionY = kNotGiven;
  std::int32_t cushionLeft = kNotGiven;
  std::int32_t cushionTop = kNotGiven;
  std::int32_t cushionRight = kNotGiven;
  std::int32_t cushionBottom = kNotGiven;
  std::int32_t spacing = kNotGiven;
  std::int32_t inset = kNotGiven;
  std::int32_t topInset = kNotGiven;

  // The build in progress, owned while set; the loader makes and clears it.
  std::unique_ptr<COraGenerator> generator;
  // Owns a window that a window builder makes.
  CExecutable* owner = nullptr;
  // Panes are made under it when the build pass gives no parent view.
  CView* defaultParent = nullptr;
  // The window that a layout is built into.
  CWindow* targetWindow = nullptr;
  // The window made or adopted for the text's top-level view.
  CWindow* rootWindow = nullptr;
  // The view that pane builders are measured against while the text is read: the root window once it exists.
  CView* currentParent = nullptr;
  // When set, the generator writes the solved size of the top-level view here (width, height) and builds nothing.
  std::uint32_t* measureOutput = nullptr;
  void* client = nullptr;
};

}  // namespace Tarvo
