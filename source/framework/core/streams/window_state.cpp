#include "framework/core/streams/window_state.h"

#include "framework/core/streams/container.h"

namespace Tarvo {

namespace {

void WriteRect(CStream& stream, const CRectL& rect) {
  stream.WriteInt32(rect.left);
  stream.WriteInt32(rect.top);
  stream.WriteInt32(rect.right);
  stream.WriteInt32(rect.bottom);
}

CRectL ReadRect(CStream& stream) {
  CRectL rect;
  rect.left = stream.ReadInt32();
  rect.top = stream.ReadInt32();
  rect.right = stream.ReadInt32();
  rect.bottom = stream.ReadInt32();
  return rect;
}

}  // namespace

CWindowState::CWindowState(std::int32_t stateKind, const CRectL& rect) : state(stateKind), last(rect), user(rect) {}

CWindowState::CWindowState(std::int32_t monitorSelector, const CPointL& windowSize, const CPointL& windowPosition)
    : monitor(monitorSelector), size(windowSize), position(windowPosition) {}

void CWindowState::SetRects(std::int32_t stateKind, const CRectL& lastRect, const CRectL& userRect) {
  state = stateKind;
  last = lastRect;
  user = userRect;
}

void CWindowState::SetDefaultSize(const CPointL& defaultSize) {
  if (size.x == 0) size.x = defaultSize.x;
  if (size.y == 0) size.y = defaultSize.y;
}

void CWindowState::Write(CStream& stream) const {
  CMemoryContainer payload(CMemoryContainer::kDefaultQuantum);
  payload.SetSwapBytes(stream.GetSwapBytes());
  payload.WriteInt32(state);
  payload.WriteInt32(monitor);
  WriteRect(payload, last);
  WriteRect(payload, user);
  payload.WriteInt32(size.x);
  payload.WriteInt32(size.y);
  payload.WriteInt32(position.x);
  payload.WriteInt32(position.y);
  payload.WriteInt16(slop.x);
  payload.WriteInt16(slop.y);
  stream.WriteUInt32(kVersion);
  stream.WriteUInt32(static_cast<std::uint32_t>(payload.GetSize()));
  stream.WriteContainer(payload);
}

void CWindowState::Read(CStream& stream) {
  const std::uint32_t version = stream.ReadUInt32();
  const std::uint32_t length = stream.ReadUInt32();
  if (version != kVersion) {
    stream.Skip(length);
    return;
  }
  CWindowState read;
  read.state = stream.ReadInt32();
  read.monitor = stream.ReadInt32();
  read.last = ReadRect(stream);
  read.user = ReadRect(stream);
  read.size.x = stream.ReadInt32();
  read.size.y = stream.ReadInt32();
  read.position.x = stream.ReadInt32();
  read.position.y = stream.ReadInt32();
  read.slop.x = static_cast<std::int16_t>(stream.ReadUInt16());
  read.slop.y = static_cast<std::int16_t>(stream.ReadUInt16());
  *this = read;
}

}  // namespace Tarvo
