/*
 * Describes a sphere by radius alone, with no tessellation settings, so the fineness of a mesh is
 * not chosen by this node.
 */
#ifndef X3DGeometry3D_Sphere_HeaderFile
#define X3DGeometry3D_Sphere_HeaderFile

#include "Base_Export.hxx"
#include "X3DRendering_X3DGeometryNode.hxx"

namespace tevra {
//! A sphere centred at the origin.
class TEVRA_CORE_EXPORT X3DGeometry3D_Sphere : public X3DRendering_X3DGeometryNode
{
  DEFINE_STANDARD_RTTIEXT(X3DGeometry3D_Sphere, X3DRendering_X3DGeometryNode)

public:
  X3DGeometry3D_Sphere();
  ~X3DGeometry3D_Sphere() override;

  void Accept(X3DBase_NodeVisitor& theVisitor) override;

  float& Radius() { return myRadius; }
  float Radius() const { return myRadius; }
  bool& Solid() { return mySolid; }
  bool Solid() const { return mySolid; }

private:
  // A radius, not a diameter: 1 spans -1 to 1 on each axis.
  float myRadius{1.f};
  bool mySolid{true};
};

} // namespace tevra

#endif
