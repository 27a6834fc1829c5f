#ifndef VRMLRM_rules_parallel_lists_HeaderFile
#define VRMLRM_rules_parallel_lists_HeaderFile

// The rest of a long number list read on several cores (used by rules_numbers.cxx only).
//
// Once a bracketed list has run for a while, its extent is found first: window after
// window of growing size, cut into chunks at points that lie in no token and no comment
// (a line break, or a separator with no '#' before it on its line), the chunks are
// scanned at once for their tokens (maximal runs of what is neither a separator nor a
// comment) and for the bracket that ends the list. Then the array is sized once and the
// chunks parse their tokens into place, each token by the same number rule as the
// one-thread loop. Anything that loop would treat otherwise (a quote, a token that is no
// single value, a value the list reports) makes the whole rest go back to that loop,
// with the array as it was: the values, the warnings and the position where the list
// ends are those of one thread.

#include <syntax/rules.hxx>

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace tevra {
namespace internal {
namespace parallel_lists {

//! A stretch of a list between two cut points.
struct Chunk
{
  const char* Begin = nullptr;
  const char* End = nullptr;
  std::size_t Tokens = 0;
  const char* LastTokenEnd = nullptr; //!< after its last token, or null
  const char* Bracket = nullptr;       //!< the bracket that ends the list, when in this chunk
  bool IsStrange = false;              //!< a quote: left to the one-thread loop

  //! Its bytes up to the bracket that ends the list.
  std::size_t Bytes() const noexcept { return static_cast<std::size_t>((Bracket != nullptr ? Bracket : End) - Begin); }
};

inline bool IsLineBreak(char c) noexcept
{
  return c == '\n' || c == '\r';
}

inline bool IsBracket(char c) noexcept
{
  return c == ']' || c == '}' || c == '[' || c == '{';
}

//! A cut point at or after theTarget and before theLimit, in no token and no comment:
//! a line break, or a separator with no comment start between theFloor (a cut point) or
//! the start of its line and itself. theLimit when there is none.
inline const char* CutPoint(const char* theFloor, const char* theTarget, const char* theLimit) noexcept
{
  for (const char* p = theTarget; p < theLimit; ++p) {
    if (IsLineBreak(*p)) {
      return p;
    }
    if (VRMLRM_CharClass::IsSeparator(*p)) {
      const char* q = p;
      while (q > theFloor && !IsLineBreak(q[-1]) && q[-1] != '#') {
        --q;
      }
      if (q == theFloor || IsLineBreak(q[-1])) {
        return p;
      }
      // a comment runs through here: the cut waits for its line end
      while (p < theLimit && !IsLineBreak(*p)) {
        ++p;
      }
      return p < theLimit ? p : theLimit;
    }
  }
  return theLimit;
}

//! Passes one separator, or a comment up to its line end: false when p stands at neither.
inline bool SkipBlank(const char*& p, const char* theEnd) noexcept
{
  if (VRMLRM_CharClass::IsSeparator(*p)) {
    ++p;
    return true;
  }
  if (*p != '#') {
    return false;
  }
  while (p < theEnd && !IsLineBreak(*p)) {
    ++p;
  }
  return true;
}

//! Counts the tokens of a chunk up to the bracket that ends the list.
inline void Count(Chunk& theChunk) noexcept
{
  const char* p = theChunk.Begin;
  const char* const anEnd = theChunk.End;
  while (p < anEnd) {
    const char c = *p;
    if (SkipBlank(p, anEnd)) {
      continue;
    }
    if (IsBracket(c)) {
      theChunk.Bracket = p;
      return;
    }
    if (c == '"' || c == '\'') {
      theChunk.IsStrange = true;
      return;
    }
    ++theChunk.Tokens;
    while (p < anEnd && !VRMLRM_CharClass::IsSeparator(*p) && *p != '#' && !IsBracket(*p)) {
      ++p;
    }
    theChunk.LastTokenEnd = p;
  }
}

//! Parses the tokens of a chunk, the first being value number theIndex: each must be one
//! value that theScan takes whole. theStore(index, value) keeps it.
template <typename T, typename Scan, typename Store>
bool Parse(const Chunk& theChunk, std::size_t theIndex, Scan& theScan, Store& theStore) noexcept
{
  const char* p = theChunk.Begin;
  const char* const anEnd = theChunk.Bracket != nullptr ? theChunk.Bracket : theChunk.End;
  std::size_t anIndex = theIndex;
  while (p < anEnd) {
    if (SkipBlank(p, anEnd)) {
      continue;
    }
    T aValue;
    if (!theScan(p, anEnd, aValue)) {
      return false;
    }
    if (p != anEnd && !VRMLRM_CharClass::IsSeparator(*p) && *p != '#') {
      return false; // the token holds more than one value
    }
    theStore(anIndex++, aValue);
  }
  return true;
}

//! Tells theWatch the work done on a list as a position, on the calling thread only (the
//! watch is that thread's): finding the extent takes about as long as parsing it, so the
//! bytes scanned and the bytes parsed count half each. No more than theMost is told.
template <typename Watch>
class Work
{
public:
  Work(const char* theFirst, const char* theMost, Watch& theWatch) : myFirst(theFirst), myMost(theMost), myWatch(theWatch) {}

  void SetMost(const char* theMost) noexcept { myMost = theMost; }

  //! theBytes more scanned or parsed, on any thread.
  void Done(std::size_t theBytes)
  {
    const std::size_t aSoFar = myBytes.fetch_add(theBytes, std::memory_order_relaxed) + theBytes;
    if (std::this_thread::get_id() == myCaller) {
      TellAt(aSoFar);
    }
  }

  //! On the calling thread, between two rounds of chunks (whose other threads may have
  //! done them all).
  void Tell() { TellAt(myBytes.load(std::memory_order_relaxed)); }

private:
  void TellAt(std::size_t theSoFar) { myWatch(std::min(myFirst + theSoFar / 2, myMost)); }

  const char* myFirst;
  const char* myMost;
  Watch& myWatch;
  std::atomic<std::size_t> myBytes{0};
  const std::thread::id myCaller = std::this_thread::get_id();
};

//! Gives theValues their old size back unless told they are kept (a refused list, a
//! watch that ended the read).
template <typename Values>
struct Restore
{
  Values& Target;
  std::size_t Size;
  bool IsKept = false;
  ~Restore()
  {
    if (!IsKept) {
      Target.resize(Size);
    }
  }
};

//! Reads the rest of a bracketed list from theFirst (where the one-thread loop stands
//! between two values: after a value and its separators for lists of elements, after a
//! value for plain lists) into theValues, N values an element; theStore(element,
//! component, value) sets one component. Returns where the one-thread loop would stand
//! when the list ends (after the last value for plain lists, in front of the bracket
//! otherwise), or null when the rest is left to it; theValues are then as they were.
//! theWatch(position) is told the work done as its chunks are scanned and parsed (Work),
//! on the calling thread only (it may throw to end the read, theValues as they were).
//! theDone: the bytes of the list read before theFirst.
template <std::size_t N, typename T, typename Values, typename Scan, typename Store, typename Watch>
const char* ReadRest(const char* theFirst, const char* theLast, Values& theValues, Scan theScan, Store theStore, Watch theWatch,
                     std::size_t theDone, std::size_t theChunkBytes, std::size_t theThreads)
{
  const std::size_t aChunkBytes = std::max<std::size_t>(theChunkBytes, 8);
  // The extent, window by window: each window is scanned only when the ones before it
  // held nothing but values, and no window is larger than all that came before it (two
  // chunks at least), so what is scanned in vain past a list's end is at most what was
  // read of the list. A list just past the threshold costs no more than twice its size.
  std::vector<Chunk> aChunks;
  Work<Watch> aWork(theFirst, theLast, theWatch);
  const char* aBegin = theFirst;
  std::size_t aWindow = std::min(aChunkBytes * std::max<std::size_t>(theThreads, 2), std::max(theDone, 2 * aChunkBytes));
  bool isEnded = false;
  while (!isEnded) {
    const std::size_t aFirstChunk = aChunks.size();
    const char* const aWindowEnd =
      static_cast<std::size_t>(theLast - aBegin) <= aWindow ? theLast : CutPoint(aBegin, aBegin + aWindow, theLast);
    for (const char* aFloor = aBegin; aFloor < aWindowEnd;) {
      const char* const aTarget = aFloor + std::min<std::size_t>(aChunkBytes, static_cast<std::size_t>(aWindowEnd - aFloor));
      Chunk aChunk;
      aChunk.Begin = aFloor;
      aChunk.End = aTarget == aWindowEnd ? aWindowEnd : CutPoint(aFloor, aTarget, aWindowEnd);
      aChunks.push_back(aChunk);
      aFloor = aChunk.End;
    }
    if (aChunks.size() == aFirstChunk) {
      return nullptr; // nothing left to read
    }
    tbb::parallel_for(tbb::blocked_range<std::size_t>(aFirstChunk, aChunks.size(), 1), [&](const tbb::blocked_range<std::size_t>& theRange) {
      for (std::size_t i = theRange.begin(); i != theRange.end(); ++i) {
        Count(aChunks[i]);
        aWork.Done(aChunks[i].Bytes());
      }
    });
    for (std::size_t i = aFirstChunk; i < aChunks.size(); ++i) {
      if (aChunks[i].IsStrange) {
        return nullptr;
      }
      if (aChunks[i].Bracket != nullptr) {
        aChunks.resize(i + 1);
        break;
      }
    }
    isEnded = aChunks.back().Bracket != nullptr || aWindowEnd == theLast;
    aBegin = aWindowEnd;
    aWindow *= 2;
    aWork.Tell();
  }
  aWork.SetMost(aChunks.back().Bracket != nullptr ? aChunks.back().Bracket : theLast);

  // The array sized once, then every chunk parsed into place.
  std::vector<std::size_t> aFirstIndex(aChunks.size());
  std::size_t aTokens = 0;
  for (std::size_t i = 0; i < aChunks.size(); ++i) {
    aFirstIndex[i] = aTokens;
    aTokens += aChunks[i].Tokens;
  }
  const std::size_t anOld = theValues.size();
  const std::size_t anElements = aTokens / N;
  theValues.reserve(anOld + anElements);
  theValues.resize(anOld + anElements);
  Restore<Values> aRestore{theValues, anOld};
  auto* const aTarget = theValues.data() + anOld;
  std::atomic<bool> isRefused{false};
  tbb::parallel_for(tbb::blocked_range<std::size_t>(0, aChunks.size(), 1), [&](const tbb::blocked_range<std::size_t>& theRange) {
    for (std::size_t i = theRange.begin(); i != theRange.end() && !isRefused.load(std::memory_order_relaxed); ++i) {
      const auto aStore = [&](std::size_t theIndex, const T& theValue) {
        if (theIndex < anElements * N) {
          theStore(aTarget[theIndex / N], theIndex % N, theValue);
        }
      };
      if (!Parse<T>(aChunks[i], aFirstIndex[i], theScan, aStore)) {
        isRefused.store(true, std::memory_order_relaxed);
      }
      aWork.Done(aChunks[i].Bytes());
    }
  });
  if (isRefused.load()) {
    return nullptr;
  }
  aRestore.IsKept = true;
  if (N > 1) {
    const Chunk& aLast = aChunks.back();
    return aLast.Bracket != nullptr ? aLast.Bracket : theLast;
  }
  for (std::size_t i = aChunks.size(); i-- > 0;) {
    if (aChunks[i].LastTokenEnd != nullptr) {
      return aChunks[i].LastTokenEnd;
    }
  }
  return theFirst;
}

} // namespace parallel_lists
} // namespace internal
} // namespace tevra

#endif
