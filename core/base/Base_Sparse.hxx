#ifndef Base_Sparse_HeaderFile
#define Base_Sparse_HeaderFile

#include "Base_Allocator.hxx"

#include <atomic>
#include <cstring>
#include <new>
#include <type_traits>

namespace tevra {

//! A field that most objects leave at its default (a name, a bounding box, an identity
//! placement): kept in a block of its own once it is written, so an object whose field is
//! the default holds one null pointer. Reading an unwritten field gives T's default
//! value (T{}). Edit makes the block; threads that call it at once on the same field (to
//! read it through a non-const object) end with one block.
template <typename T>
class Base_Sparse
{
public:
  Base_Sparse() noexcept = default;
  Base_Sparse(const Base_Sparse& theOther) : myValue(theOther.IsSet() ? Make(theOther.Get()) : nullptr) {}
  Base_Sparse& operator=(const Base_Sparse& theOther)
  {
    if (this != &theOther) {
      if (theOther.IsSet()) {
        Set(theOther.Get());
      } else {
        Reset();
      }
    }
    return *this;
  }
  ~Base_Sparse() { Free(myValue.load(std::memory_order_relaxed)); } // (no other thread reads an object being destroyed)

  //! Whether the field was written (its value may still equal the default).
  bool IsSet() const noexcept { return myValue.load(std::memory_order_acquire) != nullptr; }

  //! The value; the default when none was written.
  const T& Get() const noexcept
  {
    const T* aValue = myValue.load(std::memory_order_acquire);
    return aValue ? *aValue : Default();
  }

  //! The value for writing; makes the block, holding the default, when there is none.
  T& Edit()
  {
    T* aValue = myValue.load(std::memory_order_acquire);
    if (aValue) {
      return *aValue;
    }
    T* aMade = Make(Default());
    if (myValue.compare_exchange_strong(aValue, aMade, std::memory_order_acq_rel, std::memory_order_acquire)) {
      return *aMade;
    }
    Free(aMade); // another thread made it first
    return *aValue;
  }

  void Set(const T& theValue)
  {
    if (T* aValue = myValue.load(std::memory_order_acquire)) {
      *aValue = theValue;
    } else {
      myValue.store(Make(theValue), std::memory_order_release);
    }
  }

  //! Writes theValue, or frees the block when it is the default: bit for bit for plain
  //! data (a -0 is kept as written), by == otherwise.
  void Assign(const T& theValue)
  {
    if (IsDefault(theValue)) {
      Reset();
    } else {
      Set(theValue);
    }
  }

  //! Back to the default, freeing the block.
  void Reset() noexcept { Free(myValue.exchange(nullptr, std::memory_order_acq_rel)); }

  static const T& Default() noexcept
  {
    static const T aDefault{};
    return aDefault;
  }

private:
  static bool IsDefault(const T& theValue) noexcept
  {
    if constexpr (std::is_trivially_copyable_v<T>) {
      return std::memcmp(&theValue, &Default(), sizeof(T)) == 0;
    } else {
      return theValue == Default();
    }
  }

  static T* Make(const T& theValue)
  {
    void* aBlock = tevra_malloc(sizeof(T));
    if (!aBlock) {
      throw std::bad_alloc();
    }
    struct Guard
    {
      void* Block;
      ~Guard() { tevra_free(Block); }
    } aGuard{aBlock};
    T* aValue = new (aBlock) T(theValue);
    aGuard.Block = nullptr;
    return aValue;
  }

  static void Free(T* theValue) noexcept
  {
    if (theValue) {
      theValue->~T();
      tevra_free(theValue);
    }
  }

  std::atomic<T*> myValue{nullptr};
};

} // namespace tevra

#endif
