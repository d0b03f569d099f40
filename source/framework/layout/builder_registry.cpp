/*
 * Maps class names to view builders in a hash table whose buckets are singly linked chains. A
 * builder enters itself in its base constructor and takes itself out in its destructor, so the
 * table holds plain pointers and owns only its entries. The free functions look builders up, list
 * their names and let each one define its constants for a build.
 */
#include <cstring>
#include <memory>
#include <vector>

#include "framework/core/process/utilities.h"
#include "framework/layout/view_builder.h"

namespace Tarvo {

namespace {

// Owns the rest of its chain through next, but not the builder.
struct RegistryEntry {
  std::unique_ptr<RegistryEntry> next;
  std::string name;
  CViewBuilderBase* builder = nullptr;
};

// Made by the first registration or lookup, so that builders of every file may register while the module's
// static objects are constructed, in whatever order.
class Registry {
 public:
  static Registry& Get() {
    static Registry registry;
    return registry;
  }

  RegistryEntry* Find(const char* name, std::size_t length) const {
    for (RegistryEntry* entry = buckets_[Bucket(name, length)].get(); entry; entry = entry->next.get()) {
      // Lengths are compared first, so a name never matches a longer one that starts with it. An
      // empty name skips memcmp, as the pointer may then be null.
      if (entry->name.size() == length && (length == 0 || std::memcmp(entry->name.data(), name, length) == 0)) {
        return entry;
      }
    }
    return nullptr;
  }

  // Does not look for duplicates; InsertViewBuilder calls Find first. New entries go to the head,
  // so a chain runs from newest to oldest.
  void Add(const char* name, std::size_t length, CViewBuilderBase* builder) {
    auto entry = std::make_unique<RegistryEntry>();
    entry->name.assign(name, length);
    entry->builder = builder;
    std::unique_ptr<RegistryEntry>& head = buckets_[Bucket(name, length)];
    entry->next = std::move(head);
    head = std::move(entry);
  }

  // The builder must match as well as the name. If B has replaced A under one name, destroying A
  // finds B's pointer and leaves the entry in place.
  void Remove(const char* name, std::size_t length, const CViewBuilderBase* builder) {
    for (std::unique_ptr<RegistryEntry>* link = &buckets_[Bucket(name, length)]; *link; link = &(*link)->next) {
      RegistryEntry& entry = **link;
      if (entry.builder == builder && entry.name.size() == length &&
          (length == 0 || std::memcmp(entry.name.data(), name, length) == 0)) {
        *link = std::move(entry.next);
        // The assignment detached the rest of the chain before destroying the entry, so entry now
        // dangles and the loop must not go on.
        return;
      }
    }
  }

  template <typename Visit>
  void ForEach(Visit&& visit) const {
    for (const auto& head : buckets_) {
      for (RegistryEntry* entry = head.get(); entry; entry = entry->next.get()) visit(*entry);
    }
  }

 private:
  Registry() : buckets_(kNameTableBuckets) {}

  static std::size_t Bucket(const char* name, std::size_t length) { return HashBytes(name, length, kNameTableBuckets); }

  std::vector<std::unique_ptr<RegistryEntry>> buckets_;
};

}  // namespace

// Returns whether the name now stands for this builder. Without replace, a name held by another
// builder stays as it is and the result is false.
bool InsertViewBuilder(const char* name, CViewBuilderBase* builder, bool replace) {
  const std::size_t length = SafeStrLen(name);
  Registry& registry = Registry::Get();
  if (RegistryEntry* existing = registry.Find(name, length)) {
    if (replace) existing->builder = builder;
    return existing->builder == builder;
  }
  registry.Add(name, length, builder);
  return true;
}

CViewBuilderBase* FindViewBuilder(const char* name) {
  const RegistryEntry* entry = Registry::Get().Find(name, SafeStrLen(name));
  return entry != nullptr ? entry->builder : nullptr;
}

// A builder entered under two names is called once for each. Entries must not be removed during
// the walk, which still follows their next pointers.
void DefineAllBuilderConstants(CBuildContext& context) {
  Registry::Get().ForEach([&](const RegistryEntry& entry) { entry.builder->DefineConstants(context); });
}

std::size_t CountViewBuilders() {
  std::size_t count = 0;
  Registry::Get().ForEach([&](const RegistryEntry&) { ++count; });
  return count;
}

// The index counts in ForEach order, bucket by bucket, so a new registration can shift it. An
// index past the end gives an empty string.
std::string GetViewBuilderName(std::size_t index) {
  std::string name;
  std::size_t at = 0;
  Registry::Get().ForEach([&](const RegistryEntry& entry) {
    if (at++ == index) name = entry.name;
  });
  return name;
}

// Registers className_ and not the argument, so null becomes the empty name. With replace set, the
// builder constructed last takes the name.
CViewBuilderBase::CViewBuilderBase(const char* className) : className_(className == nullptr ? "" : className) {
  InsertViewBuilder(className_.c_str(), this, true);
}

// The constructor called Registry::Get, so the registry was complete before any static builder was
// and is destroyed after it.
CViewBuilderBase::~CViewBuilderBase() { Registry::Get().Remove(className_.data(), className_.size(), this); }

void CViewBuilderBase::DefineConstants(CBuildContext&) {}

void CViewBuilderBase::Prepare(CBuildContext&) {}

}  // namespace Tarvo
