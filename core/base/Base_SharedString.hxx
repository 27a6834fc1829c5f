#ifndef Base_SharedString_HeaderFile
#define Base_SharedString_HeaderFile

#include "Base_Allocator.hxx"
#include "Base_Export.hxx"
#include "Base_String.hxx"

#include <atomic>
#include <cstdint>

namespace tevra {

//! A string field that most objects leave empty (a name), held in a reference-counted
//! block once written and shared by the copies made of it: a name the model takes from
//! the scene is stored once for both. An object with no string holds one null pointer.
//!
//! A block another holder sees is never written: Edit gives the field a block of its own
//! first when its block is shared. Threads that call Edit at once on the same field (to
//! read it through a non-const object) end with one block; but Edit on a shared string
//! replaces the block, so as far as other threads reading the same field are concerned
//! it is then a write.
class TEVRA_CORE_EXPORT Base_SharedString
{
public:
  Base_SharedString() noexcept = default;
  Base_SharedString(const Base_SharedString& theOther) noexcept : myBlock(theOther.Acquire()) {}
  Base_SharedString& operator=(const Base_SharedString& theOther) noexcept
  {
    if (this != &theOther) {
      Release(myBlock.exchange(theOther.Acquire(), std::memory_order_acq_rel));
    }
    return *this;
  }
  ~Base_SharedString() { Release(myBlock.load(std::memory_order_relaxed)); } // (no other thread reads an object being destroyed)

  //! Whether a string is kept (it may be empty, when made by Edit).
  bool IsSet() const noexcept { return myBlock.load(std::memory_order_acquire) != nullptr; }

  //! The string; empty when none is kept.
  const Base_String& Get() const noexcept
  {
    const Block* aBlock = myBlock.load(std::memory_order_acquire);
    return aBlock != nullptr ? aBlock->Value : Empty();
  }

  //! The string for writing, in a block of this field's own; made, empty, when there is none.
  Base_String& Edit()
  {
    Block* aBlock = myBlock.load(std::memory_order_acquire);
    for (;;) {
      if (aBlock != nullptr && aBlock->Refs.load(std::memory_order_acquire) == 1) {
        // Held alone, unless another thread has just replaced it (it then held it too).
        Block* aNow = myBlock.load(std::memory_order_acquire);
        if (aNow == aBlock) {
          return aBlock->Value;
        }
        aBlock = aNow;
        continue;
      }
      Block* aMade = new Block(aBlock != nullptr ? aBlock->Value : Base_String());
      if (myBlock.compare_exchange_strong(aBlock, aMade, std::memory_order_acq_rel, std::memory_order_acquire)) {
        Release(aBlock);
        return aMade->Value;
      }
      delete aMade; // another thread gave the field its own block first: aBlock is that one
    }
  }

  //! Keeps theValue, or nothing when it is empty.
  void Assign(const Base_String& theValue)
  {
    Release(myBlock.exchange(theValue.IsEmpty() ? nullptr : new Block(theValue), std::memory_order_acq_rel));
  }
  //! Shares theOther's string, or keeps nothing when it is empty.
  void Assign(const Base_SharedString& theOther)
  {
    if (theOther.Get().IsEmpty()) {
      Reset();
    } else {
      *this = theOther;
    }
  }

  //! Keeps nothing.
  void Reset() noexcept { Release(myBlock.exchange(nullptr, std::memory_order_acq_rel)); }

private:
  struct Block
  {
    TEVRA_DEFINE_ALLOCATION

    explicit Block(const Base_String& theValue) : Value(theValue) {}
    Base_String Value;
    std::atomic<uint32_t> Refs{1};
  };

  static const Base_String& Empty() noexcept;

  Block* Acquire() const noexcept
  {
    Block* aBlock = myBlock.load(std::memory_order_acquire);
    if (aBlock != nullptr) {
      aBlock->Refs.fetch_add(1, std::memory_order_relaxed);
    }
    return aBlock;
  }

  static void Release(Block* theBlock) noexcept
  {
    if (theBlock != nullptr && theBlock->Refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      delete theBlock;
    }
  }

  std::atomic<Block*> myBlock{nullptr};
};

} // namespace tevra

#endif
