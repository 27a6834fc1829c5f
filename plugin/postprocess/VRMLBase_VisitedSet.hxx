#ifndef VRMLBase_VisitedSet_HeaderFile
#define VRMLBase_VisitedSet_HeaderFile

#include <scene/VRMLBase_Scene.hxx>

#include <Base_IdentityMap.hxx>

namespace tevra {
namespace internal {

//! Objects already handled by a scene walk, keyed by identity (not by content), so
//! that what the scene shares through DEF/USE is handled once; ask with
//! Base_IsFirstVisit, which records only what is shared.
typedef Base_IdentitySet VRMLBase_VisitedSet;

} // namespace internal
} // namespace tevra

#endif
