#ifndef Base_Threads_HeaderFile
#define Base_Threads_HeaderFile

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>

#include <algorithm>
#include <cstddef>

namespace tevra {

//! How many threads the library's own parallel work may use where it is called: the
//! concurrency of the caller's task arena, bounded by the application's
//! tbb::global_control, as for any oneTBB work. One means the one-thread paths.
inline std::size_t Base_MaxThreads()
{
  const std::size_t anArena = static_cast<std::size_t>(std::max(1, tbb::this_task_arena::max_concurrency()));
  const std::size_t aGlobal = tbb::global_control::active_value(tbb::global_control::max_allowed_parallelism);
  return std::max<std::size_t>(1, std::min(anArena, aGlobal));
}

//! Calls theBody(first, last) over [0, theCount) in ranges of about theGrain items on the
//! threads given, or once over all of it on this thread when there is one.
template <typename Body>
void Base_ForRanges(std::size_t theCount, std::size_t theGrain, const Body& theBody)
{
  if (Base_MaxThreads() > 1 && theCount > 1) {
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, theCount, theGrain),
                      [&theBody](const tbb::blocked_range<std::size_t>& theRange) { theBody(theRange.begin(), theRange.end()); });
  } else {
    theBody(std::size_t(0), theCount);
  }
}

} // namespace tevra

#endif
