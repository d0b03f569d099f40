// The message kinds besides commands and keys: menu updates, scrolling, value changes and Apple events.
#pragma once

#include "framework/core/geometry/point.h"
#include "framework/core/messaging/message.h"
#include "os/timing_trace.h"

namespace Tarvo {

class CMenuItem;
class CString;

// How a menu-update message reaches its item; the menu layer installs these.
struct MenuItemOperations {
  void (*setEnabled)(CMenuItem* item, bool enabled, void* nativeMenu, std::int32_t index) = nullptr;
  void (*setText)(CMenuItem* item, const CString& text, void* nativeMenu, std::int32_t index) = nullptr;
};
void SetMenuItemOperations(const MenuItemOperations& operations);

class CMenuMessage : public CMessage {
 public:
  CMenuMessage(std::uint32_t what, CMenuItem* item, void* nativeMenu, std::int32_t index, std::int32_t extra)
      : CMessage(what), item_(item), nativeMenu_(nativeMenu), index_(index), extra_(extra) {}
  CMenuMessage(const CMenuMessage& other) = default;
  CMessage* Clone() const override { return new CMenuMessage(*this); }

  CMenuItem* GetItem() const { return item_; }
  void* GetNativeMenu() const { return nativeMenu_; }
  std::int32_t GetIndex() const { return index_; }
  std::int32_t GetExtra() const { return extra_; }

  // Passed to the carried item; nothing without one.
  void EnableItem(bool enabled) const;
  void SetItemText(const CString& text) const;

 private:
  CMenuItem* item_;
  void* nativeMenu_;
  std::int32_t index_;
  std::int32_t extra_;
};

class CScrollMessage : public CMessage {
 public:
  CScrollMessage(CMessenger* source, std::uint32_t what, const CPointL& a, const CPointL& b, const CPointL& c,
                 const CPointL& d)
      : CMessage(source, what), points_{a, b, c, d} {}
  CScrollMessage(const CScrollMessage& other) = default;
  CMessage* Clone() const override { return new CScrollMessage(*this); }

  const CPointL& GetPoint(int index) const { return points_[index]; }

 private:
  CPointL points_[4];
};

class CValueMessage : public CMessage {
 public:
  // A control's new value: the timing trace marks each one made.
  CValueMessage(CMessenger* source, std::uint32_t what, std::int32_t value) : CMessage(source, what), value_(value) {
    os::TimingMark("value message");
  }
  CValueMessage(CMessenger* source, CKeyboardMod modifiers, CSystemTime time, std::uint32_t what, std::int32_t value)
      : CMessage(source, modifiers, time, what), value_(value) {
    os::TimingMark("value message");
  }
  CValueMessage(const CValueMessage& other) = default;
  CMessage* Clone() const override { return new CValueMessage(*this); }

  std::int32_t GetValue() const { return value_; }

 private:
  std::int32_t value_;
};

// One Apple-event descriptor, not owned. This system receives none, so a descriptor holds no attributes.
class CAppleEvent {
 public:
  explicit CAppleEvent(const void* descriptor = nullptr) : descriptor_(descriptor) {}
  virtual ~CAppleEvent() = default;
  // True exactly when the descriptor has no missed-keyword attribute.
  virtual bool GotRequiredParams() const;
  const void* GetDescriptor() const { return descriptor_; }

 private:
  const void* descriptor_;
};

class CAppleEventMessage : public CMessage {
 public:
  CAppleEventMessage(std::uint32_t eventClass, std::uint32_t eventID, CAppleEvent* event, CAppleEvent* reply)
      : CMessage(0), eventClass_(eventClass), eventID_(eventID), event_(event), reply_(reply) {}
  CAppleEventMessage(const CAppleEventMessage& other) = default;
  CMessage* Clone() const override { return new CAppleEventMessage(*this); }

  std::uint32_t GetEventClass() const { return eventClass_; }
  std::uint32_t GetEventID() const { return eventID_; }
  CAppleEvent* GetEvent() const { return event_; }
  CAppleEvent* GetReply() const { return reply_; }

 private:
  std::uint32_t eventClass_;
  std::uint32_t eventID_;
  CAppleEvent* event_;
  CAppleEvent* reply_;
};

}  // namespace Tarvo
