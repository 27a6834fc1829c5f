#ifndef VRMLBase_VisitedSet_HeaderFile
#define VRMLBase_VisitedSet_HeaderFile

#include <scene/VRMLBase_Scene.hxx>

#include <Base_ConcurrentIdentityMap.hxx>

namespace tevra {
namespace internal {

//! Objects already handled by a scene walk, keyed by identity (not by content), so
//! that what the scene shares through DEF/USE is handled once. Walks on several threads
//! may ask at once: only shared objects are recorded.
class VRMLBase_VisitedSet
{
public:
  //! Whether the walk meets theObject for the first time (see Base_IsFirstVisit); the
  //! walk must hold no handle of its own to it.
  bool IsFirstVisit(const Standard_Transient* theObject) { return Base_IsFirstVisit(mySeen, theObject); }

  //! True when theObject was not in the set and is now.
  bool Insert(const Standard_Transient* theObject) { return mySeen.Insert(theObject); }

private:
  Base_ConcurrentIdentitySet mySeen;
};

} // namespace internal
} // namespace tevra

#endif
