/*
 * Cuts the base's point list into polylines by counts instead of indices, so a point shared by two
 * lines must be stored twice.
 */
#ifndef X3DRendering_LineSet_HeaderFile
#define X3DRendering_LineSet_HeaderFile

#include "Base_Export.hxx"
#include "X3DBase_MFInt32.hxx"
#include "X3DRendering_X3DGeometryNode.hxx"

namespace tevra {
//! Explicit polylines: consecutive points, one count per polyline.
class TEVRA_CORE_EXPORT X3DRendering_LineSet : public X3DRendering_X3DGeometryNode
{
  DEFINE_STANDARD_RTTIEXT(X3DRendering_LineSet, X3DRendering_X3DGeometryNode)

public:
  X3DRendering_LineSet();
  ~X3DRendering_LineSet() override;

  void Accept(X3DBase_NodeVisitor& theVisitor) override;

  opencascade::handle<X3DBase_MFInt32>& VertexCount() { return myVertexCount; }
  const opencascade::handle<X3DBase_MFInt32>& VertexCount() const { return myVertexCount; }

private:
  // Counts 3 2 take points 0 to 2, then 3 and 4, so order matters.
  opencascade::handle<X3DBase_MFInt32> myVertexCount;
};

} // namespace tevra

#endif
