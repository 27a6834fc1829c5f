/*
 * Describes a cylinder by its dimensions and by which parts of its surface exist, leaving the
 * making of triangles to whoever visits the node.
 */
#ifndef X3DGeometry3D_Cylinder_HeaderFile
#define X3DGeometry3D_Cylinder_HeaderFile

#include "Base_Export.hxx"
#include "X3DRendering_X3DGeometryNode.hxx"

namespace tevra {
//! A cylinder along y, centred at the origin.
class TEVRA_CORE_EXPORT X3DGeometry3D_Cylinder : public X3DRendering_X3DGeometryNode
{
  DEFINE_STANDARD_RTTIEXT(X3DGeometry3D_Cylinder, X3DRendering_X3DGeometryNode)

public:
  X3DGeometry3D_Cylinder();
  ~X3DGeometry3D_Cylinder() override;

  void Accept(X3DBase_NodeVisitor& theVisitor) override;

  // The reference gives direct write access to the field; no range is enforced here.
  float& Height() { return myHeight; }
  float Height() const { return myHeight; }
  float& Radius() { return myRadius; }
  float Radius() const { return myRadius; }
  bool& Side() { return mySide; }
  bool Side() const { return mySide; }
  bool& Top() { return myTop; }
  bool Top() const { return myTop; }
  bool& Bottom() { return myBottom; }
  bool Bottom() const { return myBottom; }
  bool& Solid() { return mySolid; }
  bool Solid() const { return mySolid; }

private:
  // Full height: 2 puts the caps at y = -1 and y = 1.
  float myHeight{2.f};
  float myRadius{1.f};
  // Side, top and bottom are independent: clearing only the top leaves an open cup.
  bool mySide{true};
  bool myTop{true};
  bool myBottom{true};
  bool mySolid{true};
};

} // namespace tevra

#endif
