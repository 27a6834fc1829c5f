/*
 * Keeps one list watch per thread: a scope puts its own in the slot and restores the earlier one
 * when it ends, so scopes must nest.
 */
#include <syntax/VRMLBase_ListWatch.hxx>

namespace tevra {
namespace internal {

namespace {

thread_local VRMLBase_ListWatch* THE_LIST_WATCH = nullptr;

} // namespace

VRMLBase_ListWatch* VRMLBase_ListWatch::Current() noexcept
{
  return THE_LIST_WATCH;
}

VRMLBase_ListWatchScope::VRMLBase_ListWatchScope(VRMLBase_ListWatch* theWatch) noexcept : myPrevious(THE_LIST_WATCH)
{
  THE_LIST_WATCH = theWatch;
}

VRMLBase_ListWatchScope::~VRMLBase_ListWatchScope()
{
  THE_LIST_WATCH = myPrevious;
}

} // namespace internal
} // namespace tevra
