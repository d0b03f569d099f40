// Process-wide singletons that live from their first request to the end of the host call. Each is kept by a static
// holder, a CServiceT<T>, that makes the instance on demand and links itself at the head of one chain;
// ShutdownServices ends them newest first, and the next request makes each again.
#pragma once

namespace Tarvo {

class CService {
 public:
  CService() = default;
  CService(const CService&) = delete;
  CService& operator=(const CService&) = delete;
  virtual ~CService() = default;

  // Destroys the instance, leaving the holder ready to make a new one.
  virtual void Release() = 0;

 protected:
  // Links this holder at the head of the chain, once: a holder whose replacement failed to be made is still linked.
  void Link();

 private:
  friend void ShutdownServices();
  CService* next_ = nullptr;
  bool linked_ = false;
};

// Ends every linked service, newest first; one made while another is being released ends in the same pass.
void ShutdownServices();

template <typename T>
class CServiceT : public CService {
 public:
  ~CServiceT() override { delete instance_; }

  void Release() override {
    T* instance = instance_;
    instance_ = nullptr;
    delete instance;
  }

  // The accessor's work: the instance, made and linked on the first request when create is true.
  T* Get(bool create) {
    if (instance_ != nullptr || !create) return instance_;
    T* made = Create();
    if (made == nullptr) return nullptr;
    instance_ = made;
    Link();
    return instance_;
  }

  // Replaces an existing instance by a new one; nothing without one. The old one goes first, so that what it undoes
  // on its way out (a hook it installed) does not undo the new one.
  void Recreate() {
    if (instance_ == nullptr) return;
    Release();
    instance_ = Create();
  }

 protected:
  // A holder whose service needs more than default construction overrides this.
  virtual T* Create() { return new T(); }

 private:
  T* instance_ = nullptr;
};

}  // namespace Tarvo
