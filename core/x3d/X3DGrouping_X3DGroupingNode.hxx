#ifndef X3DGrouping_X3DGroupingNode_HeaderFile
#define X3DGrouping_X3DGroupingNode_HeaderFile

#include "Base_Export.hxx"
#include "X3DBase_ChildList.hxx"
#include "X3DCore_X3DChildNode.hxx"
#include "X3DGrouping_X3DBoundedObject.hxx"

namespace tevra {
//! A node with children. Entries may be null (an unresolved USE); walkers skip them.
class TEVRA_CORE_EXPORT X3DGrouping_X3DGroupingNode : public X3DCore_X3DChildNode, private X3DGrouping_X3DBoundedObject
{
  DEFINE_STANDARD_RTTIEXT(X3DGrouping_X3DGroupingNode, X3DCore_X3DChildNode)

public:
  ~X3DGrouping_X3DGroupingNode() override;
  using X3DGrouping_X3DBoundedObject::BboxCenter;
  using X3DGrouping_X3DBoundedObject::BboxSize;
  using X3DGrouping_X3DBoundedObject::HasBboxStorage;

  //! children in file order
  X3DBase_ChildList& Children() { return myChildren; }
  const X3DBase_ChildList& Children() const { return myChildren; }

  //! Appends one child (null allowed).
  void AddChildren(const opencascade::handle<X3DCore_X3DChildNode>& theChild) { myChildren.push_back(theChild); }

protected:
  X3DGrouping_X3DGroupingNode();

private:
  X3DBase_ChildList myChildren;
};

} // namespace tevra

#endif
