// A node of the executable tree: something that is opened, run and closed with its children. Run() nests one run
// of the process's event loop and loops until the node's continuation test says stop; a modal dialog inside a host
// call is such a nested run.
#pragma once

#include <cstdint>

#include "framework/core/memory/list.h"
#include "framework/core/messaging/flags.h"
#include "framework/core/messaging/messenger.h"

namespace Tarvo {

class CExecutable : public virtual CMessenger {
 public:
  static constexpr unsigned kOpen = 0x1;
  static constexpr unsigned kStopRequested = 0x2;
  static constexpr unsigned kAutoOpen = 0x4;
  static constexpr unsigned kOwnedByParent = 0x8;

  CExecutable(CExecutable* parent, CObjID id, bool active, bool enabled, bool autoOpen, bool owned);
  explicit CExecutable(CExecutable* parent = nullptr, bool autoOpen = false, bool owned = false);
  // Closes the node; surviving children are left without parent and supervisor.
  ~CExecutable() override;

  CExecutable* GetParent() const { return parent_; }
  const CList<CExecutable, CObjectBlock>& GetChildren() const { return children_; }

  CMessenger* FindSubordinate(CObjID id) override { return FindChildByID(id); }
  CExecutable* GetExecutable() override { return this; }

  virtual CMessenger* FindChildByID(CObjID id);
  virtual bool IsOpen() const { return flags_.Has(kOpen); }
  virtual bool IsClosed() const { return !IsOpen(); }
  virtual bool IsStopRequested() const { return flags_.Has(kOpen | kStopRequested); }
  virtual bool IsAutoOpen() const { return flags_.Has(kAutoOpen); }
  virtual bool IsOwnedByParent() const { return flags_.Has(kOwnedByParent); }
  virtual void SetStopRequest(bool stop) { flags_.Set(kStopRequested, stop); }
  // Sets or withdraws the request here and on every ancestor.
  virtual void RequestStop(bool stop);
  virtual void SetAutoOpen(bool autoOpen) { flags_.Set(kAutoOpen, autoOpen); }
  virtual void SetOwnedByParent(bool owned) { flags_.Set(kOwnedByParent, owned); }

  virtual void Open();
  virtual void Close();
  virtual void SetOpen(bool open);
  virtual void ToggleOpen() { SetOpen(!IsOpen()); }
  virtual bool CanStop() { return true; }
  virtual void CheckChildren(bool stop);
  virtual void ChildClosed(CExecutable*) {}
  // The loop test. `stop` says whether a stop is asked for; the answer is whether to go on.
  virtual bool CheckContinue(bool stop);
  virtual void Suspend();
  virtual void Resume(bool flag);
  virtual bool ShouldRun() { return true; }
  virtual void Run();
  virtual void RunFinished() {}
  virtual void Execute();

  virtual void DoOpen() {}
  virtual void DoClose() {}
  virtual void DoSuspend() {}
  virtual void DoResume(bool) {}

 private:
  void DeleteIfOwned(CExecutable* child, bool owned);

  CExecutable* parent_;
  CList<CExecutable, CObjectBlock> children_;
  CFlags<unsigned> flags_;
  CList<CExecutable, CObjectBlock> spare_;
};

// The node whose Run() loop is innermost; null outside any run.
CExecutable* GetCurrentExecutable();

}  // namespace Tarvo
