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
class TEVRA_CORE_EXPORT ModelData_IndexedTriangleSet : public ModelData_PolyShape
{
  DEFINE_STANDARD_RTTIEXT(ModelData_IndexedTriangleSet, ModelData_PolyShape)

public:
  typedef std::array<int32_t, 3> Triangle;
  typedef std::vector<Triangle> TriangleList;

  ModelData_IndexedTriangleSet() = default;

  void Accept(ModelData_PolyShapeVisitor& theVisitor) override;

  //! Point indices of the triangles.
  TriangleList& Triangles() { return myTriangles; }
  const TriangleList& Triangles() const { return myTriangles; }
  std::size_t NbTriangles() const { return myTriangles.size(); }

  //! Normal vectors (unit length expected) and their index per corner.
  std::vector<ModelData_Point>& Normals() { return myNormals; }
  const std::vector<ModelData_Point>& Normals() const { return myNormals; }
  TriangleList& NormalIndices() { return myNormalIndices; }
  const TriangleList& NormalIndices() const { return myNormalIndices; }
  bool HasNormals() const { return !myNormalIndices.empty(); }

  std::vector<ModelData_Color>& Colors() { return myColors; }
  const std::vector<ModelData_Color>& Colors() const { return myColors; }
  TriangleList& ColorIndices() { return myColorIndices; }
  const TriangleList& ColorIndices() const { return myColorIndices; }
  bool HasColors() const { return !myColorIndices.empty(); }

  std::vector<ModelData_Point2d>& TexCoords() { return myTexCoords; }
  const std::vector<ModelData_Point2d>& TexCoords() const { return myTexCoords; }
  TriangleList& TexCoordIndices() { return myTexCoordIndices; }
  const TriangleList& TexCoordIndices() const { return myTexCoordIndices; }
  bool HasTexCoords() const { return !myTexCoordIndices.empty(); }

  //! The point at corner theCorner (0 to 2) of triangle theTriangle.
  const ModelData_Point& Corner(std::size_t theTriangle, int theCorner) const { return Points()[myTriangles[theTriangle][theCorner]]; }

private:
  TriangleList myTriangles;
  std::vector<ModelData_Point> myNormals;
  TriangleList myNormalIndices;
  std::vector<ModelData_Color> myColors;
  TriangleList myColorIndices;
  std::vector<ModelData_Point2d> myTexCoords;
  TriangleList myTexCoordIndices;
};

} // namespace tevra

#endif
