#ifndef Base_Allocator_HeaderFile
#define Base_Allocator_HeaderFile

#include "Base_Export.hxx"

#include <cstddef>
#include <new>

extern "C" {
//! The core's allocation entry points; every container of the plug-in goes through them.
TEVRA_CORE_EXPORT void* tevra_malloc(std::size_t size);
TEVRA_CORE_EXPORT void tevra_free(void* pointer);
}

namespace tevra {
//! Gives the memory freed so far, which the allocator keeps for its next blocks, back to
//! the system: for the end of a step that freed much that the next does not reuse.
TEVRA_CORE_EXPORT void Base_ReleaseFreedMemory() noexcept;
} // namespace tevra

//! Class-level operator new and delete over tevra_malloc / tevra_free, for the
//! reference-counted classes of the scene and the model (placement forms included).
#define TEVRA_DEFINE_ALLOCATION                                                  \
  void* operator new(std::size_t theSize)                                        \
  {                                                                              \
    void* aBlock = tevra_malloc(theSize);                                        \
    if (!aBlock) {                                                               \
      throw std::bad_alloc();                                                    \
    }                                                                            \
    return aBlock;                                                               \
  }                                                                              \
  void operator delete(void* theBlock) noexcept { tevra_free(theBlock); }        \
  void* operator new(std::size_t, void* thePlace) noexcept { return thePlace; } \
  void operator delete(void*, void*) noexcept {}

namespace tevra {

//! Standard allocator over tevra_malloc / tevra_free.
template <typename T>
class Base_Allocator
{
public:
  typedef T value_type;

  Base_Allocator() noexcept = default;
  template <typename U>
  Base_Allocator(const Base_Allocator<U>&) noexcept
  {}

  T* allocate(std::size_t n)
  {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) {
      throw std::bad_array_new_length();
    }
    void* p = tevra_malloc(n * sizeof(T));
    if (!p) {
      throw std::bad_alloc();
    }
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t) noexcept { tevra_free(p); }

  template <typename U>
  bool operator==(const Base_Allocator<U>&) const noexcept
  {
    return true;
  }
  template <typename U>
  bool operator!=(const Base_Allocator<U>&) const noexcept
  {
    return false;
  }
};

} // namespace tevra

#endif
