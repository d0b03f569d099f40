#include "host/engine_services/script_params.h"

#include "abi/results.h"
#include "host/engine_services/host_memory.h"

namespace Project {

namespace {

constexpr abi::DescriptorKey kHorizontalKey = abi::MakeFourCC("Hrzn");
constexpr abi::DescriptorKey kVerticalKey = abi::MakeFourCC("Vrtc");

void KeepFirst(std::int16_t* status, std::int16_t next) {
  if (*status == 0) *status = next;
}

bool CanRead(const abi::ReadDescriptorProcs* procs) { return procs && procs->open && procs->close && procs->getKey; }

bool CanWrite(const abi::WriteDescriptorProcs* procs) { return procs && procs->open && procs->close; }

}  // namespace

bool ReadScriptParams(void* block, const abi::HandleProcs* handleProcs, abi::DescriptorParameters* parameters,
                      ScriptReader reader, std::int16_t* status) {
  *status = 0;
  if (!parameters || !parameters->descriptor || !CanRead(parameters->readProcs)) return false;
  abi::ReadDescriptor token = parameters->readProcs->open(parameters->descriptor, nullptr);
  if (!token) {
    *status = abi::kOutOfMemory;
    return false;
  }
  const bool read = reader(block, parameters, &token, status);
  parameters->readProcs->close(token);
  DisposeHostHandle(handleProcs, parameters->descriptor);
  parameters->descriptor = nullptr;
  return read;
}

// A writer's failure is not hidden by a close that succeeds: the first failing status is the one handed back.
bool WriteScriptParams(void* block, const abi::HandleProcs* handleProcs, abi::DescriptorParameters* parameters,
                       ScriptWriter writer, std::int16_t* status) {
  *status = 0;
  if (!parameters || !CanWrite(parameters->writeProcs)) return false;
  abi::WriteDescriptor token = parameters->writeProcs->open();
  if (!token) {
    *status = abi::kOutOfMemory;
    return false;
  }
  const bool wrote = writer(block, parameters, &token, status);
  if (parameters->descriptor) {
    DisposeHostHandle(handleProcs, parameters->descriptor);
    parameters->descriptor = nullptr;
  }
  KeepFirst(status, parameters->writeProcs->close(token, &parameters->descriptor));
  return wrote && *status == 0;
}

// A point that failed half-way is a failure, even when closing its object succeeds.
bool ReadScriptPoint(const abi::HandleProcs* handleProcs, const abi::DescriptorParameters* parameters,
                     abi::ReadDescriptor token, double* horizontal, double* vertical, std::int16_t* status) {
  *horizontal = 0;
  *vertical = 0;
  *status = 0;
  const abi::ReadDescriptorProcs* procs = parameters ? parameters->readProcs : nullptr;
  if (!CanRead(procs) || !procs->getObject || !procs->getFloat) {
    *status = abi::kOutOfMemory;
    return false;
  }
  abi::DescriptorClass objectClass = 0;
  abi::Handle object = nullptr;
  *status = procs->getObject(token, &objectClass, &object);
  abi::ReadDescriptor point = object ? procs->open(object, nullptr) : nullptr;
  if (!point) {
    KeepFirst(status, abi::kOutOfMemory);
    if (object) DisposeHostHandle(handleProcs, object);
    return false;
  }
  abi::DescriptorKey key = 0;
  abi::DescriptorType type = 0;
  std::int32_t flags = 0;
  while (*status == 0 && procs->getKey(point, &key, &type, &flags)) {
    if (key == kVerticalKey) {
      *status = procs->getFloat(point, vertical);
    } else if (key == kHorizontalKey) {
      *status = procs->getFloat(point, horizontal);
    }
  }
  KeepFirst(status, procs->close(point));
  DisposeHostHandle(handleProcs, object);
  return *status == 0;
}

bool WriteScriptPoint(const abi::HandleProcs* handleProcs, const abi::WriteDescriptorProcs* writeProcs,
                      abi::WriteDescriptor token, abi::DescriptorKey key, double horizontal, double vertical,
                      std::int16_t* status) {
  *status = 0;
  if (!CanWrite(writeProcs) || !writeProcs->putFloat || !writeProcs->putObject) {
    *status = abi::kOutOfMemory;
    return false;
  }
  abi::WriteDescriptor point = writeProcs->open();
  if (!point) {
    *status = abi::kOutOfMemory;
    return false;
  }
  KeepFirst(status, writeProcs->putFloat(point, kHorizontalKey, &horizontal));
  KeepFirst(status, writeProcs->putFloat(point, kVerticalKey, &vertical));
  abi::Handle object = nullptr;
  KeepFirst(status, writeProcs->close(point, &object));
  KeepFirst(status, writeProcs->putObject(token, key, abi::kPointClass, object));
  if (object) DisposeHostHandle(handleProcs, object);
  return *status == 0;
}

bool ReadScriptPoints(const abi::HandleProcs* handleProcs, const abi::DescriptorParameters* parameters,
                      abi::ReadDescriptor token, std::int32_t* count, double* horizontal, double* vertical,
                      std::int16_t* status) {
  *status = 0;
  const std::int32_t wanted = *count;
  for (std::int32_t i = 0; i < wanted; ++i) {
    if (!ReadScriptPoint(handleProcs, parameters, token, &horizontal[i], &vertical[i], status)) {
      *count = i;
      return false;
    }
  }
  return *status == 0;
}

bool WriteScriptPoints(const abi::HandleProcs* handleProcs, const abi::WriteDescriptorProcs* writeProcs,
                       abi::WriteDescriptor token, abi::DescriptorKey key, std::int32_t* count,
                       const double* horizontal, const double* vertical, std::int16_t* status) {
  *status = 0;
  for (std::int32_t i = 0; i < *count; ++i) {
    if (!WriteScriptPoint(handleProcs, writeProcs, token, key, horizontal[i], vertical[i], status)) {
      *count = i;
      return false;
    }
  }
  return *status == 0;
}

}  // namespace Project
