#ifndef X3DBase_Handle_HeaderFile
#define X3DBase_Handle_HeaderFile

#include <Standard_Handle.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

#include <boost/intrusive_ptr.hpp>

// boost::intrusive_ptr over the same atomic count as opencascade::handle, so a node can
// pass between code that holds either.
inline void intrusive_ptr_add_ref(const Standard_Transient* theObject)
{
  theObject->IncrementRefCounter();
}

inline void intrusive_ptr_release(const Standard_Transient* theObject)
{
  if (theObject->DecrementRefCounter() == 0) {
    theObject->Delete();
  }
}

namespace tevra {

template <typename T>
opencascade::handle<T> ToHandle(const boost::intrusive_ptr<T>& thePointer)
{
  return opencascade::handle<T>(thePointer.get());
}

template <typename T>
boost::intrusive_ptr<T> ToIntrusive(const opencascade::handle<T>& theHandle)
{
  return boost::intrusive_ptr<T>(theHandle.get());
}

} // namespace tevra

#endif
