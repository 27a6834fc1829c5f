#ifndef Base_ConcurrentIdentityMap_HeaderFile
#define Base_ConcurrentIdentityMap_HeaderFile

#include "Base_IdentityMap.hxx"

#include <cstddef>
#include <cstdint>
#include <mutex>

namespace tevra {

//! An identity map that several threads use at once, for the shared objects a parallel
//! walk meets: the keys are spread by address over shards, each under its own lock, so
//! that threads asking about different objects seldom wait for each other (one lock
//! for all made a walk on 15 threads wait more than it worked).
template <typename Value>
class Base_ConcurrentIdentityMap
{
public:
  //! Copies the value of theKey into theValue; false when theKey is absent.
  bool Find(const void* theKey, Value& theValue)
  {
    Shard& aShard = ShardOf(theKey);
    const std::lock_guard<std::mutex> aLock(aShard.Mutex);
    const Value* aValue = aShard.Map.Find(theKey);
    if (aValue != nullptr) {
      theValue = *aValue;
    }
    return aValue != nullptr;
  }

  void Set(const void* theKey, const Value& theValue)
  {
    Shard& aShard = ShardOf(theKey);
    const std::lock_guard<std::mutex> aLock(aShard.Mutex);
    *aShard.Map.Emplace(theKey).first = theValue;
  }

  //! True when theKey was absent and is now there (with a default-made value).
  bool Insert(const void* theKey)
  {
    Shard& aShard = ShardOf(theKey);
    const std::lock_guard<std::mutex> aLock(aShard.Mutex);
    return aShard.Map.Emplace(theKey).second;
  }

private:
  static constexpr int THE_SHARD_BITS = 6;

  struct Shard
  {
    std::mutex Mutex;
    Base_IdentityMap<Value> Map;
  };

  Shard& ShardOf(const void* theKey)
  {
    const uint64_t aHash = static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(theKey)) * 0x9E3779B97F4A7C15ull;
    return myShards[aHash >> (64 - THE_SHARD_BITS)];
  }

  Shard myShards[std::size_t(1) << THE_SHARD_BITS];
};

//! The set form of Base_ConcurrentIdentityMap.
class Base_ConcurrentIdentitySet
{
public:
  //! True when theKey was not in the set and is now.
  bool Insert(const void* theKey) { return myMap.Insert(theKey); }

private:
  Base_ConcurrentIdentityMap<bool> myMap;
};

} // namespace tevra

#endif
