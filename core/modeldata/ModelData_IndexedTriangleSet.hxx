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
  typedef std::vector<Triangle> TriangleList;

  ModelData_IndexedTriangleSet() = default;

  void Accept(ModelData_PolyShapeVisitor& theVisitor) override;

  //! Point indices of the triangles.
  TriangleList& Triangles()
  {
    Detach(Attribute_Normals);
    Detach(Attribute_Colors);
    Detach(Attribute_TexCoords);
    return myTriangles;
  }
  const TriangleList& Triangles() const { return myTriangles; }
  std::size_t NbTriangles() const { return myTriangles.size(); }

  //! Normal vectors (unit length expected) and their index per corner.
  std::vector<ModelData_Point>& Normals() { return myNormals; }
  const std::vector<ModelData_Point>& Normals() const { return myNormals; }
  TriangleList& NormalIndices() { return Detach(Attribute_Normals); }
  const TriangleList& NormalIndices() const { return Indices(Attribute_Normals); }
  bool HasNormals() const { return !NormalIndices().empty(); }

  std::vector<ModelData_Color>& Colors() { return myColors; }
  const std::vector<ModelData_Color>& Colors() const { return myColors; }
  TriangleList& ColorIndices() { return Detach(Attribute_Colors); }
  const TriangleList& ColorIndices() const { return Indices(Attribute_Colors); }
  bool HasColors() const { return !ColorIndices().empty(); }

  std::vector<ModelData_Point2d>& TexCoords() { return myTexCoords; }
  const std::vector<ModelData_Point2d>& TexCoords() const { return myTexCoords; }
  TriangleList& TexCoordIndices() { return Detach(Attribute_TexCoords); }
  const TriangleList& TexCoordIndices() const { return Indices(Attribute_TexCoords); }
  bool HasTexCoords() const { return !TexCoordIndices().empty(); }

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
  const ModelData_Point& Corner(std::size_t theTriangle, int theCorner) const { return Points()[myTriangles[theTriangle][theCorner]]; }

private:
  TriangleList& OwnIndices(Attribute theAttribute)
  {
    return theAttribute == Attribute_Normals ? myNormalIndices : theAttribute == Attribute_Colors ? myColorIndices : myTexCoordIndices;
  }
  const TriangleList& Indices(Attribute theAttribute) const
  {
    return myIsByPoints[theAttribute] ? myTriangles
         : theAttribute == Attribute_Normals ? myNormalIndices
         : theAttribute == Attribute_Colors ? myColorIndices
                                             : myTexCoordIndices;
  }
  //! theAttribute's own list, made from the triangles when it had none.
  TriangleList& Detach(Attribute theAttribute)
  {
    if (myIsByPoints[theAttribute]) {
      OwnIndices(theAttribute) = myTriangles;
      myIsByPoints[theAttribute] = false;
    }
    return OwnIndices(theAttribute);
  }

private:
  TriangleList myTriangles;
  std::vector<ModelData_Point> myNormals;
  TriangleList myNormalIndices;
  std::vector<ModelData_Color> myColors;
  TriangleList myColorIndices;
  std::vector<ModelData_Point2d> myTexCoords;
  TriangleList myTexCoordIndices;
  bool myIsByPoints[3] = {false, false, false};
  bool myIsSolid = false;
  float myCreaseAngle = 0.f;
};

} // namespace tevra

#endif
