// Decodes the PNG data of an interface picture into a memory pixmap with one 8-bit plane per channel. It reads
// what the pictures need: 8-bit samples of the five colour types, interlacing, the five row filters, the palette
// and tRNS; every other chunk is skipped and CRCs are not compared. One decoder is made for one picture.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/memory/block.h"
#include "framework/drawing/png/png_format.h"

namespace Tarvo {

class CContainer;
class CMemoryContainer;
class CMemoryPixmap;
class CStream;

class CPNGDecoder : public CPNGFormat {
 public:
  using ChunkType = std::uint32_t;

  CPNGDecoder() = default;
  ~CPNGDecoder() override = default;

  void Reset() override;
  virtual bool IsSignature(CStream& stream);
  virtual void ReadSignature(CStream& stream);
  // Reads length, type, data and CRC; the CRC is returned, never compared.
  virtual std::uint32_t ReadChunk(CStream& stream, CMemoryContainer& container, ChunkType& type, std::uint32_t& length);
  virtual void ReadHeader(CStream& stream);
  virtual bool HandleIDAT(CContainer& container, std::uint32_t length);
  virtual bool HandlePLTE(CContainer& container, std::uint32_t length);
  virtual bool HandlecHRM(CContainer& container, std::uint32_t length);
  virtual bool HandlegAMA(CContainer& container, std::uint32_t length);
  virtual bool HandleiCCP(CContainer& container, std::uint32_t length);
  virtual bool HandlesBIT(CContainer& container, std::uint32_t length);
  virtual bool HandlesRGB(CContainer& container, std::uint32_t length);
  virtual bool HandlebKGD(CContainer& container, std::uint32_t length);
  virtual bool HandlehIST(CContainer& container, std::uint32_t length);
  virtual bool HandletRNS(CContainer& container, std::uint32_t length);
  virtual bool HandlepHYs(CContainer& container, std::uint32_t length);
  virtual bool HandlesPLT(CContainer& container, std::uint32_t length);
  virtual bool HandletIME(CContainer& container, std::uint32_t length);
  virtual bool HandleiTXt(CContainer& container, std::uint32_t length);
  virtual bool HandletEXt(CContainer& container, std::uint32_t length);
  virtual bool HandlezTXt(CContainer& container, std::uint32_t length);
  virtual bool HandleOtherChunk(CContainer& container, ChunkType type, std::uint32_t length);
  virtual bool HandleChunk(CContainer& container, ChunkType type, std::uint32_t length);
  virtual void ReadChunks(CStream& stream);
  // The caller owns the pixmap; none for a colour type the decoder does not know. Failures throw a CError.
  virtual std::unique_ptr<CMemoryPixmap> Decode(CStream& stream);
  virtual std::unique_ptr<CMemoryPixmap> DecodeContainer(CContainer& container);

 private:
  bool HasKnownColourType() const;
  std::unique_ptr<CMemoryPixmap> DecodeImage(CStream& stream);

  CMemoryBlock compressed_;
};

}  // namespace Tarvo
