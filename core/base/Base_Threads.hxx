#ifndef Base_Threads_HeaderFile
#define Base_Threads_HeaderFile

#include <oneapi/tbb/global_control.h>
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

} // namespace tevra

#endif
