#ifndef Base_HandledObject_HeaderFile
#define Base_HandledObject_HeaderFile

#include "Base_Export.hxx"

#include <atomic>
#include <cstddef>

namespace tevra {

//! An object with an atomic intrusive reference count, held by boost::intrusive_ptr.
//! It is deleted with its last reference.
class TEVRA_CORE_EXPORT Base_HandledObject
{
public:
  Base_HandledObject() noexcept = default;
  // A copy is a new object: it starts without references.
  Base_HandledObject(const Base_HandledObject&) noexcept {}
  Base_HandledObject& operator=(const Base_HandledObject&) noexcept { return *this; }
  virtual ~Base_HandledObject() = default;

  std::size_t RefCount() const noexcept { return myRefCount.load(std::memory_order_relaxed); }

  friend void intrusive_ptr_add_ref(const Base_HandledObject* theObject) noexcept
  {
    theObject->myRefCount.fetch_add(1, std::memory_order_relaxed);
  }
  friend void intrusive_ptr_release(const Base_HandledObject* theObject) noexcept
  {
    if (theObject->myRefCount.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      delete theObject;
    }
  }

private:
  mutable std::atomic<std::size_t> myRefCount{0};
};

} // namespace tevra

#endif
