/*
 * Checks that CopyOf gives a document equal in samples, selection and settings but with sample
 * storage of its own.
 */
#include <gtest/gtest.h>

#include "editor/document.h"

namespace standin {
namespace {

// Large enough for the planes to be copied in bands of rows over threads.
TEST(DocumentCopyThreads, ALargeDocumentIsCopiedWholeWithEverythingButItsSamplesAsItWas) {
  Document doc = MakeDocument(ImageMode::RGB, 16, 1999, 1501, 1);
  // As 131 is odd, the pattern runs through all 256 byte values before repeating, so a band copied
  // to the wrong place shows unless it moved by a multiple of 256.
  for (auto& plane : doc.planes)
    for (size_t i = 0; i < plane.size(); ++i) plane[i] = uint8_t(i * 131 + plane.size());
  doc.name = "scan";
  doc.resolution = 300;
  doc.selection = std::vector<uint8_t>(size_t(doc.width) * doc.height, 255);
  doc.formatState["BMP"] = {1, 2, 3};
  const Document copy = CopyOf(doc);
  EXPECT_TRUE(copy.planes == doc.planes);
  EXPECT_NE(copy.planes[0].data(), doc.planes[0].data());
  EXPECT_EQ(copy.depth, 16);
  EXPECT_EQ(copy.width, 1999);
  EXPECT_EQ(copy.name, "scan");
  EXPECT_EQ(copy.resolution, 300);
  EXPECT_EQ(copy.selection, doc.selection);
  EXPECT_EQ(copy.formatState, doc.formatState);
}

}  // namespace
}  // namespace standin
