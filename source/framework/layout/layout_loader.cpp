/*
 * Builds a view from a layout text. The block and resource entries first make a NUL-terminated
 * copy, then join the text path. There a generator and root scope are set up, the constants are
 * defined, and only then is the text parsed, since it refers to those constants by name.
 */
#include "framework/layout/layout_loader.h"

#include <cstring>

#include "framework/core/memory/block.h"
#include "framework/core/text/string.h"
#include "framework/layout/build_context.h"
#include "framework/layout/glancepath_scope.h"
#include "framework/layout/layout_constants.h"
#include "framework/layout/ora_generator.h"
#include "framework/layout/view_builder.h"
#include "framework/layout/view_definition.h"

namespace Tarvo {

namespace {

// The generator and the root scope live for one build and are gone, with the context's pointer to the
// generator, whether the build returns or raises.
class BuildScope {
 public:
  explicit BuildScope(CBuildContext& context) : context_(context) {
    context_.generator = std::make_unique<COraGenerator>(context_);
    try {
      root_ = CGlancepathScope::MakeRoot(context_.generator.get(), true);
    } catch (...) {
      // A constructor that throws gets no destructor call, so the generator has to be taken out of
      // the context here.
      context_.generator.reset();
      throw;
    }
    context_.generator->SetRootScope(root_.get());
  }
  ~BuildScope() {
    // Undoes the constructor in reverse: the generator lets go of the root scope before that is
    // freed, and the scope, made with a pointer to the generator, goes before the generator.
    context_.generator->SetRootScope(nullptr);
    root_.reset();
    context_.generator.reset();
  }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;

  CGlancepathScope& Root() { return *root_; }

 private:
  CBuildContext& context_;
  std::unique_ptr<CGlancepathScope> root_;
};

CView* BuildTerminatedCopy(CBuildContext& context, const CBlock& block) {
  CPointerBlock text;
  // One byte more than the block: 5 bytes give a buffer of 6 with the NUL at index 5. An empty
  // block skips the copy and is parsed as an empty text.
  text.SetLength(block.GetLength() + 1, false);
  if (block.GetLength() != 0) std::memcpy(text.GetData(), block.GetData(), block.GetLength());
  text.GetDataAs<char>()[block.GetLength()] = '\0';
  return BuildFromLayoutText(context, text.GetDataAs<const char>());
}

}  // namespace

CView* BuildFromLayoutText(CBuildContext& context, const char* text) {
  // Comes before the null test, so even a null text drops a generator left in the context.
  context.generator.reset();
  if (text == nullptr) return nullptr;
  BuildScope build(context);
  DefineLayoutConstants(context);
  DefineAllBuilderConstants(context);
  return ParseViewDefinition(build.Root(), text);
}

CView* BuildFromLayoutBlock(CBuildContext& context, const CBlock& block) { return BuildTerminatedCopy(context, block); }

CView* BuildFromLayoutResourceId(CBuildContext& context, std::int16_t id) {
  CMemoryBlock block;
  if (!CResourceFile(GetFrameworkResFileRef(), true).Read(block, kLayoutResourceType, id, true)) return nullptr;
  return BuildTerminatedCopy(context, block);
}

CView* BuildFromLayoutResourceName(CBuildContext& context, const CString& name) {
  CMemoryBlock block;
  if (!CResourceFile(GetFrameworkResFileRef(), true).ReadNamed(block, kLayoutResourceType, name, true)) {
    return nullptr;
  }
  return BuildTerminatedCopy(context, block);
}

}  // namespace Tarvo
