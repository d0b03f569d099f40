// The six pictures of a button or control face, one per visual state, behind one shared handle. Loading fills the
// states that have no picture of their own from the others, so every state can be drawn.
#pragma once

#include <cstdint>

#include "framework/drawing/pictures/picture.h"

namespace Tarvo {

class CString;

enum class PictureState : std::int32_t {
  kNormal = 0,
  kPressed = 1,
  kRollover = 2,
  kInactive = 3,
  kDisabled = 4,
  kDisabledInactive = 5,
};

class CPictureSet {
 public:
  static constexpr int kStateCount = 6;
  // The alpha an inactive face keeps when it has no picture of its own.
  static constexpr double kInactiveFade = 0.4;

  // A handle without a set: every state answers an empty picture.
  CPictureSet() = default;
  // Retains the other set.
  CPictureSet(const CPictureSet& other);
  CPictureSet& operator=(const CPictureSet& other);
  ~CPictureSet() { Release(); }

  // A new set of six empty pictures.
  static CPictureSet Create();
  // A new set loaded by name: the rollover state always shows the normal picture.
  static CPictureSet LoadByName(const CString& name);

  // Both make the set private and empty first. The id is taken as a 16-bit value.
  void LoadById(std::int32_t id);
  void LoadByNameUnique(const CString& name);

  void Release();
  void Assign(const CPictureSet& other) { *this = other; }
  // A shared set is left to its other owners and this handle gets a new empty one; a private set is emptied. It
  // prepares a load; it does not copy.
  void MakeUnique();
  bool IsShared() const;

  // 1 pressed, 2 rollover, 3 inactive, 4 disabled, 5 disabled-inactive, any other number normal.
  CPicture GetPicture(std::int32_t state) const;
  CPicture GetNormalPicture() const { return GetPicture(static_cast<std::int32_t>(PictureState::kNormal)); }
  CPicture GetDisabledPicture() const { return GetPicture(static_cast<std::int32_t>(PictureState::kDisabled)); }
  CPicture GetPictureForState(bool enabled, bool active, bool pressed, bool rollover) const;
  std::int32_t GetWidth() const { return GetNormalPicture().GetWidth(); }
  std::int32_t GetHeight() const { return GetNormalPicture().GetHeight(); }
  CPointL GetSize() const { return GetNormalPicture().GetSize(); }

 private:
  struct Record;
  template <typename Key>
  void LoadStates(const Key& key, bool withRollover);

  Record* record_ = nullptr;
};

}  // namespace Tarvo
