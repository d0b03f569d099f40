#pragma once
// Channel ports: per-channel access to a document's samples (8 or 16 bits), and ports of the plug-in's own making,
// which keep their rectangle's origin and start zeroed. The document information lists the document's channels
// with a port each.

#include <memory>
#include <vector>

#include "abi/channel_ports.h"
#include "editor/document.h"

namespace standin {

const abi::ChannelPortsSuite* ChannelPortsSuiteTable();

// The document information of a filter run over doc, with ports that read and write its planes.
class ChannelPortSet {
 public:
  explicit ChannelPortSet(Document& doc);
  ~ChannelPortSet();
  ChannelPortSet(const ChannelPortSet&) = delete;
  ChannelPortSet& operator=(const ChannelPortSet&) = delete;

  abi::DocumentInfo* Info() { return &info_; }

 private:
  abi::DocumentInfo info_{};
  std::vector<abi::ChannelInfo> composite_, alpha_;
  abi::ChannelInfo transparency_{};
  std::vector<abi::ChannelPort> ports_;
};

int64_t LivePorts();  // ports of the plug-in's own making

}  // namespace standin
