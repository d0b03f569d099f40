#include "framework/core/services/service.h"

namespace Tarvo {
namespace {

CService*& ChainHead() {
  static CService* head = nullptr;
  return head;
}

}  // namespace

void CService::Link() {
  if (linked_) return;
  next_ = ChainHead();
  ChainHead() = this;
  linked_ = true;
}

void ShutdownServices() {
  CService*& head = ChainHead();
  while (head != nullptr) {
    CService* service = head;
    head = service->next_;
    service->next_ = nullptr;
    service->linked_ = false;
    service->Release();
  }
}

}  // namespace Tarvo
