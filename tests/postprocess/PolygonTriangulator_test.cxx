// Concave faces cut into ears: outlines of CAD exporters, in any plane and either turn.

#include "SceneBuilders.hxx"

#include <postprocess/VRMLBase_IndexedGeometryModifier.hxx>
#include <ModelAlgo_PolygonTriangulator.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

namespace tevra {
namespace test {
namespace {

typedef ModelAlgo_PolygonTriangulator Triangulator;

struct Outline
{
  const char* Name;
  std::vector<ModelData_Point> Corners;
  bool IsCut;          //!< false: the fan is kept
  double Area;         //!< of the outline; 0 to skip the area check
};

ModelData_Point Cross(const ModelData_Point& a, const ModelData_Point& b)
{
  return ModelData_Point(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

ModelData_Point Minus(const ModelData_Point& a, const ModelData_Point& b)
{
  return ModelData_Point(a.x - b.x, a.y - b.y, a.z - b.z);
}

double Dot(const ModelData_Point& a, const ModelData_Point& b)
{
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

double Length(const ModelData_Point& a)
{
  return std::sqrt(Dot(a, a));
}

//! The outline in the plane x = 5 (seen from -x it turns clockwise) and far from the origin.
std::vector<ModelData_Point> InYZ(const std::vector<ModelData_Point>& theCorners)
{
  // A corner (x, y) becomes (5, 1e6 + x, 1e6 + y). Projected onto the xy plane the face would
  // collapse to a line, so the cut has to use the face's own plane, and the offset leaves small
  // differences between large coordinates.
  std::vector<ModelData_Point> aResult;
  for (const ModelData_Point& p : theCorners) {
    aResult.emplace_back(5., 1e6 + p.x, 1e6 + p.y);
  }
  return aResult;
}

//! A comb of theTeeth teeth: 4 corners per tooth, every second one reflex.
std::vector<ModelData_Point> Comb(int theTeeth)
{
  std::vector<ModelData_Point> aCorners;
  for (int t = 0; t < theTeeth; ++t) {
    aCorners.emplace_back(2. * t, 1., 0.);
    aCorners.emplace_back(2. * t, 3., 0.);
    aCorners.emplace_back(2. * t + 1., 3., 0.);
    aCorners.emplace_back(2. * t + 1., 1., 0.);
  }
  // The last edge slants from (2n - 1, 1) down to (2n, 0), so the base has an area of 2n - 0.5.
  // For six teeth that is 11.5, and the teeth add 2 each, 23.5 in all.
  aCorners.emplace_back(2. * theTeeth, 0., 0.);
  aCorners.emplace_back(0., 0., 0.);
  return aCorners;
}

//! The triangle set the model converter makes of theGeometry, as the only shape.
TriangleSetHandle Converted(const opencascade::handle<X3DRendering_X3DGeometryNode>& theGeometry)
{
  opencascade::handle<X3DGrouping_Transform> aRoot = new X3DGrouping_Transform();
  aRoot->AddChildren(MakeShape(theGeometry));
  ModelData_Model aModel;
  EXPECT_TRUE(ModelAlgo_SceneGraphConverter::AddPoly(new X3DBase_SceneGraph(aRoot), aModel));
  const std::vector<TriangleSetHandle> aSets = TriangleSets(aModel);
  return aSets.size() == 1 ? aSets[0] : nullptr;
}

// Two bars 0.35 wide: 2.85 * 0.35 + 1.35 * 0.35 = 1.47. The second corner is the reflex one, so a
// fan from the first corner would start with a triangle outside the L.
const std::vector<ModelData_Point> THE_L = {{0., 0.5, 0.}, {2.5, 0.5, 0.}, {2.5, 1.85, 0.}, {2.85, 1.85, 0.}, {2.85, 0.15, 0.}, {0., 0.15, 0.}};

TEST(PolygonTriangulator, ConcaveOutlinesAreCutIntoEarsConvexOnesKeepTheirFan)
{
  // The arrowhead shows why a fan is not enough: from its first corner it gives triangles of area
  // 2 and 1, the second turned round, for an outline of area 1. A corner lying on a straight edge
  // does not count as concave, so that square keeps its fan.
  const Outline aCases[] = {
    {"square", {{0., 0., 0.}, {1., 0., 0.}, {1., 1., 0.}, {0., 1., 0.}}, false, 1.},
    {"square with a corner on an edge", {{0., 0., 0.}, {1., 0., 0.}, {2., 0., 0.}, {2., 1., 0.}, {0., 1., 0.}}, false, 2.},
    {"arrowhead", {{0., 0., 0.}, {2., 1., 0.}, {0., 2., 0.}, {1., 1., 0.}}, true, 1.},
    {"L turning clockwise", THE_L, true, 1.47},
    {"L in another plane, far off", InYZ(THE_L), true, 1.47},
    {"comb", Comb(6), true, 6. * 2. + 11.5},
    {"points on a line", {{0., 0., 0.}, {1., 1., 1.}, {2., 2., 2.}, {3., 3., 3.}}, false, 0.},
  };
  for (const Outline& aCase : aCases) {
    SCOPED_TRACE(aCase.Name);
    const std::size_t n = aCase.Corners.size();
    const Triangulator::PointList aPoints(aCase.Corners.begin(), aCase.Corners.end());
    // The face uses points 0 to n - 1 in order, so a position in the face and a point index are
    // the same number, and aLocal can index the outline directly.
    std::vector<int32_t> aCorners(n);
    std::iota(aCorners.begin(), aCorners.end(), 0);
    Triangulator::IndexList aLocal;
    ASSERT_EQ(Triangulator::CutFace(aPoints, aCorners.data(), n, aLocal), aCase.IsCut);
    if (!aCase.IsCut) {
      EXPECT_TRUE(aLocal.empty());
      continue;
    }
    ASSERT_EQ(aLocal.size(), 3 * (n - 2));

    // Newell's normal of the outline: every triangle faces the same way, and together they
    // cover the outline exactly (no triangle sticks out, none overlaps another).
    ModelData_Point aNormal;
    // The cross products of successive corners add up to twice the area along the normal, wherever
    // the origin lies. A single corner would not do, as a reflex one points the other way.
    for (std::size_t i = 0; i < n; ++i) {
      aNormal = ModelData_Point(aNormal.x + Cross(aCase.Corners[i], aCase.Corners[(i + 1) % n]).x,
                                aNormal.y + Cross(aCase.Corners[i], aCase.Corners[(i + 1) % n]).y,
                                aNormal.z + Cross(aCase.Corners[i], aCase.Corners[(i + 1) % n]).z);
    }
    double anArea = 0.;
    for (std::size_t t = 0; t < aLocal.size(); t += 3) {
      const ModelData_Point& a = aCase.Corners[aLocal[t]];
      const ModelData_Point aTurn = Cross(Minus(aCase.Corners[aLocal[t + 1]], a), Minus(aCase.Corners[aLocal[t + 2]], a));
      // Length below drops the sign, so a reversed triangle has to be caught here. Zero passes,
      // which allows triangles without area.
      EXPECT_GE(Dot(aTurn, aNormal), 0.) << "triangle " << t / 3 << " is turned round";
      anArea += 0.5 * Length(aTurn);
    }
    EXPECT_NEAR(anArea, aCase.Area, 1e-6 * aCase.Area);
  }
}

TEST(PolygonTriangulator, HostileOutlinesStillGiveOneTrianglePerCornerBeyondTwo)
{
  // Its first and third edges cross at (1, 1), so it has no proper inside and no area to compare.
  const std::vector<ModelData_Point> aBowTie = {{0., 0., 0.}, {2., 2., 0.}, {2., 0., 0.}, {0., 2., 0.}};
  const std::vector<ModelData_Point> aLongComb = Comb(5000); // far past the tests a face may take
  for (const std::vector<ModelData_Point>* anOutline : {&aBowTie, &aLongComb}) {
    const std::size_t n = anOutline->size();
    const Triangulator::PointList aPoints(anOutline->begin(), anOutline->end());
    std::vector<int32_t> aCorners(n);
    std::iota(aCorners.begin(), aCorners.end(), 0);
    Triangulator::IndexList aLocal;
    // Either answer is allowed for these outlines. When the list is filled, though, it must be
    // complete: the comb's 20002 corners need 20000 triangles, even if the cutter stops testing
    // early.
    if (Triangulator::CutFace(aPoints, aCorners.data(), n, aLocal)) {
      ASSERT_EQ(aLocal.size(), 3 * (n - 2));
      for (const int32_t aCorner : aLocal) {
        // The cast turns a negative index into a huge number, so this one comparison checks both
        // ends of the range.
        ASSERT_LT(static_cast<std::size_t>(aCorner), n);
      }
    }
  }
}

TEST(PolygonTriangulator, PropertiesOfACutFaceFollowItsCorners)
{
  // A square, then the L (clockwise source); normals per corner by their own index, colours
  // per face, texture coordinates by coordIndex.
  opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaceSet = new X3DGeometry3D_IndexedFaceSet();
  aFaceSet->Coord() = new X3DBase_MFVec3d();
  for (const ModelData_Point& p : std::vector<ModelData_Point>{{0., 0., 0.}, {1., 0., 0.}, {1., 1., 0.}, {0., 1., 0.}}) {
    aFaceSet->Coord()->Append(p);
  }
  for (const ModelData_Point& p : THE_L) {
    aFaceSet->Coord()->Append(p);
  }
  aFaceSet->CoordIndex() = MakeIndex({0, 1, 2, 3, -1, 4, 5, 6, 7, 8, 9, -1});
  aFaceSet->Normal() = new X3DRendering_Normal();
  aFaceSet->GetNormals() = new X3DBase_MFVec3f(X3DBase_MFVec3f::container_type(30, X3DBase_Vec3f(0.f, 0.f, 1.f)));
  aFaceSet->NormalIndex() = MakeIndex({20, 21, 22, 23, -1, 24, 25, 26, 27, 28, 29, -1});
  aFaceSet->Color() = new X3DRendering_Color();
  aFaceSet->GetColors() = new X3DBase_MFColor(X3DBase_MFColor::container_type(2, ModelData_Color(1.f, 0.f, 0.f)));
  aFaceSet->ColorIndex() = MakeIndex({0, 1});
  aFaceSet->ColorPerVertex() = false;
  aFaceSet->Ccw() = false;
  opencascade::handle<X3DShape_Shape> aShape = MakeShape(aFaceSet);
  opencascade::handle<X3DGrouping_Transform> aRoot = new X3DGrouping_Transform();
  aRoot->AddChildren(aShape);
  internal::VRMLBase_IndexedGeometryModifier().Apply(aRoot);

  const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aResult = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast(aShape->Geometry());
  ASSERT_FALSE(aResult.IsNull());
  const std::vector<int32_t> aCoords(aResult->CoordIndex()->Values().begin(), aResult->CoordIndex()->Values().end());
  ASSERT_EQ(aCoords.size(), 3u * (2 + 4));
  EXPECT_EQ(std::vector<int32_t>(aCoords.begin(), aCoords.begin() + 6), (std::vector<int32_t>{0, 2, 1, 0, 3, 2})); // the fan, turned round
  for (std::size_t k = 0; k < aCoords.size(); ++k) {
    EXPECT_EQ(aResult->NormalIndex()->Values()[k], aCoords[k] + 20) << k;
    EXPECT_EQ(aResult->ColorIndex()->Values()[k], k < 6 ? 0 : 1) << k;
  }
  EXPECT_TRUE(aResult->TexCoordIndex().IsNull());

  // Turned round for ccw, the L's triangles face +z and cover it exactly.
  double anArea = 0.;
  const X3DBase_MFVec3d::container_type& aPoints = aResult->Coord()->Values();
  for (std::size_t t = 6; t < aCoords.size(); t += 3) {
    const ModelData_Point aTurn = Cross(Minus(aPoints[aCoords[t + 1]], aPoints[aCoords[t]]), Minus(aPoints[aCoords[t + 2]], aPoints[aCoords[t]]));
    EXPECT_GT(aTurn.z, 0.);
    anArea += 0.5 * aTurn.z;
  }
  EXPECT_NEAR(anArea, 1.47, 1e-9);

  // A scene an application builds goes to the model without post-processing: its faces
  // are cut by the same rule, so both roads give one triangle set.
  const TriangleSetHandle aDirect = Converted(aFaceSet);
  const TriangleSetHandle aProcessed = Converted(aResult);
  ASSERT_FALSE(aDirect.IsNull());
  ASSERT_FALSE(aProcessed.IsNull());
  const ModelData_IndexedTriangleSet& a = *aDirect;
  const ModelData_IndexedTriangleSet& b = *aProcessed;
  EXPECT_EQ(a.Points(), b.Points());
  EXPECT_EQ(a.Triangles(), b.Triangles());
  EXPECT_EQ(a.NormalIndices(), b.NormalIndices());
  EXPECT_EQ(a.Normals(), b.Normals());
  EXPECT_EQ(a.ColorIndices(), b.ColorIndices());
  EXPECT_EQ(a.Colors(), b.Colors());
}

} // namespace
} // namespace test
} // namespace tevra
