#include "Base_Allocator.hxx"

#include "Base_PackedRuns_Private.hxx"

#ifdef TEVRA_SYSTEM_MALLOC
#include <cstdlib>
#else
#include <oneapi/tbb/scalable_allocator.h>
#endif

// Scenes and models are made of many small objects that are allocated together and freed
// together, often from several threads: the scalable allocator keeps them in per-thread
// blocks. Sanitizer builds use the system allocator, whose every block they check.

extern "C" void* tevra_malloc(std::size_t size)
{
#ifndef TEVRA_NO_PACKED_RUNS
  if (void* aPacked = tevra::internal::PackedAllocate(size)) {
    return aPacked;
  }
#endif
#ifdef TEVRA_SYSTEM_MALLOC
  return std::malloc(size ? size : 1);
#else
  return scalable_malloc(size ? size : 1);
#endif
}

extern "C" void tevra_free(void* pointer)
{
#ifndef TEVRA_NO_PACKED_RUNS
  if (tevra::internal::PackedFree(pointer)) {
    return;
  }
#endif
#ifdef TEVRA_SYSTEM_MALLOC
  std::free(pointer);
#else
  scalable_free(pointer);
#endif
}

void tevra::Base_ReleaseFreedMemory() noexcept
{
#ifndef TEVRA_SYSTEM_MALLOC
  scalable_allocation_command(TBBMALLOC_CLEAN_ALL_BUFFERS, nullptr);
#endif
}
