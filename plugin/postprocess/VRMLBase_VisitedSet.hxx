#ifndef VRMLBase_VisitedSet_HeaderFile
#define VRMLBase_VisitedSet_HeaderFile

#include <scene/VRMLBase_Scene.hxx>

#include <Base_IdentityMap.hxx>

#include <mutex>

namespace tevra {
namespace internal {

//! Objects already handled by a scene walk, keyed by identity (not by content), so
//! that what the scene shares through DEF/USE is handled once. Walks on several threads
//! may ask at once: only shared objects are recorded, under a lock, and they are few.
class VRMLBase_VisitedSet
{
public:
  //! Whether the walk meets theObject for the first time (see Base_IsFirstVisit); the
  //! walk must hold no handle of its own to it.
  bool IsFirstVisit(const Standard_Transient* theObject)
  {
    if (theObject->GetRefCount() == 1) {
      return true;
    }
    return Insert(theObject);
  }

  //! True when theObject was not in the set and is now.
  bool Insert(const Standard_Transient* theObject)
  {
    const std::lock_guard<std::mutex> aLock(myMutex);
    return mySeen.Insert(theObject);
  }

private:
  std::mutex myMutex;
  Base_IdentitySet mySeen;
};

} // namespace internal
} // namespace tevra

#endif
