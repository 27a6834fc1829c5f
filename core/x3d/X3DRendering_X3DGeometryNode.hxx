#ifndef X3DRendering_X3DGeometryNode_HeaderFile
#define X3DRendering_X3DGeometryNode_HeaderFile

#include "Base_Export.hxx"
#include "X3DBase_MFVec3d.hxx"
#include "X3DCore_X3DNode.hxx"
#include "X3DRendering_Color.hxx"

namespace tevra {
//! Base of geometry (not a child node).
class TEVRA_CORE_EXPORT X3DRendering_X3DGeometryNode : public X3DCore_X3DNode
{
  DEFINE_STANDARD_RTTIEXT(X3DRendering_X3DGeometryNode, X3DCore_X3DNode)

public:
  ~X3DRendering_X3DGeometryNode() override;

  opencascade::handle<X3DRendering_Color>& Color() { return myColor; }
  const opencascade::handle<X3DRendering_Color>& Color() const { return myColor; }
  //! the points themselves, not a coordinate node
  opencascade::handle<X3DBase_MFVec3d>& Coord() { return myCoord; }
  const opencascade::handle<X3DBase_MFVec3d>& Coord() const { return myCoord; }

  //! The colours of the colour node, or null.
  const opencascade::handle<X3DBase_MFColor>& Colors() const;
  //! The colour node's array slot for writing; the colour node must be attached.
  opencascade::handle<X3DBase_MFColor>& GetColors();

protected:
  X3DRendering_X3DGeometryNode();

private:
  opencascade::handle<X3DRendering_Color> myColor;
  opencascade::handle<X3DBase_MFVec3d> myCoord;
};

} // namespace tevra

#endif
