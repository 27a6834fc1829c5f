/*
 * Checks the boxes, cylinders, cones and spheres that ModelAlgo_PrimitiveTessellator builds round
 * the origin. The first test takes a table of closed solids through several segment counts and
 * hands each set to CheckConsistent, CheckClosed and CheckOutward, with the index check ahead of
 * the code that uses the indices. The other tests count triangles by direction when parts are
 * switched off, look up texture coordinates by point and normal, and try segment counts and sizes
 * that cannot be used as given.
 */
#include <ModelAlgo_PrimitiveTessellator.hxx>

#include "TriangleChecks.hxx"

#include <gtest/gtest.h>

#include <set>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>

using namespace tevra;
using tevra::test::CheckClosed;

namespace {

// Pairs a builder that takes the segment count with the size its result must have, so that one
// loop can test every shape. The size is that of the ideal solid, which a coarse ring may not
// reach in x or at the front.
struct Primitive
{
  std::string Name;
  std::function<opencascade::handle<ModelData_IndexedTriangleSet>(int)> Make;
  ModelData_Point Size; //!< expected bounding box extent
};

// The box builders ignore the segment count. A size of -1 must give the same extent as 1 and still
// face outward. The cylinder of height 3 and radius 0.5 measures 1 by 3 by 1.
const Primitive THE_CLOSED[] = {
  {"box", [](int) { return ModelAlgo_PrimitiveTessellator::Box(ModelData_Point(2., 4., 6.)); }, {2., 4., 6.}},
  {"flipped box", [](int) { return ModelAlgo_PrimitiveTessellator::Box(ModelData_Point(-1., 1., 1.)); }, {1., 1., 1.}},
  {"cylinder", [](int n) { return ModelAlgo_PrimitiveTessellator::Cylinder(3., 0.5, true, true, true, n); }, {1., 3., 1.}},
  {"cone", [](int n) { return ModelAlgo_PrimitiveTessellator::Cone(2., 1.5, true, true, n); }, {3., 2., 3.}},
  {"sphere", [](int n) { return ModelAlgo_PrimitiveTessellator::Sphere(2., n); }, {4., 4., 4.}},
};

void CheckConsistent(const ModelData_IndexedTriangleSet& theSet)
{
  const std::size_t n = theSet.NbTriangles();
  ASSERT_EQ(theSet.NormalIndices().size(), n);
  ASSERT_EQ(theSet.TexCoordIndices().size(), n);
  for (std::size_t t = 0; t < n; ++t) {
    for (int c = 0; c < 3; ++c) {
      // The cast turns a negative index into a huge number, so a single comparison covers both
      // ends of the range.
      ASSERT_LT(static_cast<std::size_t>(theSet.Triangles()[t][c]), theSet.Points().size());
      ASSERT_LT(static_cast<std::size_t>(theSet.NormalIndices()[t][c]), theSet.Normals().size());
      ASSERT_LT(static_cast<std::size_t>(theSet.TexCoordIndices()[t][c]), theSet.TexCoords().size());
    }
  }
}

//! Corner normals have unit length, point away from the centre at their corner and agree
//! with the winding; the winding faces outward.
void CheckOutward(const ModelData_IndexedTriangleSet& theSet)
{
  for (std::size_t t = 0; t < theSet.NbTriangles(); ++t) {
    const ModelData_Point a = theSet.Corner(t, 0), b = theSet.Corner(t, 1), c = theSet.Corner(t, 2);
    const ModelData_Point aFace = (b - a).Cross(c - a);
    // Works for convex solids with the origin inside: there the way from the origin to a point of
    // the surface leads outward, so a positive dot product with it shows that the face looks out.
    const ModelData_Point aCentroid = (a + b + c) * (1. / 3.);
    if (aFace.Modulus() > 1e-12) {
      EXPECT_GT(aFace.Dot(aCentroid), 0.) << "triangle " << t;
    }
    for (int k = 0; k < 3; ++k) {
      const ModelData_Point& aNormal = theSet.Normals()[theSet.NormalIndices()[t][k]];
      EXPECT_NEAR(aNormal.Modulus(), 1., 1e-12);
      EXPECT_GT(aNormal.Dot(aFace), 0.) << "triangle " << t;
      EXPECT_GT(aNormal.Dot(theSet.Corner(t, k)), 0.) << "triangle " << t;
    }
  }
}

} // namespace

TEST(ModelAlgo_PrimitiveTessellator, SolidsAreClosedOutwardAndOfTheirSize)
{
  for (const Primitive& aPrimitive : THE_CLOSED) {
    for (const int aSegments : {3, 8, 32}) {
      SCOPED_TRACE(aPrimitive.Name + " " + std::to_string(aSegments));
      const auto aSet = aPrimitive.Make(aSegments);
      ASSERT_GT(aSet->NbTriangles(), 0u);
      CheckConsistent(*aSet);
      CheckClosed(*aSet);
      CheckOutward(*aSet);
      // The start values lie far beyond any shape here, so the first point replaces them.
      ModelData_Point aMin(1e300, 1e300, 1e300), aMax(-1e300, -1e300, -1e300);
      for (const ModelData_Point& p : aSet->Points()) {
        aMin = ModelData_Point(std::min(aMin.x, p.x), std::min(aMin.y, p.y), std::min(aMin.z, p.z));
        aMax = ModelData_Point(std::max(aMax.x, p.x), std::max(aMax.y, p.y), std::max(aMax.z, p.z));
      }
      // Rings start at the back (-z); with few segments the x extent falls short of the radius.
      const bool anIsRound = aPrimitive.Name != "box" && aPrimitive.Name != "flipped box";
      EXPECT_NEAR(aMax.y - aMin.y, aPrimitive.Size.y, 1e-12);
      // Holds for every segment count, because a ring always has its point at -z. With 3 segments
      // the front reaches only half the radius, so the z extent is compared further down.
      EXPECT_NEAR(aMin.z, -aPrimitive.Size.z / 2., 1e-12);
      EXPECT_NEAR(aMax.y + aMin.y, 0., 1e-12);
      // Multiples of 4 also put points at -x, +x and +z. With 3 segments the cylinder of radius
      // 0.5 is 2 * 0.5 * sin(120 degrees), about 0.866, wide instead of 1.
      if (!anIsRound || aSegments % 4 == 0) {
        EXPECT_NEAR(aMax.x - aMin.x, aPrimitive.Size.x, 1e-12);
        EXPECT_NEAR(aMax.z - aMin.z, aPrimitive.Size.z, 1e-12);
      }
      for (const ModelData_Point2d& uv : aSet->TexCoords()) {
        EXPECT_TRUE(uv.x >= 0. && uv.x <= 1. && uv.y >= 0. && uv.y <= 1.);
      }
    }
  }
}

TEST(ModelAlgo_PrimitiveTessellator, FlagsLeaveOutParts)
{
  const int n = 16;
  struct Case
  {
    std::string Name;
    opencascade::handle<ModelData_IndexedTriangleSet> Set;
    std::size_t Side, Top, Bottom; //!< triangles expected facing sideways, up, down
  };
  // The side of a cylinder takes 2 triangles per segment, that of a cone one, since it ends in a
  // tip. A cap takes n triangles and not n - 2, so it has a point inside its rim.
  const Case aCases[] = {
    {"cylinder", ModelAlgo_PrimitiveTessellator::Cylinder(2., 1., true, true, true, n), 2 * n, n, n},
    {"cylinder no side", ModelAlgo_PrimitiveTessellator::Cylinder(2., 1., false, true, true, n), 0, n, n},
    {"cylinder no top", ModelAlgo_PrimitiveTessellator::Cylinder(2., 1., true, false, true, n), 2 * n, 0, n},
    {"cylinder no bottom", ModelAlgo_PrimitiveTessellator::Cylinder(2., 1., true, true, false, n), 2 * n, n, 0},
    {"cylinder top only", ModelAlgo_PrimitiveTessellator::Cylinder(2., 1., false, true, false, n), 0, n, 0},
    {"cylinder bottom only", ModelAlgo_PrimitiveTessellator::Cylinder(2., 1., false, false, true, n), 0, 0, n},
    {"cylinder nothing", ModelAlgo_PrimitiveTessellator::Cylinder(2., 1., false, false, false, n), 0, 0, 0},
    {"cone", ModelAlgo_PrimitiveTessellator::Cone(2., 1., true, true, n), n, 0, n},
    {"cone no side", ModelAlgo_PrimitiveTessellator::Cone(2., 1., false, true, n), 0, 0, n},
    {"cone no bottom", ModelAlgo_PrimitiveTessellator::Cone(2., 1., true, false, n), n, 0, 0},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.Name);
    CheckConsistent(*aCase.Set);
    std::size_t aSide = 0, aTop = 0, aBottom = 0;
    for (std::size_t t = 0; t < aCase.Set->NbTriangles(); ++t) {
      // The normal of the first corner stands for the triangle. Cap normals are exactly 1 or -1 in
      // y, so == is enough; the side of this cone, height 2 and radius 1, has y = 1 / sqrt(5),
      // about 0.447, and counts as side.
      const double y = aCase.Set->Normals()[aCase.Set->NormalIndices()[t][0]].y;
      (y == 1. ? aTop : y == -1. ? aBottom : aSide) += 1;
    }
    EXPECT_EQ(aSide, aCase.Side);
    EXPECT_EQ(aTop, aCase.Top);
    EXPECT_EQ(aBottom, aCase.Bottom);
    // every point is drawn: a left-out part leaves no point to widen the extent
    std::set<int32_t> aUsed;
    for (const auto& aTriangle : aCase.Set->Triangles()) {
      aUsed.insert(aTriangle.begin(), aTriangle.end());
    }
    // CheckConsistent tests that the indices are in range, so equal sizes mean that every point is
    // used by some triangle.
    EXPECT_EQ(aUsed.size(), aCase.Set->Points().size());
  }
}

TEST(ModelAlgo_PrimitiveTessellator, TextureMappingFollowsVrml97)
{
  // (point, normal) -> expected texture coordinate, looked up among the corners.
  struct Corner
  {
    // The point alone would not do: a corner of the box belongs to three faces and a rim point to
    // side and cap, with different texture coordinates. The normal tells which is meant.
    ModelData_Point Point, Normal;
    ModelData_Point2d TexCoord;
  };
  struct Case
  {
    std::string Name;
    opencascade::handle<ModelData_IndexedTriangleSet> Set;
    std::vector<Corner> Corners;
  };
  // Four segments put the ring points at the back, left, front and right, a quarter apart in the
  // first coordinate, starting from 0 at the back. The same back rim point, z = -1, gets 1 on the
  // top cap but 0 on the bottom cap in the second coordinate, as the two are tilted in opposite
  // directions.
  const Case aCases[] = {
    {"box", ModelAlgo_PrimitiveTessellator::Box(ModelData_Point(2., 2., 2.)),
     {{{-1., -1., 1.}, {0., 0., 1.}, {0., 0.}},   // front: upright
      {{1., 1., 1.}, {0., 0., 1.}, {1., 1.}},
      {{1., -1., -1.}, {0., 0., -1.}, {0., 0.}},  // back: upright seen from behind
      {{1., -1., 1.}, {1., 0., 0.}, {0., 0.}},    // right
      {{-1., 1., 1.}, {0., 1., 0.}, {0., 0.}},    // top: -z is up
      {{-1., -1., -1.}, {0., -1., 0.}, {0., 0.}}}}, // bottom: +z is up
    {"cylinder", ModelAlgo_PrimitiveTessellator::Cylinder(2., 1., true, true, true, 4),
     {{{0., -1., -1.}, {0., 0., -1.}, {0., 0.}},   // seam at the back
      {{-1., -1., 0.}, {-1., 0., 0.}, {0.25, 0.}}, // counter-clockwise from above: back, left, front
      {{0., 1., 1.}, {0., 0., 1.}, {0.5, 1.}},
      {{0., 1., -1.}, {0., 1., 0.}, {0.5, 1.}},    // top cap, tilted toward +z
      {{0., -1., -1.}, {0., -1., 0.}, {0.5, 0.}}}}, // bottom cap, tilted toward -z
    {"sphere", ModelAlgo_PrimitiveTessellator::Sphere(1., 4),
     {{{0., 0., 1.}, {0., 0., 1.}, {0.5, 0.5}}, {{1., 0., 0.}, {1., 0., 0.}, {0.75, 0.5}}}},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.Name);
    for (const Corner& anExpected : aCase.Corners) {
      // A seam corner has two texture coordinates; one of the corners must carry the expected one.
      bool aFound = false;
      const ModelData_IndexedTriangleSet& s = *aCase.Set;
      for (std::size_t t = 0; t < s.NbTriangles(); ++t) {
        for (int c = 0; c < 3; ++c) {
          const ModelData_Point2d& uv = s.TexCoords()[s.TexCoordIndices()[t][c]];
          // Point, normal and texture coordinate have to match at one and the same corner; once
          // found, the result stays true.
          aFound = aFound
                || ((s.Corner(t, c) - anExpected.Point).Modulus() < 1e-9
                    && (s.Normals()[s.NormalIndices()[t][c]] - anExpected.Normal).Modulus() < 1e-9
                    && std::abs(uv.x - anExpected.TexCoord.x) < 1e-12 && std::abs(uv.y - anExpected.TexCoord.y) < 1e-12);
        }
      }
      EXPECT_TRUE(aFound) << anExpected.Point.x << " " << anExpected.Point.y << " " << anExpected.Point.z;
    }
  }
}

TEST(ModelAlgo_PrimitiveTessellator, SegmentsAreClampedAndUnusableSizesGiveNothing)
{
  // 0 is raised to 3, the fewest segments that enclose an area, and two triangles for each make 6.
  EXPECT_EQ(ModelAlgo_PrimitiveTessellator::Cylinder(1., 1., true, false, false, 0)->NbTriangles(), 6u);
  // Without the upper limit, 2^30 segments would ask for 2^31 triangles.
  EXPECT_EQ(ModelAlgo_PrimitiveTessellator::Cylinder(1., 1., true, false, false, 1 << 30)->NbTriangles(),
            2u * ModelAlgo_PrimitiveTessellator::MaxSegments);
  // Ordered comparisons with NaN are false, so a test like size <= 0 would let it through. The
  // result must be an empty set and not a null handle, since it is used directly.
  EXPECT_EQ(ModelAlgo_PrimitiveTessellator::Sphere(std::nan(""), 8)->NbTriangles(), 0u);
  EXPECT_EQ(ModelAlgo_PrimitiveTessellator::Box(ModelData_Point(1., HUGE_VAL, 1.))->NbTriangles(), 0u);
}
