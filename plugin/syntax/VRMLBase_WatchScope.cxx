#include <syntax/VRMLBase_ListWatch.hxx>
#include <syntax/VRMLBase_WatchScope.hxx>
#include <syntax/rules.hxx>

namespace tevra {
namespace internal {

template <typename Watch>
Watch*& VRMLBase_WatchScope<Watch>::Slot() noexcept
{
  thread_local Watch* THE_WATCH = nullptr;
  return THE_WATCH;
}

// Every kind of watch the readers set.
template class VRMLBase_WatchScope<VRMLBase_ListWatch>;
template class VRMLBase_WatchScope<VRMLRM_RouteWatch>;

} // namespace internal
} // namespace tevra
