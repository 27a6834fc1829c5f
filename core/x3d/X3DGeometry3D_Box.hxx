/*
 * Keeps only the size of a box; with the centre fixed at the origin, placing it elsewhere takes an
 * enclosing Transform.
 */
#ifndef X3DGeometry3D_Box_HeaderFile
#define X3DGeometry3D_Box_HeaderFile

#include "Base_Export.hxx"
#include "X3DBase_Vec3f.hxx"
#include "X3DRendering_X3DGeometryNode.hxx"

namespace tevra {
//! An axis-aligned box centred at the origin.
class TEVRA_CORE_EXPORT X3DGeometry3D_Box : public X3DRendering_X3DGeometryNode
{
  DEFINE_STANDARD_RTTIEXT(X3DGeometry3D_Box, X3DRendering_X3DGeometryNode)

public:
  X3DGeometry3D_Box();
  ~X3DGeometry3D_Box() override;

  void Accept(X3DBase_NodeVisitor& theVisitor) override;

  X3DBase_Vec3f& Size() { return mySize; }
  const X3DBase_Vec3f& Size() const { return mySize; }

private:
  // Full edge lengths, not half: 2 2 2 spans -1 to 1 on each axis.
  X3DBase_Vec3f mySize{2.f, 2.f, 2.f};
};

} // namespace tevra

#endif
