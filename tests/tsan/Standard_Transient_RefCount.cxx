// Linked into every executable of the ThreadSanitizer build. OCCT counts the handles to an
// object in two functions of libTKernel, which is not instrumented: TSan sees neither
// count, so the last release of a handle shared between threads (the common allocator of
// every NCollection container, for one) looks unordered with the delete that follows it.
// These definitions take the place of libTKernel's (its own calls go through the PLT,
// so they come here too) and do the same lock-prefixed add through the compiler's
// atomics, which TSan sees. Nothing else changes: every other access stays checked.

#include <Standard_Transient.hxx>

void Standard_Transient::IncrementRefCounter() const
{
  __atomic_add_fetch(&myRefCount_, 1, __ATOMIC_SEQ_CST);
}

Standard_Integer Standard_Transient::DecrementRefCounter() const
{
  return __atomic_sub_fetch(&myRefCount_, 1, __ATOMIC_SEQ_CST);
}
