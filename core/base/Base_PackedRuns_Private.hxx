#ifndef Base_PackedRuns_Private_HeaderFile
#define Base_PackedRuns_Private_HeaderFile

#include <cstddef>

namespace tevra {
namespace internal {

//! A packed block of theSize bytes, or null when this thread is in no Base_PackedScope,
//! theSize is over its THE_MAX_BLOCK or no run can be had.
void* PackedAllocate(std::size_t theSize) noexcept;

//! Frees theBlock and gives true when it is a packed one; false (nothing done) otherwise.
bool PackedFree(void* theBlock) noexcept;

} // namespace internal
} // namespace tevra

#endif
