#ifndef X3DGeometry3D_IndexedFaceSet_HeaderFile
#define X3DGeometry3D_IndexedFaceSet_HeaderFile

#include "Base_Export.hxx"
#include "X3DBase_MFInt32.hxx"
#include "X3DBase_MFTriangle.hxx"
#include "X3DRendering_X3DComposedGeometryNode.hxx"

#include <array>
#include <variant>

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

  //! The index lists. A triangle list whose corners are held as triangles (see
  //! CornerTriangles) gives them flat, three by three: the const accessors as a copy, the
  //! others after turning the face set into flat lists for writing.
  opencascade::handle<X3DBase_MFInt32>& CoordIndex() { return Flattened()[Corners_Coord]; }
  opencascade::handle<X3DBase_MFInt32> CoordIndex() const { return Flat(Corners_Coord); }
  opencascade::handle<X3DBase_MFInt32>& NormalIndex() { return Flattened()[Corners_Normal]; }
  opencascade::handle<X3DBase_MFInt32> NormalIndex() const { return Flat(Corners_Normal); }
  opencascade::handle<X3DBase_MFInt32>& ColorIndex() { return Flattened()[Corners_Color]; }
  opencascade::handle<X3DBase_MFInt32> ColorIndex() const { return Flat(Corners_Color); }
  opencascade::handle<X3DBase_MFInt32>& TexCoordIndex() { return Flattened()[Corners_TexCoord]; }
  opencascade::handle<X3DBase_MFInt32> TexCoordIndex() const { return Flat(Corners_TexCoord); }

  //! coordIndex holds triangles three by three, without -1, and every other index list
  //! runs in step with it, one entry per triangle corner (what the post-processing and
  //! the model conversion make). Otherwise -1 ends each face and faces are fanned.
  bool& IsTriangleList() { return myIsTriangleList; }
  bool IsTriangleList() const { return myIsTriangleList; }

  //! The index lists of a triangle list held as triangles, the form post-processing makes
  //! and the model shares; null when the face set holds flat lists.
  enum Corners
  {
    Corners_Coord,
    Corners_Normal,
    Corners_Color,
    Corners_TexCoord
  };
  const opencascade::handle<X3DBase_MFTriangle>& CornerTriangles(Corners theList) const
  {
    const TriangleLists* aTriangles = std::get_if<TriangleLists>(&myLists);
    return aTriangles != nullptr ? (*aTriangles)[theList] : THE_NO_TRIANGLES;
  }
  //! Holds theLists (coord, normal, colour, texCoord; a null one: no such index) as the
  //! face set's index lists, which it marks as a triangle list.
  void SetCornerTriangles(const opencascade::handle<X3DBase_MFTriangle> (&theLists)[4]);
  //! Whether the index lists are held as triangles.
  bool HasCornerTriangles() const { return !CornerTriangles(Corners_Coord).IsNull(); }

  //! Below this angle (radians) between faces a viewer smooths the edge; 0: every edge sharp.
  float& CreaseAngle() { return myCreaseAngle; }
  float CreaseAngle() const { return myCreaseAngle; }

private:
  //! The flat list of theList: its own, or its triangles laid flat.
  opencascade::handle<X3DBase_MFInt32> Flat(Corners theList) const;
  typedef std::array<opencascade::handle<X3DBase_MFInt32>, 4> FlatLists;
  typedef std::array<opencascade::handle<X3DBase_MFTriangle>, 4> TriangleLists;

  //! The flat lists, the triangles (if held so) turned into them first.
  FlatLists& Flattened()
  {
    if (std::holds_alternative<TriangleLists>(myLists)) {
      Flatten();
    }
    return std::get<FlatLists>(myLists);
  }
  void Flatten();

private:
  static const opencascade::handle<X3DBase_MFTriangle> THE_NO_TRIANGLES;

  // The small fields first, in the padding after the base's: the face set then takes the
  // allocator's 112-byte blocks, not its 160-byte ones.
  float myCreaseAngle{Default::CreaseAngle};
  bool myIsTriangleList{false};
  // The flat lists and the triangles are never held at once (each form is made from the
  // other), so they take one place.
  std::variant<FlatLists, TriangleLists> myLists;
};

} // namespace tevra

#endif
