#ifndef X3DGeometry3D_Extrusion_HeaderFile
#define X3DGeometry3D_Extrusion_HeaderFile

#include "X3DRendering_X3DGeometryNode.hxx"
#include "X3DBase_MFRotation.hxx"
#include "X3DBase_MFVec2f.hxx"

namespace tevra {
//! A 2D cross-section swept along a 3D spine, scaled and turned at each spine point, with
//! optional caps at both ends. Constructed with VRML97's defaults: the square cross-section
//! from (1, 1) clockwise, the unit spine up y, scale 1 1, no rotation, both caps.
class TEVRA_CORE_EXPORT X3DGeometry3D_Extrusion : public X3DRendering_X3DGeometryNode
{
  DEFINE_STANDARD_RTTIEXT(X3DGeometry3D_Extrusion, X3DRendering_X3DGeometryNode)

public:
  X3DGeometry3D_Extrusion();
  ~X3DGeometry3D_Extrusion() override;

  void Accept(X3DBase_NodeVisitor& theVisitor) override;

  //! x, z pairs in the plane across the spine
  opencascade::handle<X3DBase_MFVec2f>& CrossSection() { return myCrossSection; }
  const opencascade::handle<X3DBase_MFVec2f>& CrossSection() const { return myCrossSection; }
  opencascade::handle<X3DBase_MFVec3d>& Spine() { return mySpine; }
  const opencascade::handle<X3DBase_MFVec3d>& Spine() const { return mySpine; }
  //! factors on x and z of the cross-section, one per spine point (or one for all)
  opencascade::handle<X3DBase_MFVec2f>& Scale() { return myScale; }
  const opencascade::handle<X3DBase_MFVec2f>& Scale() const { return myScale; }
  //! rotations of the cross-section, one per spine point (or one for all)
  opencascade::handle<X3DBase_MFRotation>& Orientation() { return myOrientation; }
  const opencascade::handle<X3DBase_MFRotation>& Orientation() const { return myOrientation; }

  bool& BeginCap() { return myBeginCap; }
  bool BeginCap() const { return myBeginCap; }
  bool& EndCap() { return myEndCap; }
  bool EndCap() const { return myEndCap; }
  bool& Ccw() { return myCcw; }
  bool Ccw() const { return myCcw; }
  //! FALSE: the caps may be concave
  bool& Convex() { return myConvex; }
  bool Convex() const { return myConvex; }
  float& CreaseAngle() { return myCreaseAngle; }
  float CreaseAngle() const { return myCreaseAngle; }
  bool& Solid() { return mySolid; }
  bool Solid() const { return mySolid; }

private:
  opencascade::handle<X3DBase_MFVec2f> myCrossSection;
  opencascade::handle<X3DBase_MFVec3d> mySpine;
  opencascade::handle<X3DBase_MFVec2f> myScale;
  opencascade::handle<X3DBase_MFRotation> myOrientation;
  bool myBeginCap{true};
  bool myEndCap{true};
  bool myCcw{true};
  bool myConvex{true};
  float myCreaseAngle{0.f};
  bool mySolid{true};
};

} // namespace tevra

#endif
