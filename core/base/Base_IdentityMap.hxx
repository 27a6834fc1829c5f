#ifndef Base_IdentityMap_HeaderFile
#define Base_IdentityMap_HeaderFile

#include "Base_Allocator.hxx"

#include <Standard_Transient.hxx>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace tevra {

//! A map keyed by object identity (the address; null is never a key), as the scene and
//! model walks need for what is shared: open addressing with linear probing over a
//! power-of-two table, so that an entry costs no allocation of its own and a lookup no
//! division. Addresses stay keys only while their objects live.
template <typename Value>
class Base_IdentityMap
{
public:
  Base_IdentityMap() = default;

  std::size_t Size() const noexcept { return mySize; }
  bool IsEmpty() const noexcept { return mySize == 0; }

  //! The value of theKey, or null.
  Value* Find(const void* theKey) noexcept
  {
    if (mySize == 0) {
      return nullptr;
    }
    for (std::size_t i = Home(theKey);; i = (i + 1) & myMask) {
      Slot& aSlot = mySlots[i];
      if (aSlot.Key == theKey) {
        return &aSlot.Item;
      }
      if (aSlot.Key == nullptr) {
        return nullptr;
      }
    }
  }
  const Value* Find(const void* theKey) const noexcept { return const_cast<Base_IdentityMap*>(this)->Find(theKey); }
  bool Contains(const void* theKey) const noexcept { return Find(theKey) != nullptr; }

  //! The value of theKey, added default-made when absent; the flag tells whether it was added.
  std::pair<Value*, bool> Emplace(const void* theKey)
  {
    if ((mySize + 1) * 4 > mySlots.size() * 3) {
      Grow();
    }
    for (std::size_t i = Home(theKey);; i = (i + 1) & myMask) {
      Slot& aSlot = mySlots[i];
      if (aSlot.Key == theKey) {
        return {&aSlot.Item, false};
      }
      if (aSlot.Key == nullptr) {
        aSlot.Key = theKey;
        ++mySize;
        return {&aSlot.Item, true};
      }
    }
  }

  //! Removes theKey; false when it was absent. Later entries of its run move back, so no
  //! tombstones are left.
  bool Erase(const void* theKey)
  {
    if (mySize == 0) {
      return false;
    }
    std::size_t i = Home(theKey);
    while (mySlots[i].Key != theKey) {
      if (mySlots[i].Key == nullptr) {
        return false;
      }
      i = (i + 1) & myMask;
    }
    for (std::size_t j = (i + 1) & myMask; mySlots[j].Key != nullptr; j = (j + 1) & myMask) {
      // the entry at j may fill the hole at i when its home does not lie in (i, j]
      const std::size_t aHome = Home(mySlots[j].Key);
      if (((j - aHome) & myMask) >= ((j - i) & myMask)) {
        mySlots[i] = std::move(mySlots[j]);
        i = j;
      }
    }
    mySlots[i] = Slot();
    --mySize;
    return true;
  }

  void Clear()
  {
    mySlots.clear();
    myMask = 0;
    mySize = 0;
  }

private:
  struct Slot
  {
    const void* Key = nullptr;
    Value Item = Value();
  };

  std::size_t Home(const void* theKey) const noexcept
  {
    const uint64_t aBits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(theKey) >> 4);
    return static_cast<std::size_t>((aBits * 0x9E3779B97F4A7C15ull) >> 32) & myMask;
  }

  void Grow()
  {
    std::vector<Slot, Base_Allocator<Slot>> anOld(mySlots.empty() ? 16 : mySlots.size() * 2);
    anOld.swap(mySlots);
    myMask = mySlots.size() - 1;
    for (Slot& aSlot : anOld) {
      if (aSlot.Key != nullptr) {
        std::size_t i = Home(aSlot.Key);
        while (mySlots[i].Key != nullptr) {
          i = (i + 1) & myMask;
        }
        mySlots[i] = std::move(aSlot);
      }
    }
  }

  std::vector<Slot, Base_Allocator<Slot>> mySlots;
  std::size_t myMask = 0;
  std::size_t mySize = 0;
};

//! A set of objects by identity, over Base_IdentityMap.
class Base_IdentitySet
{
public:
  //! True when theKey was not in the set and is now.
  bool Insert(const void* theKey) { return myMap.Emplace(theKey).second; }
  bool Contains(const void* theKey) const noexcept { return myMap.Contains(theKey); }
  bool Erase(const void* theKey) { return myMap.Erase(theKey); }
  std::size_t Size() const noexcept { return myMap.Size(); }

private:
  struct Nothing
  {};
  Base_IdentityMap<Nothing> myMap;
};

//! Whether a walk meets theObject for the first time, recording it in theSeen when it is
//! shared. An object held by a single handle has one way to it, so it can be met only once
//! and close no cycle: it is not recorded, which spares the set almost every object of
//! a scene. The walk must hold no handle of its own to the object it asks about.
//! theSeen is any set with Insert(const void*) that says whether the key is new.
template <typename Set>
inline bool Base_IsFirstVisit(Set& theSeen, const Standard_Transient* theObject)
{
  return theObject->GetRefCount() == 1 || theSeen.Insert(theObject);
}

} // namespace tevra

#endif
