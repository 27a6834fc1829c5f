#include "Base_PackedRuns.hxx"
#include "Base_PackedRuns_Private.hxx"

#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace tevra {

namespace {

//! The memory a thread packs into before it takes the next run.
constexpr std::size_t THE_RUN_SIZE = 256 * 1024;
//! The address space reserved for the runs at first use (less when that much is not
//! given), none of it memory until a run is taken.
constexpr std::size_t THE_RESERVATION = std::size_t(16) << 30;
constexpr std::size_t THE_SMALLEST_RESERVATION = std::size_t(1) << 30;

//! Where the runs are: set once, before the first run is taken, and read by every free.
std::atomic<char*> theBase{nullptr};
std::atomic<std::size_t> theSize{0};

class Region
{
public:
  Region()
  {
    for (std::size_t aSize = THE_RESERVATION; aSize >= THE_SMALLEST_RESERVATION; aSize /= 2) {
      void* anAddress = ::mmap(nullptr, aSize, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
      if (anAddress != MAP_FAILED) {
        myNbRuns = aSize / THE_RUN_SIZE;
        myCounts.reset(new std::atomic<std::uint32_t>[myNbRuns]());
        myFree.reserve(myNbRuns); // a freed run never asks for memory
        theSize.store(aSize, std::memory_order_relaxed);
        theBase.store(static_cast<char*>(anAddress), std::memory_order_release);
        return;
      }
    }
  }

  //! A run held once by the caller, or -1 when there is none to take.
  std::int64_t Take()
  {
    char* aBase = theBase.load(std::memory_order_acquire);
    if (aBase == nullptr) {
      return -1;
    }
    std::uint32_t aRun = 0;
    {
      const std::lock_guard<std::mutex> aLock(myMutex);
      if (!myFree.empty()) {
        aRun = myFree.back();
        myFree.pop_back();
      } else if (myNextRun < myNbRuns) {
        aRun = static_cast<std::uint32_t>(myNextRun);
        if (::mprotect(aBase + aRun * THE_RUN_SIZE, THE_RUN_SIZE, PROT_READ | PROT_WRITE) != 0) {
          return -1;
        }
        ++myNextRun;
      } else {
        return -1;
      }
    }
    myCounts[aRun].store(1, std::memory_order_relaxed);
#ifdef MADV_POPULATE_WRITE
    // One call makes the run's pages instead of a fault for each page as it fills (a
    // kernel without it says no, and the pages come by fault as before).
    ::madvise(aBase + static_cast<std::size_t>(aRun) * THE_RUN_SIZE, THE_RUN_SIZE, MADV_POPULATE_WRITE);
#endif
    return aRun;
  }

  void Hold(std::uint32_t theRun) { myCounts[theRun].fetch_add(1, std::memory_order_relaxed); }

  //! Lets go of one hold of theRun; the last gives its memory back.
  void Release(std::uint32_t theRun)
  {
    if (myCounts[theRun].fetch_sub(1, std::memory_order_acq_rel) != 1) {
      return;
    }
    ::madvise(theBase.load(std::memory_order_relaxed) + theRun * THE_RUN_SIZE, THE_RUN_SIZE, MADV_DONTNEED);
    const std::lock_guard<std::mutex> aLock(myMutex);
    myFree.push_back(theRun);
  }

  std::size_t NbLive()
  {
    const std::lock_guard<std::mutex> aLock(myMutex);
    return myNextRun - myFree.size();
  }

private:
  std::size_t myNbRuns = 0;
  std::unique_ptr<std::atomic<std::uint32_t>[]> myCounts;
  std::mutex myMutex;
  std::vector<std::uint32_t> myFree;
  std::size_t myNextRun = 0;
};

Region& TheRegion()
{
  // Never destroyed: blocks of static objects may be freed after it would be.
  static Region* const THE_REGION = new Region();
  return *THE_REGION;
}

//! A thread's packing: plain data, so that reading it costs no call.
struct Local
{
  char* Next;
  char* End;
  std::uint32_t Run;
  int Depth;
  bool HasRun;
};

__attribute__((tls_model("initial-exec"))) thread_local Local theLocal;

//! Lets go of the thread's run when the thread ends.
struct RunKeeper
{
  ~RunKeeper()
  {
    if (theLocal.HasRun) {
      theLocal.HasRun = false;
      TheRegion().Release(theLocal.Run);
    }
  }
};

bool TakeRun(Local& theThread)
{
  static thread_local RunKeeper THE_KEEPER;
  (void)THE_KEEPER;
  Region& aRegion = TheRegion();
  if (theThread.HasRun) {
    theThread.HasRun = false;
    aRegion.Release(theThread.Run);
  }
  const std::int64_t aRun = aRegion.Take();
  if (aRun < 0) {
    return false;
  }
  theThread.Run = static_cast<std::uint32_t>(aRun);
  theThread.Next = theBase.load(std::memory_order_relaxed) + static_cast<std::size_t>(aRun) * THE_RUN_SIZE;
  theThread.End = theThread.Next + THE_RUN_SIZE;
  theThread.HasRun = true;
  return true;
}

//! Whether theBlock lies in the reserved space, and where (theOffset). Before the space
//! is reserved every block is out of it; the size is stored before the base, so a base
//! seen means its size is seen too.
bool IsInRuns(const void* theBlock, std::size_t& theOffset) noexcept
{
  const char* aBase = theBase.load(std::memory_order_acquire);
  if (aBase == nullptr) {
    return false;
  }
  theOffset = reinterpret_cast<std::uintptr_t>(theBlock) - reinterpret_cast<std::uintptr_t>(aBase);
  return theOffset < theSize.load(std::memory_order_relaxed);
}

} // namespace

Base_PackedScope::Base_PackedScope() noexcept
{
  ++theLocal.Depth;
}

Base_PackedScope::~Base_PackedScope()
{
  --theLocal.Depth;
}

namespace internal {

void* PackedAllocate(std::size_t theSize) noexcept
{
  Local& aThread = theLocal;
  if (aThread.Depth == 0 || theSize > Base_PackedScope::THE_MAX_BLOCK) {
    return nullptr;
  }
  const std::size_t aSize = theSize == 0 ? 16 : (theSize + 15) & ~std::size_t(15); // malloc's alignment
  if (!aThread.HasRun || static_cast<std::size_t>(aThread.End - aThread.Next) < aSize) {
    try {
      if (!TakeRun(aThread)) {
        return nullptr;
      }
    } catch (const std::bad_alloc&) {
      return nullptr; // no memory for the bookkeeping: the allocator serves the block
    }
  }
  void* aBlock = aThread.Next;
  aThread.Next += aSize;
  TheRegion().Hold(aThread.Run);
  return aBlock;
}

bool PackedFree(void* theBlock) noexcept
{
  std::size_t anOffset = 0;
  if (!IsInRuns(theBlock, anOffset)) {
    return false;
  }
  TheRegion().Release(static_cast<std::uint32_t>(anOffset / THE_RUN_SIZE));
  return true;
}

} // namespace internal

std::size_t Base_PackedScope::NbRuns() noexcept
{
  return theBase.load(std::memory_order_acquire) == nullptr ? 0 : TheRegion().NbLive();
}

bool Base_PackedScope::IsPacked(const void* theBlock) noexcept
{
  std::size_t anOffset = 0;
  return IsInRuns(theBlock, anOffset);
}

} // namespace tevra
