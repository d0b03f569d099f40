/*
 * Handles the host's selector calls for one run of the filter. Prepare places a CropRunData in
 * host memory, stores its address in the data slot, acquires the suites and wraps the source
 * channels as images. Start finds the record again through the slot, runs the analysis and puts
 * the corners into a descriptor handle. Finish tears the record down, and so does the entry point
 * after an error. The suite helpers share gBasicSuite, which is set by Prepare, so Start depends
 * on an earlier Prepare.
 */
#include "cropphotos/crop_photos_main.h"

#include <algorithm>
#include <new>

#include "abi/descriptors.h"
#include "abi/image_mode.h"
#include "abi/results.h"
#include "abi/suites.h"
#include "cropphotos/channel_port_image.h"
#include "cropphotos/run_driver.h"
#include "host/engine_services/host_memory.h"

namespace Project::CropPhotos {
namespace {

namespace abi = ::lumenvale_abi;

using Selector = abi::FilterSelector;

// The trailing spaces belong to both keys: a FourCC has four characters, so trimming them would
// make a different key.
constexpr abi::FourCC kOnePhotoKey = abi::MakeFourCC("One ");
constexpr abi::FourCC kCornersKey = abi::MakeFourCC("Vl  ");
constexpr std::int32_t kTileSize = 256;
constexpr std::int32_t kBufferSpaceRequest = 100000;
constexpr std::int32_t kWideDepth = 16;
// Answered when something is thrown out of Work. As it differs from kNoError, it also makes
// CropPhotosMain end the run.
constexpr abi::HostResult kExceptionResult = -1;

// Prepare sets this from the record before it acquires anything; the later calls reuse it. Acquire
// and Release both accept null.
const abi::BasicSuite* gBasicSuite = nullptr;

// Null stands for every kind of failure: no basic suite, no acquire function or a nonzero answer
// from the host. A suite obtained here must be paired with a Release of the same name and version.
template <typename Suite>
const Suite* Acquire(const abi::BasicSuite* basic, const char* name, std::int32_t version) {
  const void* suite = nullptr;
  if (!basic || !basic->acquireSuite || basic->acquireSuite(name, version, &suite) != 0) return nullptr;
  return static_cast<const Suite*>(suite);
}

void Release(const abi::BasicSuite* basic, const char* name, std::int32_t version) {
  if (basic && basic->releaseSuite) basic->releaseSuite(name, version);
}

// The target composite channels when there are any, else the alpha channels.
struct ChannelList {
  const abi::ChannelInfo* channels = nullptr;
  std::int32_t count = 0;
};
// The result points into the host's own arrays, so it is good only as long as the document info
// is. A positive count with a null array is treated as absent and falls through to the next
// choice; when nothing fits, the count is 0.
ChannelList ChooseChannels(const abi::FilterRecord& record) {
  const abi::DocumentInfo* info = record.documentInfo;
  if (!info) return {};
  if (info->targetCompositeCount > 0 && info->targetCompositeChannels)
    return {info->targetCompositeChannels, info->targetCompositeCount};
  if (info->alphaCount > 0 && info->alphaChannels) return {info->alphaChannels, info->alphaCount};
  return {};
}

// The answer stays false when the suite, the parameters, the descriptor or the key is missing, so
// only a stored nonzero value turns it on.
bool ReadOnePhoto(const abi::FilterRecord& record) {
  bool onePhoto = false;
  const auto* descriptors =
      Acquire<abi::DescriptorSuite>(gBasicSuite, abi::kDescriptorSuiteName, abi::kDescriptorSuiteVersion);
  if (!descriptors) return false;
  const abi::DescriptorParameters* parameters = record.descriptorParameters;
  abi::DescriptorRef descriptor = nullptr;
  if (parameters && parameters->descriptor &&
      descriptors->handleToDescriptor(parameters->descriptor, &descriptor) == 0 && descriptor) {
    abi::Boolean value = 0;
    if (descriptors->getBoolean(descriptor, kOnePhotoKey, &value) == 0) onePhoto = value != 0;
    // The descriptor is freed through the suite, so this has to come before the suite is released.
    descriptors->free(descriptor);
  }
  Release(gBasicSuite, abi::kDescriptorSuiteName, abi::kDescriptorSuiteVersion);
  return onePhoto;
}

// Fills the inputs that OpenSourceImages relies on, above all channelCount and sourceRect, and
// clears the image pointers so that EndRun deletes only images that were really made.
void ReadCropInputs(abi::FilterRecord& record, CropRunData& run) {
  run.record = &record;
  const std::int32_t modeChannels =
      ChannelCountForMode(record.documentInfo ? record.documentInfo->imageMode : record.imageMode);
  // The smallest of mode count, list length and port array size wins. A mode that counts 0 gives
  // channelCount 0 even when the list holds channels, and the last bound keeps later loops inside
  // the port arrays.
  const ChannelList list = ChooseChannels(record);
  // One targeted channel of an RGB document is a list of one.
  run.channelCount = std::min(modeChannels, std::min(list.count, kMaxSourcePorts));
  std::int32_t dx = 0, dy = 0;
  // Only a first channel that begins left of or above the origin shifts the rectangle. With
  // bounds.left at -20, a filterRect from 0 to 100 becomes -20 to 80; with bounds.left at 15 it
  // stays as it is.
  if (list.count > 0) {
    dx = std::min(0, list.channels[0].bounds.left);
    dy = std::min(0, list.channels[0].bounds.top);
  }
  const abi::Rect16& f = record.filterRect;
  run.sourceRect = SetIntRect(f.left + dx, f.top + dy, f.right + dx, f.bottom + dy);
  run.width = run.sourceRect.right - run.sourceRect.left;
  run.height = run.sourceRect.bottom - run.sourceRect.top;
  run.tileWidth = run.tileHeight = kTileSize;
  run.onePhoto = ReadOnePhoto(record);
  std::fill(std::begin(run.sourcePorts), std::end(run.sourcePorts), nullptr);
  run.sourceTransparencyPort = nullptr;
  run.image = run.transparencyImage = nullptr;
}

// False covers an empty channel list, a failed depth query and a throw while the images are built;
// Prepare reports all three as out of memory.
bool OpenSourceImages(CropRunData& run) {
  SetImagePortSuite(run.channelPortsSuite);
  const ChannelList list = ChooseChannels(*run.record);
  if (list.count <= 0) return false;
  abi::ChannelPort ports[kMaxSourcePorts] = {};
  for (std::int32_t i = 0; i < run.channelCount; ++i) ports[i] = list.channels[i].port;
  // A list with channels in it can only have come from a document info, so the pointer needs no
  // test of its own here.
  const abi::ChannelInfo* transparency = run.record->documentInfo->targetTransparency;
  // With no colour channel no port is touched: the image is empty.
  std::int32_t depth = 8;
  // The first port speaks for all of them: its depth decides how every image below is built.
  if (run.channelCount > 0 && run.channelPortsSuite->getDepth(ports[0], 0, &depth) != 0) return false;
  try {
    // For wide sources the images are built for the rectangle alone and the raw ports are kept in
    // the record. At other depths the images are built on the ports themselves and sourcePorts
    // stays null.
    if (depth == kWideDepth) {
      std::copy(ports, ports + run.channelCount, run.sourcePorts);
      run.sourceTransparencyPort = transparency ? transparency->port : nullptr;
      run.image = new CP8BitImage(run.channelCount, run.sourceRect);
      if (transparency) run.transparencyImage = new CP8BitImage(1, run.sourceRect);
    } else {
      run.image = new CP8BitImage(ports, run.channelCount);
      if (transparency) run.transparencyImage = new CP8BitImage(&transparency->port, 1);
    }
  } catch (...) {
    // An image made before the throw remains in the record, where EndRun finds and deletes it.
    return false;
  }
  return true;
}

// The host keeps the record's address in its integer data slot.
CropRunData* RunDataOf(std::intptr_t* data) {
  return data ? reinterpret_cast<CropRunData*>(*data) : nullptr;  // NOLINT(performance-no-int-to-ptr)
}

// Deletes the images, releases the suites and frees the run record; the data slot is cleared.
void EndRun(std::intptr_t* data) {
  CropRunData* run = RunDataOf(data);
  // A slot of 0 means there is no record. As the slot is cleared at the end, a second call returns
  // here.
  if (!run) return;
  // The images go first, while the channel ports suite is still held.
  delete run->image;
  delete run->transparencyImage;
  run->image = run->transparencyImage = nullptr;
  if (run->channelPortsSuite) Release(gBasicSuite, abi::kChannelPortsSuiteName, abi::kChannelPortsSuiteVersion2);
  if (run->progressSuite) Release(gBasicSuite, abi::kProgressSuiteName, abi::kProgressSuiteVersion);
  // Copied out because the record cannot be read once its destructor has run. The buffer suite is
  // released last, since it still has to dispose of the record's memory.
  const abi::BufferSuite* buffers = run->bufferSuite;
  run->~CropRunData();
  void* memory = run;
  if (buffers) {
    buffers->dispose(&memory);
    Release(gBasicSuite, abi::kBufferSuiteName, abi::kBufferSuiteVersion);
  }
  *data = 0;
}

abi::HostResult Prepare(abi::FilterRecord& record, std::intptr_t* data) {
  gBasicSuite = record.basicSuite;
  const auto* buffers = Acquire<abi::BufferSuite>(gBasicSuite, abi::kBufferSuiteName, abi::kBufferSuiteVersion);
  if (!buffers) return abi::kMissingHostService;
  void* memory = buffers->allocate(sizeof(CropRunData), sizeof(CropRunData));
  Release(gBasicSuite, abi::kBufferSuiteName, abi::kBufferSuiteVersion);
  if (!memory) return abi::kOutOfMemory;
  // The memory belongs to the host's buffer suite, so the record is built in place and later ended
  // by an explicit destructor call and dispose, never by delete.
  CropRunData* run = new (memory) CropRunData;
  *data = reinterpret_cast<std::intptr_t>(run);
  run->record = &record;
  // Each suite is requested only if the one before it was obtained, so a non-null bufferSuite
  // proves that all three are there.
  run->channelPortsSuite =
      Acquire<abi::ChannelPortsSuite>(gBasicSuite, abi::kChannelPortsSuiteName, abi::kChannelPortsSuiteVersion2);
  run->progressSuite = run->channelPortsSuite ? Acquire<abi::ProgressSuite>(gBasicSuite, abi::kProgressSuiteName,
                                                                            abi::kProgressSuiteVersion)
                                              : nullptr;
  run->bufferSuite = run->progressSuite
                         ? Acquire<abi::BufferSuite>(gBasicSuite, abi::kBufferSuiteName, abi::kBufferSuiteVersion)
                         : nullptr;
  // This failure is unwound here because EndRun can free the record only through run->bufferSuite,
  // which is null in this case.
  if (!run->bufferSuite) {
    // The record's memory came from a suite that was released again; give it back through the first one.
    if (run->progressSuite) Release(gBasicSuite, abi::kProgressSuiteName, abi::kProgressSuiteVersion);
    if (run->channelPortsSuite) Release(gBasicSuite, abi::kChannelPortsSuiteName, abi::kChannelPortsSuiteVersion2);
    run->~CropRunData();
    buffers->dispose(&memory);
    *data = 0;
    return abi::kMissingHostService;
  }
  ReadCropInputs(record, *run);
  // The record stays in the slot on this failure; CropPhotosMain sees the error and frees it
  // through EndRun.
  if (!OpenSourceImages(*run)) return abi::kOutOfMemory;
  record.bufferSpace = kBufferSpaceRequest;
  return abi::kNoError;
}

// The corners replace the input descriptor; the old handle goes only once the new one exists.
abi::HostResult WriteCorners(abi::FilterRecord& record, const QuadList& quads) {
  const auto* descriptors =
      Acquire<abi::DescriptorSuite>(gBasicSuite, abi::kDescriptorSuiteName, abi::kDescriptorSuiteVersion);
  const auto* lists =
      Acquire<abi::DescriptorListSuite>(gBasicSuite, abi::kDescriptorListSuiteName, abi::kDescriptorListSuiteVersion);
  abi::HostResult result = abi::kNoError;
  abi::DescriptorListRef list = nullptr;
  abi::DescriptorRef descriptor = nullptr;
  abi::Handle handle = nullptr;
  if (!descriptors || !lists || !record.descriptorParameters) {
    result = abi::kMissingHostService;
  } else if (lists->make(&list) != 0 || descriptors->make(&descriptor) != 0) {
    result = abi::kOutOfMemory;
  } else {
    // The list is flat: x then y for each corner, so 8 numbers a photo and 16 for two photos.
    // After the first failed put the loops run on without calling the suite.
    for (const PhotoQuad& quad : quads)
      for (const Point2D& p : quad.corner)
        if (result == abi::kNoError && (lists->putFloat(list, p.x) != 0 || lists->putFloat(list, p.y) != 0))
          result = abi::kOutOfMemory;
    if (result == abi::kNoError && (descriptors->putList(descriptor, kCornersKey, list) != 0 ||
                                    descriptors->asHandle(descriptor, &handle) != 0 || !handle))
      result = abi::kOutOfMemory;
    if (result == abi::kNoError) {
      abi::DescriptorParameters& parameters = *record.descriptorParameters;
      if (parameters.descriptor) DisposeHostHandle(record.handleProcs, parameters.descriptor);
      // From here the handle belongs to the descriptor parameters, so the cleanup below leaves it
      // alone.
      parameters.descriptor = handle;
    }
  }
  // Every path ends here. Each pointer is tested because a failure may have left only some of them
  // set, and the objects are freed before the suites that free them are released.
  if (list) lists->free(list);
  if (descriptor) descriptors->free(descriptor);
  if (lists) Release(gBasicSuite, abi::kDescriptorListSuiteName, abi::kDescriptorListSuiteVersion);
  if (descriptors) Release(gBasicSuite, abi::kDescriptorSuiteName, abi::kDescriptorSuiteVersion);
  return result;
}

abi::HostResult Start(abi::FilterRecord& record, std::intptr_t* data) {
  CropRunData* run = RunDataOf(data);
  if (!run) return abi::kParameterError;
  // Replaces the pointer stored by Prepare with the record of this call.
  run->record = &record;
  QuadList quads;
  const std::int32_t status = RunCropPhotos(*run, quads);
  if (status == kRunStopped) return abi::kUserCancelled;
  if (status == kRunOutOfMemory) return abi::kOutOfMemory;
  // A status without its own case becomes a parameter error; the corners are written only for
  // status 0.
  if (status != 0) return abi::kParameterError;
  return WriteCorners(record, quads);
}

abi::HostResult Work(Selector selector, abi::FilterRecord& record, std::intptr_t* data) {
  switch (selector) {
    case Selector::Prepare:
      return Prepare(record, data);
    case Selector::Start:
      return Start(record, data);
    case Selector::Finish:
      EndRun(data);
      return abi::kNoError;
    // Selectors without work here must answer no error, as any other result would make
    // CropPhotosMain end the run.
    default:
      return abi::kNoError;
  }
}

}  // namespace

std::int32_t ChannelCountForMode(std::int32_t mode) {
  using Mode = abi::ImageMode;
  switch (static_cast<Mode>(mode)) {
    case Mode::Grey:
    case Mode::Multichannel:
    case Mode::Grey16:
    case Mode::Multichannel16:
      return 1;
    case Mode::RGB:
    case Mode::Lab:
    case Mode::RGB16:
    case Mode::Lab16:
      return 3;
    case Mode::CMYK:
    case Mode::CMYK16:
      return 4;
    // Unlisted codes land here too. A count of 0 leads to an image without channels, not to an
    // error.
    default:
      return 0;
  }
}

void CropPhotosMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
  *result = abi::kNoError;
  // The result is written before this test, so a call without a record or slot answers no error;
  // the result pointer itself must be valid.
  if (!record || !data) return;
  const auto which = static_cast<Selector>(selector);
  try {
    *result = Work(which, *record, data);
  } catch (...) {
    *result = kExceptionResult;
  }
  // After a failed or cancelled prepare or start no finish arrives; nothing may stay behind.
  if (*result != abi::kNoError) EndRun(data);
}

}  // namespace Project::CropPhotos
