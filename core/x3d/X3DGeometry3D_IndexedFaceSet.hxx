#ifndef X3DGeometry3D_IndexedFaceSet_HeaderFile
#define X3DGeometry3D_IndexedFaceSet_HeaderFile

#include "Base_Export.hxx"
#include "X3DBase_MFInt32.hxx"
#include "X3DRendering_X3DComposedGeometryNode.hxx"

namespace tevra {
//! Polygons by index lists; -1 ends a face (or triangle lists, see IsTriangleList).
class TEVRA_CORE_EXPORT X3DGeometry3D_IndexedFaceSet : public X3DRendering_X3DComposedGeometryNode
{
  DEFINE_STANDARD_RTTIEXT(X3DGeometry3D_IndexedFaceSet, X3DRendering_X3DComposedGeometryNode)

public:
  //! The values a file that leaves a field out means, which a new face set starts with.
  struct TEVRA_CORE_LOCAL Default : X3DRendering_X3DComposedGeometryNode::Default
  {
    static constexpr float CreaseAngle = 0.f;
  };

  X3DGeometry3D_IndexedFaceSet();
  ~X3DGeometry3D_IndexedFaceSet() override;

  void Accept(X3DBase_NodeVisitor& theVisitor) override;

  opencascade::handle<X3DBase_MFInt32>& CoordIndex() { return myCoordIndex; }
  const opencascade::handle<X3DBase_MFInt32>& CoordIndex() const { return myCoordIndex; }
  opencascade::handle<X3DBase_MFInt32>& NormalIndex() { return myNormalIndex; }
  const opencascade::handle<X3DBase_MFInt32>& NormalIndex() const { return myNormalIndex; }
  opencascade::handle<X3DBase_MFInt32>& ColorIndex() { return myColorIndex; }
  const opencascade::handle<X3DBase_MFInt32>& ColorIndex() const { return myColorIndex; }
  opencascade::handle<X3DBase_MFInt32>& TexCoordIndex() { return myTexCoordIndex; }
  const opencascade::handle<X3DBase_MFInt32>& TexCoordIndex() const { return myTexCoordIndex; }

  //! coordIndex holds triangles three by three, without -1, and every other index list
  //! runs in step with it, one entry per triangle corner (what the post-processing and
  //! the model conversion make). Otherwise -1 ends each face and faces are fanned.
  bool& IsTriangleList() { return myIsTriangleList; }
  bool IsTriangleList() const { return myIsTriangleList; }

  //! Below this angle (radians) between faces a viewer smooths the edge; 0: every edge sharp.
  float& CreaseAngle() { return myCreaseAngle; }
  float CreaseAngle() const { return myCreaseAngle; }

private:
  opencascade::handle<X3DBase_MFInt32> myCoordIndex;
  opencascade::handle<X3DBase_MFInt32> myNormalIndex;
  opencascade::handle<X3DBase_MFInt32> myColorIndex;
  opencascade::handle<X3DBase_MFInt32> myTexCoordIndex;
  bool myIsTriangleList{false};
  float myCreaseAngle{Default::CreaseAngle};
};

} // namespace tevra

#endif
