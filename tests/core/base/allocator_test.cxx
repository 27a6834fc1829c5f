#include <Base_Allocator.hxx>
#include <Base_PackedRuns.hxx>

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

using namespace tevra;

TEST(Base_Allocator, BacksContainersAndRefusesOverflowingCounts)
{
  std::vector<std::int32_t, Base_Allocator<std::int32_t>> anIndices;
  for (std::int32_t i = 0; i < 10000; ++i) {
    anIndices.push_back(i);
  }
  EXPECT_EQ(anIndices[9999], 9999);

  Base_Allocator<double> anAllocator;
  // A quarter of the largest size_t times 8 bytes per double is about twice what size_t can hold.
  EXPECT_THROW(anAllocator.allocate(static_cast<std::size_t>(-1) / 4), std::bad_array_new_length);
  EXPECT_TRUE(anAllocator == Base_Allocator<char>());

  void* aZero = tevra_malloc(0); // a valid pointer, freed like any other
  EXPECT_NE(aZero, nullptr);
  tevra_free(aZero);
  tevra_free(nullptr);
}

// Packed runs: blocks made in a scope lie one after the other, a run's memory goes when
// its last block is freed (from any thread), and nothing else is packed. Builds with the
// address checker pack nothing: the blocks then come from the allocator as outside.
TEST(Base_PackedScope, PacksSmallBlocksInOrderAndFreesRunsWithTheirLastBlock)
{
  std::vector<char*> aBlocks;
  {
    const Base_PackedScope aScope;
    for (int i = 0; i < 3; ++i) {
      aBlocks.push_back(static_cast<char*>(tevra_malloc(24 * 9)));
    }
    aBlocks.push_back(static_cast<char*>(tevra_malloc(1))); // rounded to malloc's alignment
    aBlocks.push_back(static_cast<char*>(tevra_malloc(Base_PackedScope::THE_MAX_BLOCK + 1)));
  }
  char* anOutside = static_cast<char*>(tevra_malloc(64));
  EXPECT_FALSE(Base_PackedScope::IsPacked(anOutside));
  EXPECT_FALSE(Base_PackedScope::IsPacked(aBlocks[4])); // too large to pack
  for (char* aBlock : aBlocks) {
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aBlock) % 16, 0u);
  }
  if (Base_PackedScope::IsPacked(aBlocks[0])) {
    EXPECT_EQ(aBlocks[1], aBlocks[0] + 224);
    EXPECT_EQ(aBlocks[2], aBlocks[1] + 224);
    EXPECT_TRUE(Base_PackedScope::IsPacked(aBlocks[3]));
    for (std::size_t i = 0; i < 4; ++i) {
      aBlocks[i][0] = 'x'; // writable
    }
  }
  // Filling more than one run: every run but the one this thread packs into goes with its
  // blocks, freed on another thread.
  const std::size_t aRunsBefore = Base_PackedScope::NbRuns();
  std::vector<void*> aMany;
  {
    const Base_PackedScope aScope;
    for (int i = 0; i < 4096; ++i) {
      aMany.push_back(tevra_malloc(256)); // 1 MB: four runs
    }
  }
  const bool isPacking = Base_PackedScope::IsPacked(aMany.front());
  if (isPacking) {
    EXPECT_GE(Base_PackedScope::NbRuns(), aRunsBefore + 3);
  }
  std::thread([&aMany] {
    for (void* aBlock : aMany) {
      tevra_free(aBlock);
    }
  }).join();
  if (isPacking) {
    EXPECT_LE(Base_PackedScope::NbRuns(), aRunsBefore + 1);
  }
  for (char* aBlock : aBlocks) {
    tevra_free(aBlock);
  }
  tevra_free(anOutside);
}

// A thread that ends lets go of the run it packed into: freed blocks then give it back.
TEST(Base_PackedScope, AThreadThatEndsLetsGoOfItsRun)
{
  const std::size_t aRunsBefore = Base_PackedScope::NbRuns();
  void* aBlock = nullptr;
  std::thread([&aBlock] {
    const Base_PackedScope aScope;
    aBlock = tevra_malloc(100);
  }).join();
  if (!Base_PackedScope::IsPacked(aBlock)) {
    tevra_free(aBlock);
    GTEST_SKIP() << "this build packs nothing";
  }
  EXPECT_EQ(Base_PackedScope::NbRuns(), aRunsBefore + 1);
  tevra_free(aBlock);
  EXPECT_EQ(Base_PackedScope::NbRuns(), aRunsBefore);
}
