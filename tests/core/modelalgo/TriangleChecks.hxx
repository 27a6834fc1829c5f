#ifndef tests_core_modelalgo_TriangleChecks_HeaderFile
#define tests_core_modelalgo_TriangleChecks_HeaderFile

// Checks on tessellated triangle sets, shared by the tessellator tests.

#include <ModelData_IndexedTriangleSet.hxx>

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace tevra {
namespace test {

//! Every edge in exactly two triangles, once in each direction.
inline void CheckClosed(const ModelData_IndexedTriangleSet& theSet)
{
  std::map<std::pair<int32_t, int32_t>, int> aDirected;
  for (const auto& aTriangle : theSet.Triangles()) {
    for (int c = 0; c < 3; ++c) {
      ++aDirected[{aTriangle[c], aTriangle[(c + 1) % 3]}];
    }
  }
  for (const auto& anEdge : aDirected) {
    EXPECT_EQ(anEdge.second, 1) << anEdge.first.first << "-" << anEdge.first.second;
    EXPECT_EQ(aDirected.count({anEdge.first.second, anEdge.first.first}), 1u) << anEdge.first.first << "-" << anEdge.first.second;
  }
}

//! The volume a closed set encloses: positive when its triangles face outward.
inline double SignedVolume(const ModelData_IndexedTriangleSet& theSet)
{
  double aVolume = 0.;
  for (std::size_t t = 0; t < theSet.NbTriangles(); ++t) {
    aVolume += theSet.Corner(t, 0).Dot(theSet.Corner(t, 1).Cross(theSet.Corner(t, 2))) / 6.;
  }
  return aVolume;
}

} // namespace test
} // namespace tevra

#endif
