/*
 * Checks the byte blocks and the pointer list by what a caller can observe. A subclass counts
 * calls of the allocation hooks to show when capacity changes, edits are compared as text, and
 * list items are compared by address. The edit test sends one block through a chain of changes, so
 * each expectation there rests on the steps before it.
 */
#include "framework/core/memory/block.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/core/memory/list.h"

namespace Tarvo {
namespace {

// Counts the reallocations and records the capacities asked for.
class CountingBlock : public CObjectBlock {
 public:
  explicit CountingBlock(std::uint64_t quantum) : CObjectBlock(0, quantum) {}
  int reallocations = 0;
  std::uint64_t lastCapacity = 0;
  int frees = 0;

 protected:
  // Counts first and then forwards to the base, so the block still gets real storage.
  void Reallocate(std::uint64_t newCapacity, std::uint64_t oldCapacity, bool keep) override {
    ++reallocations;
    lastCapacity = newCapacity;
    CObjectBlock::Reallocate(newCapacity, oldCapacity, keep);
  }
  void Free(std::uint64_t capacity) override {
    ++frees;
    CObjectBlock::Free(capacity);
  }
};

// Takes the length from the block, since the bytes carry no terminating zero.
std::string Text(const CBlock& block) { return std::string(block.GetDataAs<char>(), block.GetLength()); }

TEST(Block, CapacityMovesInWholeQuanta) {
  CountingBlock block(32);
  for (std::uint64_t length = 1; length <= 32; ++length) block.SetLength(length);
  EXPECT_EQ(block.reallocations, 1);
  EXPECT_EQ(block.lastCapacity, 32u);
  // 33 bytes need two quanta of 32, so capacity goes to 64; going back to 32 bytes gives the
  // second quantum up again.
  block.SetLength(33);
  EXPECT_EQ(block.reallocations, 2);
  EXPECT_EQ(block.lastCapacity, 64u);
  block.SetLength(32);
  EXPECT_EQ(block.reallocations, 3);
  EXPECT_EQ(block.lastCapacity, 32u);
  block.SetLength(0);
  EXPECT_EQ(block.frees, 1);
  EXPECT_EQ(block.GetData(), nullptr);
}

TEST(Block, QuantumOfOneOrZeroReallocatesOnEveryChange) {
  CountingBlock block(0);
  // A quantum of 0 is taken as 1, so lengths 1 to 5 cost one reallocation each and repeating 5
  // costs none.
  EXPECT_EQ(block.GetQuantum(), 1u);
  for (std::uint64_t length = 1; length <= 5; ++length) block.SetLength(length);
  block.SetLength(5);
  EXPECT_EQ(block.reallocations, 5);
}

TEST(Block, EditsKeepTheBytesInOrder) {
  CObjectBlock block("hello world", 0, 11, 8);
  EXPECT_EQ(Text(block), "hello world");

  CObjectBlock insert("big ", 0, 4, 1);
  block.Insert(6, insert, 0, 4);
  EXPECT_EQ(Text(block), "hello big world");
  // Source and destination are the same buffer, so the four bytes at offset 6 must survive the
  // shift that makes room for them.
  block.Insert(0, block, 6, 4);  // from itself
  EXPECT_EQ(Text(block), "big hello big world");
  block.Remove(4, 6);
  EXPECT_EQ(Text(block), "big big world");
  block.Shrink(6);
  EXPECT_EQ(Text(block), "big big");
  block.Assign(block, 4, 3);
  EXPECT_EQ(Text(block), "big");

  CMemoryBlock copy(block);
  EXPECT_EQ(Text(copy), "big");
  EXPECT_EQ(copy.GetQuantum(), 8u);
  block.Remove(0, 3);
  EXPECT_EQ(block.GetData(), nullptr);
  // Shrinking by more than the length stops at zero; an unsigned subtraction would wrap.
  copy.Shrink(100);
  EXPECT_EQ(copy.GetLength(), 0u);

  CObjectBlock filled(5, std::uint8_t{0xAB}, 1);
  for (std::uint64_t i = 0; i < 5; ++i) EXPECT_EQ(filled.GetDataAs<std::uint8_t>()[i], 0xAB);
}

TEST(Block, PointerBlockGrowsAndKeepsItsBytes) {
  CPointerBlock block;
  block.Assign("abc", 0, 3);
  block.SetLength(100000);
  EXPECT_EQ(std::memcmp(block.GetData(), "abc", 3), 0);
  block.SetLength(2);
  EXPECT_EQ(Text(block), "ab");
}

TEST(List, InsertsAppendsAndRemovesByIdentity) {
  int a = 1, b = 2, c = 3, d = 4;
  CList<int> list;
  list.Append(&a);
  list.Append(&c);
  list.Insert(&b, 1);
  list.Insert(&d, 99);  // past the end appends
  ASSERT_EQ(list.GetCount(), 4u);
  EXPECT_EQ(list[0], &a);
  EXPECT_EQ(list[1], &b);
  EXPECT_EQ(list[2], &c);
  EXPECT_EQ(list[3], &d);
  int absent = 0;
  list.Remove(&absent);
  EXPECT_EQ(list.GetCount(), 4u);
  list.Remove(&b);
  // With the second item gone, the third moves from index 2 to 1, and the sum below is 1 + 3 + 4.
  EXPECT_EQ(list.IndexOf(&c), 1);
  int sum = 0;
  for (int* item : list) sum += *item;
  EXPECT_EQ(sum, 8);
}

}  // namespace
}  // namespace Tarvo
