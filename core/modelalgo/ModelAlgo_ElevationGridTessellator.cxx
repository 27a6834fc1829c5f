#include "ModelAlgo_ElevationGridTessellator.hxx"

#include <climits>
#include <cmath>
#include <cstdint>

namespace tevra {

namespace {

typedef ModelData_IndexedTriangleSet::TriangleList TriangleList;

//! Takes theNeeded values of one attribute and their corner indices: the triangles' own
//! points for one value per grid point, else the cell of each triangle (theCells).
template <typename Array, typename Value, typename Convert>
void Bind(const opencascade::handle<Array>& theSource, bool thePerPoint, std::size_t theNbPoints, std::size_t theNbCells,
          const TriangleList& theTriangles, const std::vector<int32_t>& theCells, Base_Vector<Value>& theValues,
          TriangleList& theCorners, Convert theConvert, std::size_t& theDropped)
{
  const std::size_t aHave = theSource.IsNull() ? 0 : theSource->Size();
  const std::size_t aNeeded = thePerPoint ? theNbPoints : theNbCells;
  if (aHave == 0) {
    return;
  }
  if (aHave < aNeeded) {
    theDropped += aNeeded - aHave;
    return;
  }
  theValues.reserve(aNeeded);
  for (std::size_t v = 0; v < aNeeded; ++v) {
    theValues.push_back(theConvert((*theSource)[v]));
  }
  if (thePerPoint) {
    theCorners = theTriangles;
    return;
  }
  theCorners.reserve(theTriangles.size());
  for (const int32_t aCell : theCells) {
    theCorners.push_back({aCell, aCell, aCell});
  }
}

} // namespace

std::string ModelAlgo_ElevationGridTessellator::Problem(const X3DGeometry3D_ElevationGrid& theGrid)
{
  const int32_t x = theGrid.XDimension();
  const int32_t z = theGrid.ZDimension();
  const std::string aSize = std::to_string(x) + " by " + std::to_string(z);
  if (x < 0 || z < 0) {
    return "an ElevationGrid of " + aSize + " points has a negative dimension";
  }
  const std::size_t aHeights = theGrid.Height().IsNull() ? 0 : theGrid.Height()->Size();
  if (x >= 2 && z >= 2 && uint64_t(x) * uint64_t(z) > aHeights) {
    return "an ElevationGrid of " + aSize + " points has only " + std::to_string(aHeights) + " heights";
  }
  if (uint64_t(x) * uint64_t(z) > uint64_t(INT32_MAX)) {
    return "an ElevationGrid of " + aSize + " points has more points than a triangle set can number";
  }
  return std::string();
}

opencascade::handle<ModelData_IndexedTriangleSet> ModelAlgo_ElevationGridTessellator::Perform(const X3DGeometry3D_ElevationGrid& theGrid,
                                                                                            std::size_t& theDropped)
{
  opencascade::handle<ModelData_IndexedTriangleSet> aSet = new ModelData_IndexedTriangleSet();
  const int32_t x = theGrid.XDimension();
  const int32_t z = theGrid.ZDimension();
  if (x < 2 || z < 2 || !Problem(theGrid).empty() || !std::isfinite(theGrid.XSpacing()) || !std::isfinite(theGrid.ZSpacing())) {
    return aSet;
  }
  // Problem() has made sure that the heights hold every point: the grid is no larger
  // than the text it was read from.
  const std::size_t aNbPoints = std::size_t(x) * std::size_t(z);
  const std::size_t aNbCells = std::size_t(x - 1) * std::size_t(z - 1);
  const X3DBase_MFFloat& aHeight = *theGrid.Height();
  aSet->Points().reserve(aNbPoints);
  for (int32_t j = 0; j < z; ++j) {
    for (int32_t i = 0; i < x; ++i) {
      aSet->Points().emplace_back(double(theGrid.XSpacing()) * i, aHeight[std::size_t(i) + std::size_t(j) * std::size_t(x)],
                                  double(theGrid.ZSpacing()) * j);
    }
  }
  TriangleList& aTriangles = aSet->Triangles();
  std::vector<int32_t> aCells; // the cell of each triangle
  aTriangles.reserve(2 * aNbCells);
  aCells.reserve(2 * aNbCells);
  // A height at infinity or NaN (one the file wrote so, or one it could not give) makes
  // no point: the triangles on it are left out and counted, as in a face set.
  auto anAdd = [&](int32_t theCell, int32_t theA, int32_t theB, int32_t theC) {
    if (std::isfinite(aHeight[std::size_t(theA)]) && std::isfinite(aHeight[std::size_t(theB)]) && std::isfinite(aHeight[std::size_t(theC)])) {
      aTriangles.push_back({theA, theB, theC});
      aCells.push_back(theCell);
    } else {
      ++theDropped;
    }
  };
  const bool isCcw = theGrid.Ccw();
  for (int32_t j = 0; j + 1 < z; ++j) {
    for (int32_t i = 0; i + 1 < x; ++i) {
      // (i, j), (i, j + 1), (i + 1, j + 1) turns counter-clockwise seen from +y.
      const int32_t aCell = i + j * (x - 1);
      const int32_t a = i + j * x;
      const int32_t b = a + x;
      const int32_t c = b + 1;
      const int32_t d = a + 1;
      if (isCcw) {
        anAdd(aCell, a, b, c);
        anAdd(aCell, a, c, d);
      } else {
        anAdd(aCell, a, c, b);
        anAdd(aCell, a, d, c);
      }
    }
  }

  Bind(theGrid.Colors(), theGrid.ColorPerVertex(), aNbPoints, aNbCells, aTriangles, aCells, aSet->Colors(), aSet->ColorIndices(),
       [](const ModelData_Color& c) { return c; }, theDropped);
  Bind(theGrid.Normals(), theGrid.NormalPerVertex(), aNbPoints, aNbCells, aTriangles, aCells, aSet->Normals(), aSet->NormalIndices(),
       [](const X3DBase_Vec3f& v) { return ModelData_Point(v.x, v.y, v.z); }, theDropped);
  Bind(theGrid.TexCoords(), true, aNbPoints, aNbCells, aTriangles, aCells, aSet->TexCoords(), aSet->TexCoordIndices(),
       [](const ModelData_Point2d& p) { return p; }, theDropped);
  if (!aSet->HasTexCoords()) {
    aSet->TexCoords().reserve(aNbPoints);
    for (int32_t j = 0; j < z; ++j) {
      for (int32_t i = 0; i < x; ++i) {
        aSet->TexCoords().emplace_back(double(i) / double(x - 1), double(j) / double(z - 1));
      }
    }
    aSet->TexCoordIndices() = aTriangles;
  }
  return aSet;
}

} // namespace tevra
