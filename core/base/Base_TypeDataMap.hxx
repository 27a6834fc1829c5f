#ifndef Base_TypeDataMap_HeaderFile
#define Base_TypeDataMap_HeaderFile

#include "Base_Export.hxx"

#include <Standard_Handle.hxx>
#include <Standard_Type.hxx>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace tevra {

//! A reader-writer lock that spins. Readers add 4 to the counter and proceed while
//! neither of the two low bits (writer active, writer waiting) is set; a writer raises
//! the waiting bit, so that new readers hold back, waits for the readers to leave and
//! then takes the active bit.
class TEVRA_CORE_EXPORT Base_ReadWriteSpinLock
{
public:
  Base_ReadWriteSpinLock() = default;
  Base_ReadWriteSpinLock(const Base_ReadWriteSpinLock&) = delete;
  Base_ReadWriteSpinLock& operator=(const Base_ReadWriteSpinLock&) = delete;

  void LockRead() noexcept
  {
    Backoff aBackoff;
    for (;;) {
      if ((myState.fetch_add(THE_READER, std::memory_order_acquire) & THE_WRITER_BITS) == 0) {
        return;
      }
      myState.fetch_sub(THE_READER, std::memory_order_relaxed);
      while ((myState.load(std::memory_order_relaxed) & THE_WRITER_BITS) != 0) {
        aBackoff.Pause();
      }
    }
  }

  void UnlockRead() noexcept { myState.fetch_sub(THE_READER, std::memory_order_release); }

  void LockWrite() noexcept
  {
    Backoff aBackoff;
    for (;;) {
      std::uint32_t aState = myState.load(std::memory_order_relaxed);
      // Free apart from (perhaps our own) waiting bit: take it and drop the waiting bit.
      if ((aState & ~THE_WAITING) == 0) {
        if (myState.compare_exchange_weak(aState, THE_ACTIVE, std::memory_order_acquire, std::memory_order_relaxed)) {
          return;
        }
        continue;
      }
      if ((aState & THE_WAITING) == 0) {
        myState.fetch_or(THE_WAITING, std::memory_order_relaxed);
      }
      aBackoff.Pause();
    }
  }

  //! Keeps the waiting bit of another writer that queued meanwhile.
  void UnlockWrite() noexcept { myState.fetch_and(~THE_ACTIVE, std::memory_order_release); }

private:
  //! Spins with a doubling count of pause iterations; yields once the count passes 16.
  class Backoff
  {
  public:
    void Pause() noexcept
    {
      if (myCount <= 16) {
        for (int i = 0; i < myCount; ++i) {
#if defined(__x86_64__) || defined(__i386__)
          _mm_pause();
#endif
        }
        myCount *= 2;
      } else {
        std::this_thread::yield();
      }
    }

  private:
    int myCount = 1;
  };

  static constexpr std::uint32_t THE_ACTIVE = 1;
  static constexpr std::uint32_t THE_WAITING = 2;
  static constexpr std::uint32_t THE_WRITER_BITS = THE_ACTIVE | THE_WAITING;
  static constexpr std::uint32_t THE_READER = 4;

  std::atomic<std::uint32_t> myState{0};
};

//! Data keyed by OCCT run-time type. A lookup finds the data bound to the type or, failing
//! that, to its nearest ancestor type; the answer is cached for the type (found or not), so
//! repeated lookups of a derived type cost one hash probe. Safe for concurrent lookups.
template <typename T>
class Base_TypeDataMap
{
public:
  typedef opencascade::handle<Standard_Type> TypeHandle;

  Base_TypeDataMap() = default;
  Base_TypeDataMap(const Base_TypeDataMap&) = delete;
  Base_TypeDataMap& operator=(const Base_TypeDataMap&) = delete;

  //! Binds theData to theType, replacing an earlier binding. What was derived from
  //! earlier bindings is forgotten, as a nearer ancestor may now have data.
  void Bind(const TypeHandle& theType, const T& theData)
  {
    WriteGuard aGuard(myLock);
    for (auto anIt = myData.begin(); anIt != myData.end();) {
      anIt = anIt->second.IsInherited ? myData.erase(anIt) : std::next(anIt);
    }
    myNone.clear();
    myData[theType] = Entry{theData, false};
  }

  //! The data of theType or of its nearest ancestor with data; false when there is none.
  bool Find(const TypeHandle& theType, T& theData) const
  {
    if (theType.IsNull()) {
      return false;
    }
    {
      ReadGuard aGuard(myLock);
      const auto anIt = myData.find(theType);
      if (anIt != myData.end()) {
        theData = anIt->second.Data;
        return true;
      }
      if (myNone.count(theType) != 0) {
        return false;
      }
    }
    const bool isFound = Find(theType->Parent(), theData);
    WriteGuard aGuard(myLock);
    if (isFound) {
      myData.emplace(theType, Entry{theData, true});
    } else {
      myNone.insert(theType);
    }
    return isFound;
  }

  //! True when theType itself has data bound with Bind.
  bool IsBound(const TypeHandle& theType) const
  {
    ReadGuard aGuard(myLock);
    const auto anIt = myData.find(theType);
    return anIt != myData.end() && !anIt->second.IsInherited;
  }

  //! Number of types bound with Bind.
  std::size_t Extent() const
  {
    ReadGuard aGuard(myLock);
    std::size_t aCount = 0;
    for (const auto& anEntry : myData) {
      aCount += anEntry.second.IsInherited ? 0 : 1;
    }
    return aCount;
  }

  void Clear()
  {
    WriteGuard aGuard(myLock);
    myData.clear();
    myNone.clear();
  }

private:
  struct Entry
  {
    T Data;
    bool IsInherited;
  };

  struct TypeHasher
  {
    std::size_t operator()(const TypeHandle& theType) const noexcept { return std::hash<const void*>()(theType.get()); }
  };

  struct ReadGuard
  {
    explicit ReadGuard(Base_ReadWriteSpinLock& theLock) : Lock(theLock) { Lock.LockRead(); }
    ~ReadGuard() { Lock.UnlockRead(); }
    Base_ReadWriteSpinLock& Lock;
  };

  struct WriteGuard
  {
    explicit WriteGuard(Base_ReadWriteSpinLock& theLock) : Lock(theLock) { Lock.LockWrite(); }
    ~WriteGuard() { Lock.UnlockWrite(); }
    Base_ReadWriteSpinLock& Lock;
  };

  mutable std::unordered_map<TypeHandle, Entry, TypeHasher> myData;
  mutable std::unordered_set<TypeHandle, TypeHasher> myNone;
  mutable Base_ReadWriteSpinLock myLock;
};

} // namespace tevra

#endif
