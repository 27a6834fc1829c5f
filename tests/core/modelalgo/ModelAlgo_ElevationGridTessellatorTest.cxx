/*
 * Checks how ModelAlgo_ElevationGridTessellator turns a grid of heights into an indexed triangle
 * set. A test fills an X3DGeometry3D_ElevationGrid node, calls Perform and reads the result back
 * through Corner and the index lists, often working out the expected value from the position of
 * the corner. Through its second argument Perform reports how much was missing or left out:
 * colours, texture coordinates or triangles. Problem gives the reason in words when the sizes make
 * a grid unusable.
 */
#include <ModelAlgo_ElevationGridTessellator.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace tevra;

namespace {

//! A grid of 3 by 2 points, 0.5 apart in x and 2 in z, heights 0 to 5.
opencascade::handle<X3DGeometry3D_ElevationGrid> SmallGrid()
{
  // Heights run along x first, so point (i, j) has height number i + 3 j, and here each height
  // equals its number. The grid has 2 cells of two triangles and measures 1 in x and 2 in z.
  opencascade::handle<X3DGeometry3D_ElevationGrid> aGrid = new X3DGeometry3D_ElevationGrid();
  aGrid->XDimension() = 3;
  aGrid->ZDimension() = 2;
  aGrid->XSpacing() = 0.5f;
  aGrid->ZSpacing() = 2.f;
  aGrid->Height()->Values() = {0.f, 1.f, 2.f, 3.f, 4.f, 5.f};
  return aGrid;
}

opencascade::handle<X3DRendering_Color> ColorNode(std::size_t theCount)
{
  opencascade::handle<X3DRendering_Color> aNode = new X3DRendering_Color();
  // The list has to exist before Append can fill it. Colour number i gets red i / 10, so a red
  // value read back tells which colour was used.
  aNode->Color() = new X3DBase_MFColor();
  for (std::size_t i = 0; i < theCount; ++i) {
    aNode->Color()->Append(ModelData_Color(float(i) / 10.f, 0.f, 0.f, 1.f));
  }
  return aNode;
}

} // namespace

TEST(ModelAlgo_ElevationGridTessellator, PointsFollowTheGridAndTrianglesFaceUp)
{
  const opencascade::handle<X3DGeometry3D_ElevationGrid> aGrid = SmallGrid();
  for (const bool isCcw : {true, false}) {
    aGrid->Ccw() = isCcw;
    std::size_t aDropped = 0;
    const opencascade::handle<ModelData_IndexedTriangleSet> aSet = ModelAlgo_ElevationGridTessellator::Perform(*aGrid, aDropped);
    ASSERT_EQ(aSet->NbTriangles(), 4u);
    ASSERT_EQ(aSet->Points().size(), 6u);
    EXPECT_EQ(aSet->Points()[5], ModelData_Point(1., 5., 2.)); // (i 2, j 1)
    for (std::size_t t = 0; t < aSet->NbTriangles(); ++t) {
      // The cross product of two edges points to the side the winding faces: its y is positive for
      // a triangle that runs counter-clockwise seen from above.
      const ModelData_Point aNormal = (aSet->Corner(t, 1) - aSet->Corner(t, 0)).Cross(aSet->Corner(t, 2) - aSet->Corner(t, 0));
      EXPECT_EQ(aNormal.y > 0., isCcw) << t;
      // Texture coordinates spread over the grid from (0, 0) to (1, 1).
      for (int c = 0; c < 3; ++c) {
        const ModelData_Point& p = aSet->Corner(t, c);
        // The divisors are the extent of the grid, (3 - 1) * 0.5 = 1 and (2 - 1) * 2 = 2. Point
        // (0.5, 1, 0) gets (0.5, 0).
        EXPECT_EQ(aSet->TexCoords()[aSet->TexCoordIndices()[t][c]], ModelData_Point2d(p.x / 1., p.z / 2.));
      }
    }
    EXPECT_FALSE(aSet->HasNormals());
    EXPECT_FALSE(aSet->HasColors());
    EXPECT_EQ(aDropped, 0u);
  }
}

TEST(ModelAlgo_ElevationGridTessellator, ColoursAndNormalsPerPointOrPerCell)
{
  struct Case
  {
    std::string Name;
    bool PerPoint;
    std::size_t Colors;
    bool IsKept;
    std::size_t Dropped;
  };
  // Six colours are needed per point, two per cell. A short list is not used in part: with 4 of 6
  // the set has no colours at all and the 2 missing ones are counted. Surplus colours are not
  // counted.
  const Case aCases[] = {
    {"per point", true, 6, true, 0},
    {"per cell", false, 2, true, 0},
    {"per point, too few", true, 4, false, 2},
    {"per cell, too few", false, 1, false, 1},
    {"more than needed", false, 5, true, 0},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.Name);
    const opencascade::handle<X3DGeometry3D_ElevationGrid> aGrid = SmallGrid();
    aGrid->Color() = ColorNode(aCase.Colors);
    aGrid->ColorPerVertex() = aCase.PerPoint;
    aGrid->Normal() = new X3DRendering_Normal();
    // Two normals for two cells are complete in every case, so they must survive even when the
    // colours are given up.
    aGrid->Normal()->Vector() = new X3DBase_MFVec3f({X3DBase_Vec3f(0.f, 1.f, 0.f), X3DBase_Vec3f(0.f, 0.f, 1.f)});
    aGrid->NormalPerVertex() = false;
    std::size_t aDropped = 0;
    const opencascade::handle<ModelData_IndexedTriangleSet> aSet = ModelAlgo_ElevationGridTessellator::Perform(*aGrid, aDropped);
    ASSERT_EQ(aSet->NbTriangles(), 4u);
    EXPECT_EQ(aDropped, aCase.Dropped);
    ASSERT_EQ(aSet->HasColors(), aCase.IsKept);
    ASSERT_TRUE(aSet->HasNormals());
    for (std::size_t t = 0; t < aSet->NbTriangles(); ++t) {
      // Triangles come cell by cell: 0 and 1 belong to cell 0, 2 and 3 to cell 1.
      const std::size_t aCell = t / 2;
      for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(aSet->Normals()[aSet->NormalIndices()[t][c]], aCell == 0 ? ModelData_Point(0., 1., 0.) : ModelData_Point(0., 0., 1.));
        if (!aCase.IsKept) {
          continue;
        }
        // Colour v is v / 10 red; points number i + 3 j, cells i + 2 j.
        const ModelData_Point& p = aSet->Corner(t, c);
        // Undoes the spacing to find the point number; 0.5 is added because the cast cuts off
        // instead of rounding. Corner (1, 5, 2) gives 2.5 and 1.5, so i = 2, j = 1 and the number
        // is 5.
        const std::size_t aPoint = std::size_t(p.x * 2. + 0.5) + 3 * std::size_t(p.z / 2. + 0.5);
        EXPECT_FLOAT_EQ(aSet->Colors()[aSet->ColorIndices()[t][c]].r, float(aCase.PerPoint ? aPoint : aCell) / 10.f);
      }
    }
  }
}

// Found by fuzzing the round trip: a height the file could not give (NaN) made triangles
// that the written face set, which leaves out what uses such a point, did not give back.
TEST(ModelAlgo_ElevationGridTessellator, TrianglesOnHeightsThatAreNoNumbersAreLeftOut)
{
  const opencascade::handle<X3DGeometry3D_ElevationGrid> aGrid = SmallGrid();
  // Point 3 belongs to cell 0 alone. One triangle goes and not two because the diagonal of that
  // cell joins points 0 and 4.
  aGrid->Height()->Values()[3] = std::numeric_limits<float>::quiet_NaN(); // (i 0, j 1): one triangle of cell 0
  aGrid->Color() = ColorNode(2);
  aGrid->ColorPerVertex() = false;
  std::size_t aDropped = 0;
  const opencascade::handle<ModelData_IndexedTriangleSet> aSet = ModelAlgo_ElevationGridTessellator::Perform(*aGrid, aDropped);
  ASSERT_EQ(aSet->NbTriangles(), 3u);
  EXPECT_EQ(aDropped, 1u);
  ASSERT_TRUE(aSet->HasColors());
  // Cell 0 keeps one triangle and cell 1 both, so t / 2 no longer names the cell.
  const std::size_t aCells[] = {0, 1, 1}; // the per-cell colours follow the triangles kept
  for (std::size_t t = 0; t < 3; ++t) {
    EXPECT_FLOAT_EQ(aSet->Colors()[aSet->ColorIndices()[t][0]].r, float(aCells[t]) / 10.f) << t;
    for (int c = 0; c < 3; ++c) {
      EXPECT_TRUE(std::isfinite(aSet->Corner(t, c).y));
    }
  }
}

TEST(ModelAlgo_ElevationGridTessellator, GivenTextureCoordinatesAreTakenPerPoint)
{
  const opencascade::handle<X3DGeometry3D_ElevationGrid> aGrid = SmallGrid();
  aGrid->TexCoord() = new X3DRendering_TextureCoordinate();
  // The values are (5 i, 5 j) in the order of the heights. With x = 0.5 i and z = 2 j that is (10
  // x, 2.5 z), which differs from the default spread.
  aGrid->TexCoord()->Point() = new X3DBase_MFVec2f({{0., 0.}, {5., 0.}, {10., 0.}, {0., 5.}, {5., 5.}, {10., 5.}});
  std::size_t aDropped = 0;
  const opencascade::handle<ModelData_IndexedTriangleSet> aSet = ModelAlgo_ElevationGridTessellator::Perform(*aGrid, aDropped);
  for (std::size_t t = 0; t < aSet->NbTriangles(); ++t) {
    for (int c = 0; c < 3; ++c) {
      const ModelData_Point& p = aSet->Corner(t, c);
      EXPECT_EQ(aSet->TexCoords()[aSet->TexCoordIndices()[t][c]], ModelData_Point2d(p.x * 10., p.z * 2.5));
    }
  }
  // Too few: the spread over the grid, and the missing ones counted.
  aGrid->TexCoord()->Point()->Values().resize(5);
  // Five coordinates for six points are set aside as a whole. The grid is 1 wide, so the default
  // first coordinate is x itself.
  const opencascade::handle<ModelData_IndexedTriangleSet> aDefault = ModelAlgo_ElevationGridTessellator::Perform(*aGrid, aDropped);
  EXPECT_EQ(aDropped, 1u);
  EXPECT_EQ(aDefault->TexCoords()[aDefault->TexCoordIndices()[3][1]].x, aDefault->Corner(3, 1).x);
}

TEST(ModelAlgo_ElevationGridTessellator, BadSizesGiveNothingAndSaySo)
{
  struct Case
  {
    std::string Name;
    int32_t X, Z;
    std::size_t Heights;
    const char* Problem; //!< a part of the message; null: no problem
  };
  // 65536 * 32769 is 2147549184, above the largest int32_t, so the number of points must be formed
  // in a wider type or the 4 heights could seem enough. A single row and an empty grid are valid:
  // they have no cells, hence no message and no triangles.
  const Case aCases[] = {
    {"negative x", -3, 4, 12, "negative dimension"},
    {"negative z", 4, -2147483647 - 1, 12, "negative dimension"},
    {"2^31 cells", 65536, 32769, 4, "has only 4 heights"},
    {"too few heights", 3, 3, 8, "has only 8 heights"},
    {"a row", 1, 5, 5, nullptr},
    {"nothing", 0, 0, 0, nullptr},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.Name);
    opencascade::handle<X3DGeometry3D_ElevationGrid> aGrid = new X3DGeometry3D_ElevationGrid();
    aGrid->XDimension() = aCase.X;
    aGrid->ZDimension() = aCase.Z;
    aGrid->Height()->Values().assign(aCase.Heights, 1.f);
    const std::string aProblem = ModelAlgo_ElevationGridTessellator::Problem(*aGrid);
    if (aCase.Problem == nullptr) {
      EXPECT_EQ(aProblem, "");
    } else {
      EXPECT_NE(aProblem.find(aCase.Problem), std::string::npos) << aProblem;
    }
    std::size_t aDropped = 0;
    // Perform is called on refused grids too and must hand back an empty set, not a null handle.
    EXPECT_EQ(ModelAlgo_ElevationGridTessellator::Perform(*aGrid, aDropped)->NbTriangles(), 0u);
  }
}
