#ifndef VRMLRM_def_container_HeaderFile
#define VRMLRM_def_container_HeaderFile

#include <scene/VRMLBase_Scene.hxx>
#include <syntax/VRMLBase_DEFContainer.hxx>

#include <memory>
#include <string>

namespace tevra {
namespace internal {

//! The VRML 2.0 scene as the DEF/USE container sees it: names stand for nodes and arrays,
//! and a children entry takes a child node (a node of another kind leaves it null).
struct VRMLRM_DEFTraits
{
  typedef opencascade::handle<Standard_Transient> Value;
  typedef X3DGrouping_X3DGroupingNode Group;
  typedef opencascade::handle<X3DGrouping_X3DGroupingNode> GroupHandle;
  typedef opencascade::handle<X3DCore_X3DChildNode> Child;

  static X3DBase_ChildList& Children(Group& theGroup) { return theGroup.Children(); }
  static const X3DBase_ChildList& Children(const Group& theGroup) { return theGroup.Children(); }
  static Child AsChild(const Value& theValue) { return Child::DownCast(theValue); }
};

extern template class VRMLBase_DEFContainer<VRMLRM_DEFTraits>;

//! The DEF/USE container of one VRML 2.0 parse: beside children entries, a USE may fill
//! a node or array field of a node.
class VRMLRM_DEFContainer : public VRMLBase_DEFContainer<VRMLRM_DEFTraits>
{
public:
  template <typename Slot>
  class ConcreteApplier;

  //! A handle field of a node. The applier holds the owner, so the slot outlives a node
  //! that the scene drops before names are resolved.
  template <typename T>
  class ConcreteApplier<opencascade::handle<T>> : public BaseApplier
  {
  public:
    ConcreteApplier(const opencascade::handle<Standard_Transient>& theOwner, opencascade::handle<T>& theSlot)
      : myOwner(theOwner), mySlot(&theSlot)
    {}

    //! A value of another kind clears the slot.
    void Apply(const opencascade::handle<Standard_Transient>& theValue) override { *mySlot = opencascade::handle<T>::DownCast(theValue); }

  private:
    opencascade::handle<Standard_Transient> myOwner;
    opencascade::handle<T>* mySlot;
  };

  //! Registers theSlot, a field of theOwner, as waiting for theName; thePosition is where
  //! the USE stands in the text.
  template <typename T>
  void RegisterUse(const std::string& theName, const opencascade::handle<Standard_Transient>& theOwner, opencascade::handle<T>& theSlot,
                   const char* thePosition = nullptr)
  {
    AddApplier(theName, std::make_unique<ConcreteApplier<opencascade::handle<T>>>(theOwner, theSlot), thePosition);
  }
};

} // namespace internal
} // namespace tevra

#endif
