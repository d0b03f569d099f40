/*
 * Keeps the pictures of a control's states in one counted heap record that copies of a handle
 * share. A load works on a record that no other handle holds, tries one resource type per state
 * under the same key, and then fills the states that stayed empty from the others. Callers ask by
 * state number or by flags and get a picture by value. The count is a plain integer without
 * locking, so handles to one record must not be copied or released on several threads at once.
 */
#include "framework/drawing/pictures/picture_set.h"

#include "framework/core/process/process.h"

namespace Tarvo {

struct CPictureSet::Record {
  // Starts at 1 for the handle that stores the new record, so Create and MakeUnique add nothing.
  std::int32_t references = 1;
  CPicture pictures[kStateCount];
};

namespace {

constexpr std::int32_t kFirstDarkLevel = 2;

int Slot(PictureState state) { return static_cast<int>(state); }

bool UsesDarkPictures() {
  const CProcess* process = GetProcess();
  return process != nullptr && process->GetBrightnessLevel() >= kFirstDarkLevel;
}

}  // namespace

CPictureSet::CPictureSet(const CPictureSet& other) : record_(other.record_) {
  if (record_ != nullptr) ++record_->references;
}

CPictureSet& CPictureSet::operator=(const CPictureSet& other) {
  // Taken before the release, so that assigning a set to itself keeps it.
  Record* record = other.record_;
  if (record != nullptr) ++record->references;
  Release();
  record_ = record;
  return *this;
}

void CPictureSet::Release() {
  // The last owner deletes the record. Clearing the pointer afterwards makes a second Release,
  // such as the destructor's, do nothing.
  if (record_ != nullptr && --record_->references == 0) delete record_;
  record_ = nullptr;
}

CPictureSet CPictureSet::Create() {
  CPictureSet set;
  set.record_ = new Record;
  return set;
}

CPictureSet CPictureSet::LoadByName(const CString& name) {
  CPictureSet set = Create();
  set.LoadStates(name, /*withRollover=*/false);
  return set;
}

void CPictureSet::LoadById(std::int32_t id) {
  MakeUnique();
  // Keeps the low 16 bits with their sign: 128 stays 128, 40000 becomes -25536.
  LoadStates(static_cast<std::int32_t>(static_cast<std::int16_t>(id)), /*withRollover=*/true);
}

void CPictureSet::LoadByNameUnique(const CString& name) {
  MakeUnique();
  LoadStates(name, /*withRollover=*/false);
}

bool CPictureSet::IsShared() const { return record_ != nullptr && record_->references > 1; }

void CPictureSet::MakeUnique() {
  if (record_ == nullptr || IsShared()) {
    Release();
    record_ = new Record;
    return;
  }
  // The sole owner reuses its record. It must be emptied, since a load by name skips the rollover
  // and an old picture there would stop the fallback.
  for (CPicture& picture : record_->pictures) picture = CPicture();
}

template <typename Key>
void CPictureSet::LoadStates(const Key& key, bool withRollover) {
  // Needs a record, which Create or MakeUnique has provided.
  CPicture* pictures = record_->pictures;
  CPicture& normal = pictures[Slot(PictureState::kNormal)];
  // The plain type is loaded when dark pictures are not wanted or the dark one fails to load.
  if (!UsesDarkPictures() || !normal.Load(kDarkNormalResType, key)) normal.Load(kNormalResType, key);

  struct StateSource {
    PictureState state;
    ResType type;
  };
  const StateSource sources[] = {
      {PictureState::kPressed, kPressedResType},
      {PictureState::kRollover, kRolloverResType},
      {PictureState::kInactive, kInactiveResType},
      {PictureState::kDisabled, kDisabledResType},
      {PictureState::kDisabledInactive, kDisabledInactiveResType},
  };
  for (const StateSource& source : sources) {
    if (source.state == PictureState::kRollover && !withRollover) continue;
    pictures[Slot(source.state)].Load(source.type, key);
  }

  auto fallBack = [&](PictureState state, PictureState from) {
    CPicture& picture = pictures[Slot(state)];
    if (!picture.IsLoaded()) picture = pictures[Slot(from)];
  };
  // The order matters, as each step may copy the result of an earlier one. With a normal picture
  // alone, pressed and rollover equal it, inactive is its faded copy, and both disabled states
  // repeat that faded copy.
  fallBack(PictureState::kPressed, PictureState::kNormal);
  fallBack(PictureState::kRollover, PictureState::kNormal);
  if (!pictures[Slot(PictureState::kInactive)].IsLoaded()) {
    pictures[Slot(PictureState::kInactive)] = normal;
    pictures[Slot(PictureState::kInactive)].Fade(kInactiveFade);
  }
  fallBack(PictureState::kDisabled, PictureState::kInactive);
  fallBack(PictureState::kDisabledInactive, PictureState::kDisabled);
}

CPicture CPictureSet::GetPicture(std::int32_t state) const {
  if (record_ == nullptr) return CPicture();
  // Keeps the index inside the array: -1, 0 and 6 all give the normal picture.
  const bool known = state >= Slot(PictureState::kPressed) && state <= Slot(PictureState::kDisabledInactive);
  return record_->pictures[known ? state : Slot(PictureState::kNormal)];
}

CPicture CPictureSet::GetPictureForState(bool enabled, bool active, bool pressed, bool rollover) const {
  PictureState state = PictureState::kNormal;
  if (enabled && active) {
    state = pressed ? PictureState::kPressed : rollover ? PictureState::kRollover : PictureState::kNormal;
  } else if (enabled) {
    state = PictureState::kInactive;
  } else {
    state = active ? PictureState::kDisabled : PictureState::kDisabledInactive;
  }
  return GetPicture(Slot(state));
}

}  // namespace Tarvo
