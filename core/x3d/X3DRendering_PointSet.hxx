/*
 * Adds no fields of its own: points and colours come from the geometry base, and the class serves
 * to give visitors a distinct type.
 */
#ifndef X3DRendering_PointSet_HeaderFile
#define X3DRendering_PointSet_HeaderFile

#include "Base_Export.hxx"
#include "X3DRendering_X3DGeometryNode.hxx"

namespace tevra {
//! Points.
class TEVRA_CORE_EXPORT X3DRendering_PointSet : public X3DRendering_X3DGeometryNode
{
  DEFINE_STANDARD_RTTIEXT(X3DRendering_PointSet, X3DRendering_X3DGeometryNode)

public:
  X3DRendering_PointSet();
  ~X3DRendering_PointSet() override;

  void Accept(X3DBase_NodeVisitor& theVisitor) override;
};

} // namespace tevra

#endif
