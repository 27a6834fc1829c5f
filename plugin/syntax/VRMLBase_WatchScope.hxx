#ifndef VRMLBase_WatchScope_HeaderFile
#define VRMLBase_WatchScope_HeaderFile

namespace tevra {
namespace internal {

//! Makes theWatch (null: none) the current thread's watch of its kind for the scope's
//! lifetime, and gives the one set. A parse sets its watches on its own thread, so the
//! parts of a text read on other threads see none unless they set their own.
template <typename Watch>
class VRMLBase_WatchScope
{
public:
  explicit VRMLBase_WatchScope(Watch* theWatch) noexcept : myPrevious(Slot()) { Slot() = theWatch; }
  ~VRMLBase_WatchScope() { Slot() = myPrevious; }
  VRMLBase_WatchScope(const VRMLBase_WatchScope&) = delete;
  VRMLBase_WatchScope& operator=(const VRMLBase_WatchScope&) = delete;

  //! The watch of this thread; null when none is set.
  static Watch* Current() noexcept { return Slot(); }

private:
  //! This thread's watch. Defined in the library for each kind of watch (the library
  //! hides its symbols: a slot made in a header could stand twice in a process).
  static Watch*& Slot() noexcept;

  Watch* myPrevious;
};

} // namespace internal
} // namespace tevra

#endif
