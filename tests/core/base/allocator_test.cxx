/*
 * Checks the allocator inside a growing vector and at its limits: a count too large for memory
 * sizes, and zero-sized and null blocks.
 */
#include <Base_Allocator.hxx>

#include <gtest/gtest.h>

#include <cstdint>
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
