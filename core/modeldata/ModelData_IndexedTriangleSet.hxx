#ifndef ModelData_IndexedTriangleSet_HeaderFile
#define ModelData_IndexedTriangleSet_HeaderFile

#include "Base_Export.hxx"
#include "ModelData_Color.hxx"
#include "ModelData_Point2d.hxx"
#include "ModelData_PolyShape.hxx"

#include <array>
#include <cstdint>

namespace tevra {

//! Triangles over the points, counter-clockwise seen from the front. Normals, colours and
//! texture coordinates are optional and given per corner: each has its own list of values
//! and, parallel to Triangles(), one value index per corner. An attribute is present when
//! its corner list is not empty; it then has exactly one entry per triangle, and every
//! index is within its value list (AddPoly and the tessellator guarantee both).
//!
//! An attribute whose corner indices are those of the points (normal i belongs to point
//! i, as exporters often write them) keeps no list of its own: its indices are read from
//! Triangles(), and a list of its own is made the first time it is written through the
//! non-const accessor, or when the triangles are.
class TEVRA_CORE_EXPORT ModelData_IndexedTriangleSet : public ModelData_PolyShape
{
  DEFINE_STANDARD_RTTIEXT(ModelData_IndexedTriangleSet, ModelData_PolyShape)

public:
  typedef std::array<int32_t, 3> Triangle;
  typedef Base_Vector<Triangle> TriangleList;
  typedef Base_Vector<ModelData_Point> NormalList;
  typedef Base_Vector<ModelData_Color> ColorList;
  typedef Base_Vector<ModelData_Point2d> TexCoordList;

  ModelData_IndexedTriangleSet() = default;

  void Accept(ModelData_PolyShapeVisitor& theVisitor) override;

  //! Point indices of the triangles; writing them leaves the attributes indexed by the
  //! points with the indices they had.
  TriangleList& Triangles()
  {
    Detach(Attribute_Normals);
    Detach(Attribute_Colors);
    Detach(Attribute_TexCoords);
    myIsEveryPointACorner = false;
    return myTriangles.Edit();
  }
  //! The triangles for writing together with the attributes indexed by the points, which
  //! go on reading them.
  TriangleList& TrianglesWithAttributes()
  {
    myIsEveryPointACorner = false;
    return myTriangles.Edit();
  }
  const TriangleList& Triangles() const { return myTriangles.Values(); }
  std::size_t NbTriangles() const { return myTriangles.Size(); }

  //! Normal vectors (unit length expected) and their index per corner.
  NormalList& Normals() { return myNormals.Edit(); }
  const NormalList& Normals() const { return myNormals.Values(); }
  TriangleList& NormalIndices() { return Detach(Attribute_Normals); }
  const TriangleList& NormalIndices() const { return Indices(Attribute_Normals); }
  bool HasNormals() const { return !NormalIndices().empty(); }

  ColorList& Colors() { return myColors.Edit(); }
  const ColorList& Colors() const { return myColors.Values(); }
  TriangleList& ColorIndices() { return Detach(Attribute_Colors); }
  const TriangleList& ColorIndices() const { return Indices(Attribute_Colors); }
  bool HasColors() const { return !ColorIndices().empty(); }

  TexCoordList& TexCoords() { return myTexCoords.Edit(); }
  const TexCoordList& TexCoords() const { return myTexCoords.Values(); }
  TriangleList& TexCoordIndices() { return Detach(Attribute_TexCoords); }
  const TriangleList& TexCoordIndices() const { return Indices(Attribute_TexCoords); }
  bool HasTexCoords() const { return !TexCoordIndices().empty(); }

  //! The lists as shared arrays, for handing blocks over without copying them.
  Base_Array<Triangle>& TriangleArray() noexcept
  {
    myIsEveryPointACorner = false;
    return myTriangles;
  }

  //! Whether every point is known to be a corner of a triangle, so that a walk over the
  //! points drawn need not read the triangles: set by whoever made the set so (the scene
  //! converter does), and forgotten as soon as the points or the triangles are written.
  bool IsEveryPointACorner() const noexcept { return myIsEveryPointACorner && !HasPointsWritten(); }
  void SetEveryPointACorner() noexcept
  {
    myIsEveryPointACorner = true;
    ForgetPointsWritten();
  }
  const Base_Array<Triangle>& TriangleArray() const noexcept { return myTriangles; }
  Base_Array<ModelData_Color>& ColorArray() noexcept { return myColors; }
  const Base_Array<ModelData_Color>& ColorArray() const noexcept { return myColors; }
  Base_Array<ModelData_Point2d>& TexCoordArray() noexcept { return myTexCoords; }
  const Base_Array<ModelData_Point2d>& TexCoordArray() const noexcept { return myTexCoords; }

  //! The attributes with corner indices.
  enum Attribute
  {
    Attribute_Normals,
    Attribute_Colors,
    Attribute_TexCoords
  };

  //! Drops theAttribute's own corner list when it equals the triangles' (the indices are
  //! then read from those); true when it did. The values stay as they are.
  bool ShareIndicesWithPoints(Attribute theAttribute);

  //! theAttribute's own corner list as a shared array, for handing a block over; empty
  //! while the attribute is indexed by the points.
  Base_Array<Triangle>& IndexArray(Attribute theAttribute)
  {
    return theAttribute == Attribute_Normals ? myNormalIndices : theAttribute == Attribute_Colors ? myColorIndices : myTexCoordIndices;
  }

  //! Whether theAttribute's corner indices are those of the points.
  bool IsIndexedByPoints(Attribute theAttribute) const { return myIsByPoints[theAttribute]; }

  //! Whether only the front of the triangles is seen (a closed body): viewers may cull
  //! the back. False when made: both sides are drawn.
  bool& IsSolid() { return myIsSolid; }
  bool IsSolid() const { return myIsSolid; }
  //! Edges between triangles that meet at less than this angle (radians) are drawn smooth
  //! where the set has no normals of its own; 0 when made: every edge sharp.
  float& CreaseAngle() { return myCreaseAngle; }
  float CreaseAngle() const { return myCreaseAngle; }

  //! The point at corner theCorner (0 to 2) of triangle theTriangle.
  const ModelData_Point& Corner(std::size_t theTriangle, int theCorner) const
  {
    return PointArray().Values()[static_cast<std::size_t>(myTriangles.Values()[theTriangle][theCorner])];
  }

private:
  const TriangleList& Indices(Attribute theAttribute) const
  {
    return myIsByPoints[theAttribute] ? myTriangles.Values()
         : theAttribute == Attribute_Normals ? myNormalIndices.Values()
         : theAttribute == Attribute_Colors ? myColorIndices.Values()
                                             : myTexCoordIndices.Values();
  }
  //! theAttribute's own list, made from the triangles when it had none.
  TriangleList& Detach(Attribute theAttribute)
  {
    if (myIsByPoints[theAttribute]) {
      IndexArray(theAttribute).Edit() = myTriangles.Values();
      myIsByPoints[theAttribute] = false;
    }
    return IndexArray(theAttribute).Edit();
  }

private:
  Base_Array<Triangle> myTriangles;
  Base_Array<ModelData_Point> myNormals;
  Base_Array<Triangle> myNormalIndices;
  Base_Array<ModelData_Color> myColors;
  Base_Array<Triangle> myColorIndices;
  Base_Array<ModelData_Point2d> myTexCoords;
  Base_Array<Triangle> myTexCoordIndices;
  bool myIsByPoints[3] = {false, false, false};
  bool myIsSolid = false;
  bool myIsEveryPointACorner = false;
  float myCreaseAngle = 0.f;
};

} // namespace tevra

#endif
