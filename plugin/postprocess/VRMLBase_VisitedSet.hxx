#ifndef VRMLBase_VisitedSet_HeaderFile
#define VRMLBase_VisitedSet_HeaderFile

#include <scene/VRMLBase_Scene.hxx>

#include <functional>
#include <unordered_set>

namespace tevra {
namespace internal {

//! Objects already handled by a scene walk, keyed by identity (not by content), so
//! that what the scene shares through DEF/USE is handled once.
typedef std::unordered_set<const Standard_Transient*,
                           std::hash<const Standard_Transient*>,
                           std::equal_to<const Standard_Transient*>,
                           Base_Allocator<const Standard_Transient*>>
  VRMLBase_VisitedSet;

} // namespace internal
} // namespace tevra

#endif
