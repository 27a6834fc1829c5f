/*
 * Holds each thread's current list watch; a scope swaps its own in and its destructor puts back
 * the one it replaced, null included.
 */
#include <syntax/VRMLRM_ListWatch.hxx>

namespace tevra {
namespace internal {

namespace {

thread_local VRMLRM_ListWatch* THE_LIST_WATCH = nullptr;

} // namespace

VRMLRM_ListWatch* VRMLRM_ListWatch::Current() noexcept
{
  return THE_LIST_WATCH;
}

VRMLRM_ListWatchScope::VRMLRM_ListWatchScope(VRMLRM_ListWatch* theWatch) noexcept : myPrevious(THE_LIST_WATCH)
{
  THE_LIST_WATCH = theWatch;
}

VRMLRM_ListWatchScope::~VRMLRM_ListWatchScope()
{
  THE_LIST_WATCH = myPrevious;
}

} // namespace internal
} // namespace tevra
