/*
 * Describes a cone by its dimensions and by which parts of its surface exist; no points are
 * computed here.
 */
#ifndef X3DGeometry3D_Cone_HeaderFile
#define X3DGeometry3D_Cone_HeaderFile

#include "Base_Export.hxx"
#include "X3DRendering_X3DGeometryNode.hxx"

namespace tevra {
//! A cone along y, centred at the origin.
class TEVRA_CORE_EXPORT X3DGeometry3D_Cone : public X3DRendering_X3DGeometryNode
{
  DEFINE_STANDARD_RTTIEXT(X3DGeometry3D_Cone, X3DRendering_X3DGeometryNode)

public:
  X3DGeometry3D_Cone();
  ~X3DGeometry3D_Cone() override;

  void Accept(X3DBase_NodeVisitor& theVisitor) override;

  // Returns the field itself, so a caller's value is stored unchecked, zero or negative included.
  float& Height() { return myHeight; }
  float Height() const { return myHeight; }
  float& BottomRadius() { return myBottomRadius; }
  float BottomRadius() const { return myBottomRadius; }
  bool& Side() { return mySide; }
  bool Side() const { return mySide; }
  bool& Bottom() { return myBottom; }
  bool Bottom() const { return myBottom; }
  bool& Solid() { return mySolid; }
  bool Solid() const { return mySolid; }

private:
  // Full height, centred on the origin: 2 puts the base at y = -1 and the apex at y = 1.
  float myHeight{2.f};
  float myBottomRadius{1.f};
  bool mySide{true};
  bool myBottom{true};
  bool mySolid{true};
};

} // namespace tevra

#endif
