// The reference counting behind the brush, pen and font handles: a handle points at a record whose referenceCount is
// the number of handles that share it.
#pragma once

namespace Tarvo {

// Lets go of a record; the last handle to let go deletes it.
template <class Record>
void ReleaseRecord(Record* record) {
  if (--record->referenceCount == 0) delete record;
}

// Points a handle at another handle's record, letting go of its own; nothing when both share one already.
template <class Record>
void ShareRecord(Record*& mine, Record* theirs) {
  if (mine == theirs) return;
  ++theirs->referenceCount;
  ReleaseRecord(mine);
  mine = theirs;
}

}  // namespace Tarvo
