#ifndef VRMLV1RM_def_container_HeaderFile
#define VRMLV1RM_def_container_HeaderFile

#include <syntax/VRMLBase_DEFContainer.hxx>
#include <vrml1/schema/VRMLV1Schema_Group.hxx>

namespace tevra {
namespace internal {

//! The VRML 1.0 scene as the DEF/USE container sees it: names stand for entities, and a
//! USE is an entry of a children list, which takes any entity.
struct VRMLV1RM_DEFTraits
{
  typedef VRMLV1Schema_EntityHandle Value;
  typedef VRMLV1Schema_Group Group;
  typedef boost::intrusive_ptr<VRMLV1Schema_Group> GroupHandle;
  typedef VRMLV1Schema_EntityHandle Child;

  static VRMLV1Schema_Children& Children(Group& theGroup) { return theGroup.Children; }
  static const VRMLV1Schema_Children& Children(const Group& theGroup) { return theGroup.Children; }
  static const Child& AsChild(const Value& theValue) { return theValue; }
};

extern template class VRMLBase_DEFContainer<VRMLV1RM_DEFTraits>;

//! The names of one VRML 1.0 parse.
class VRMLV1RM_DEFContainer : public VRMLBase_DEFContainer<VRMLV1RM_DEFTraits>
{
};

} // namespace internal
} // namespace tevra

#endif
