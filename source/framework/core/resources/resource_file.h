// Reading typed, numbered or named resources into a block: pictures from the icon store first, everything else
// from one resource file or the whole chain of open ones. On failure the block is emptied.
#pragma once

#include <cstdint>

namespace Tarvo {

class CBlock;
class CString;

using ResType = std::uint32_t;

class CResourceFile {
 public:
  static constexpr std::int16_t kCurrentChain = -1;
  static constexpr std::size_t kMaxNameLength = 254;

  // kCurrentChain: the current resource file and its chain, without switching.
  explicit CResourceFile(std::int16_t file = kCurrentChain, bool searchAll = true)
      : file_(file), searchAll_(searchAll) {}

  int Count(ResType type) const;
  bool Read(CBlock& block, ResType type, std::int16_t id, bool release = true) const;
  // A name longer than 254 characters is refused: false, the block untouched.
  bool ReadNamed(CBlock& block, ResType type, const CString& name, bool release = true) const;
  // 0-based among the resources of the type; resource files only.
  bool ReadIndexed(CBlock& block, ResType type, int index, bool release = true) const;

 private:
  std::int16_t file_;
  bool searchAll_;
};

// The framework's own resource file, as EnterFramework recorded it.
std::int16_t GetFrameworkResFileRef();

}  // namespace Tarvo
