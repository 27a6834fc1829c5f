#ifndef X3DBase_SceneGraph_HeaderFile
#define X3DBase_SceneGraph_HeaderFile

#include "Base_Export.hxx"
#include "X3DCore_X3DNode.hxx"

namespace tevra {

//! A scene: its root node (a Transform for what the readers build).
class TEVRA_CORE_EXPORT X3DBase_SceneGraph : public Standard_Transient
{
  DEFINE_STANDARD_RTTIEXT(X3DBase_SceneGraph, Standard_Transient)

public:
  X3DBase_SceneGraph() = default;
  explicit X3DBase_SceneGraph(const opencascade::handle<X3DCore_X3DNode>& theRoot) : myRoot(theRoot) {}

  opencascade::handle<X3DCore_X3DNode>& Root() { return myRoot; }
  const opencascade::handle<X3DCore_X3DNode>& Root() const { return myRoot; }

private:
  opencascade::handle<X3DCore_X3DNode> myRoot;
};

} // namespace tevra

#endif
