#ifndef Base_PackedRuns_HeaderFile
#define Base_PackedRuns_HeaderFile

#include "Base_Export.hxx"

#include <cstddef>

namespace tevra {

//! While one lives on a thread, the small blocks tevra_malloc gives on that thread are
//! laid one after the other, in the order they are asked for, in runs of memory of the
//! thread's own, instead of among the allocator's blocks of their size. The reader asks
//! for this for the value arrays it reads: a walk of the scene or of the model that
//! shares them reads them back in that order, and finds each one beside the last instead
//! of a few pages away (small shapes' points otherwise cost a cache miss each).
//!
//! A run's memory goes back to the system when the last block in it is freed, so a block
//! freed early leaves a hole until its neighbours go too: only long-lived blocks are
//! meant to be made in a scope. Blocks are freed with tevra_free, on any thread.
//! Without the address space to reserve the runs in, or in sanitizer builds, nothing is
//! packed and the blocks come from the allocator as they would.
class TEVRA_CORE_EXPORT Base_PackedScope
{
public:
  Base_PackedScope() noexcept;
  ~Base_PackedScope();

  Base_PackedScope(const Base_PackedScope&) = delete;
  Base_PackedScope& operator=(const Base_PackedScope&) = delete;

  //! The largest block a scope packs; larger ones come from the allocator.
  static constexpr std::size_t THE_MAX_BLOCK = 4096;

  //! How many runs hold live blocks or are being packed into.
  static std::size_t NbRuns() noexcept;
  //! Whether theBlock lies in a packed run.
  static bool IsPacked(const void* theBlock) noexcept;
};

} // namespace tevra

#endif
