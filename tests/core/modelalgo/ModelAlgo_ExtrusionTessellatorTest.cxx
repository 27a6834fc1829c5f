/*
 * Checks the triangle sets that ModelAlgo_ExtrusionTessellator makes by moving a cross-section
 * along a spine. Make builds the node from plain lists, Perform turns it into a set, and the tests
 * read the placed points back ring by ring through RingPoint or corner by corner. CheckClosed and
 * SignedVolume judge a solid as a whole, a volume above zero meaning that its triangles face
 * outward. The helpers count on points stored ring after ring in spine order, and the cap test on
 * side triangles stored ahead of the caps.
 */
#include <ModelAlgo_ExtrusionTessellator.hxx>

#include "TriangleChecks.hxx"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace tevra;
using tevra::test::CheckClosed;
using tevra::test::SignedVolume;

namespace {

const double THE_PI = 3.14159265358979323846;

// The second number of a Section point, named y in ModelData_Point2d, ends up as z when the spine
// runs up the y axis.
typedef std::vector<ModelData_Point2d> Section;
typedef std::vector<ModelData_Point> Spine;

// First and last point are equal, which closes the section: five entries, but four different
// points and four sides.
const Section THE_SQUARE = {{1., 1.}, {1., -1.}, {-1., -1.}, {-1., 1.}, {1., 1.}};

opencascade::handle<X3DGeometry3D_Extrusion> Make(const Section& theSection, const Spine& theSpine)
{
  // Only section and spine are set. The rest keeps the defaults of the node, with both caps on, so
  // a test that counts triangles has to add the caps or switch them off.
  opencascade::handle<X3DGeometry3D_Extrusion> anExtrusion = new X3DGeometry3D_Extrusion();
  anExtrusion->CrossSection() = new X3DBase_MFVec2f(X3DBase_MFVec2f::container_type(theSection.begin(), theSection.end()));
  anExtrusion->Spine() = new X3DBase_MFVec3d(X3DBase_MFVec3d::container_type(theSpine.begin(), theSpine.end()));
  return anExtrusion;
}

//! Point j of the cross-section placed at spine point i (the seam of a closed section
//! is one point).
const ModelData_Point& RingPoint(const ModelData_IndexedTriangleSet& theSet, std::size_t theRing, std::size_t i, std::size_t j)
{
  // The remainder takes the repeated last point of a closed section back to the first: in a ring
  // of 4, j = 4 reads point 0. theRing is therefore the number of different points, not the length
  // of the section.
  return theSet.Points()[i * theRing + j % theRing];
}

void ExpectNear(const ModelData_Point& theActual, const ModelData_Point& theExpected, double theTolerance = 1e-12)
{
  EXPECT_NEAR(theActual.x, theExpected.x, theTolerance);
  EXPECT_NEAR(theActual.y, theExpected.y, theTolerance);
  EXPECT_NEAR(theActual.z, theExpected.z, theTolerance);
}

//! Every placed cross-section keeps its shape: the planes are square and of unit scale.
void ExpectRigidRings(const ModelData_IndexedTriangleSet& theSet, const Section& theSection, const Spine& theSpine)
{
  // THE_SQUARE with its 5 entries gives rings of 4, while an open section keeps all its points.
  const std::size_t aRing = theSection.front() == theSection.back() ? theSection.size() - 1 : theSection.size();
  // Guards the loop below, which would otherwise read past the points if there were too few.
  ASSERT_EQ(theSet.Points().size(), aRing * theSpine.size());
  for (std::size_t i = 0; i < theSpine.size(); ++i) {
    for (std::size_t j = 0; j < aRing; ++j) {
      const ModelData_Point& p = RingPoint(theSet, aRing, i, j);
      ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
      // Turning a section does not change how far a point lies from its spine point, so that
      // distance must equal the one in the section, sqrt(2) for the corners of THE_SQUARE. It
      // holds only for extrusions without scale.
      EXPECT_NEAR((p - theSpine[i]).Modulus(), std::hypot(theSection[j].x, theSection[j].y), 1e-9) << i << " " << j;
    }
  }
}

double Area2d(const ModelData_Point& a, const ModelData_Point& b, const ModelData_Point& c)
{
  // Half the cross product in the x-z plane; y is ignored. The sign follows the winding, so a
  // triangle folded over its neighbours subtracts in a sum.
  return ((b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x)) / 2.;
}

} // namespace

TEST(ModelAlgo_ExtrusionTessellator, TheDefaultIsAClosedBoxFacingOutward)
{
  // The default node is a 2 by 2 section raised by 1, hence the volume 4. Four sides and two caps,
  // each of two triangles, make 12.
  opencascade::handle<X3DGeometry3D_Extrusion> anExtrusion = new X3DGeometry3D_Extrusion();
  opencascade::handle<ModelData_IndexedTriangleSet> aSet = ModelAlgo_ExtrusionTessellator::Perform(*anExtrusion);
  EXPECT_EQ(aSet->NbTriangles(), 12u);
  EXPECT_EQ(aSet->Points().size(), 8u);
  CheckClosed(*aSet);
  EXPECT_NEAR(SignedVolume(*aSet), 4., 1e-12);
  EXPECT_FALSE(aSet->HasNormals());
  ASSERT_EQ(aSet->TexCoordIndices().size(), aSet->NbTriangles());

  // Sides: t runs up the spine, s along the cross-section; caps: the section in the unit square.
  for (std::size_t t = 0; t < aSet->NbTriangles(); ++t) {
    // With a single spine segment every side triangle reaches from y = 0 to y = 1, so three equal
    // y mark a cap.
    const bool isCap = aSet->Corner(t, 0).y == aSet->Corner(t, 1).y && aSet->Corner(t, 1).y == aSet->Corner(t, 2).y;
    for (int c = 0; c < 3; ++c) {
      const ModelData_Point& p = aSet->Corner(t, c);
      const ModelData_Point2d& uv = aSet->TexCoords()[aSet->TexCoordIndices()[t][c]];
      if (isCap) {
        EXPECT_EQ(uv, ModelData_Point2d((p.x + 1.) / 2., (p.z + 1.) / 2.));
      } else {
        // The spine has length 1, so t is y itself.
        EXPECT_EQ(uv.y, p.y);
        EXPECT_TRUE(uv.x >= 0. && uv.x <= 1.);
      }
    }
  }

  anExtrusion->Ccw() = false;
  EXPECT_NEAR(SignedVolume(*ModelAlgo_ExtrusionTessellator::Perform(*anExtrusion)), -4., 1e-12);
  // Ccw is still false here, and dropping one cap takes 2 of the 12 triangles.
  anExtrusion->BeginCap() = false;
  EXPECT_EQ(ModelAlgo_ExtrusionTessellator::Perform(*anExtrusion)->NbTriangles(), 10u);
}

TEST(ModelAlgo_ExtrusionTessellator, AClosedSpineJoinsItsEndsAndKeepsItsCaps)
{
  // A square tube round an octagon in the y = 0 plane.
  Spine aSpine;
  for (int i = 0; i <= 8; ++i) {
    // i % 8 makes the ninth point exactly equal to the first. The sine of 2 pi would leave a
    // rounding error, and the spine would not end exactly where it starts.
    const double a = 2. * THE_PI * (i % 8) / 8.;
    aSpine.emplace_back(3. * std::cos(a), 0., 3. * std::sin(a));
  }
  const Section aSection = {{0.25, 0.25}, {0.25, -0.25}, {-0.25, -0.25}, {-0.25, 0.25}, {0.25, 0.25}};
  const opencascade::handle<X3DGeometry3D_Extrusion> anExtrusion = Make(aSection, aSpine);
  const opencascade::handle<ModelData_IndexedTriangleSet> aSet = ModelAlgo_ExtrusionTessellator::Perform(*anExtrusion);
  EXPECT_EQ(aSet->NbTriangles(), 2u * 8u * 4u + 2u * 2u);
  ExpectRigidRings(*aSet, aSection, aSpine);
  // The plane at the joint halves the angle between the last and the first segment.
  const ModelData_Point aTangent = aSpine[1] - aSpine[7];
  for (std::size_t j = 0; j < 4; ++j) {
    ExpectNear(RingPoint(*aSet, 4, 8, j), RingPoint(*aSet, 4, 0, j));
    // Points 1 and 7 are the neighbours of the joint, and as all segments are equally long, their
    // difference is normal to the halving plane. A zero dot product puts the ring in that plane.
    EXPECT_NEAR((RingPoint(*aSet, 4, 0, j) - aSpine[0]).Dot(aTangent), 0., 1e-12);
  }
  // The tube faces outward; its two caps meet face to face and enclose nothing.
  EXPECT_GT(SignedVolume(*aSet), 0.);
  anExtrusion->Ccw() = false;
  EXPECT_LT(SignedVolume(*ModelAlgo_ExtrusionTessellator::Perform(*anExtrusion)), 0.);
}

TEST(ModelAlgo_ExtrusionTessellator, ScaleAndOrientationApplyPerSpinePointAndShortListsRepeatTheirLast)
{
  const Spine aSpine = {{0., 0., 0.}, {0., 1., 0.}, {0., 2., 0.}};
  const opencascade::handle<X3DGeometry3D_Extrusion> anExtrusion = Make(THE_SQUARE, aSpine);
  // Two scales and one rotation for three spine points: point 2 repeats the scale (2, 3), and the
  // rotation serves all three.
  anExtrusion->Scale() = new X3DBase_MFVec2f({{1., 1.}, {2., 3.}});
  anExtrusion->Orientation() = new X3DBase_MFRotation({X3DBase_SFRotation(0., 1., 0., THE_PI / 2.)});
  const opencascade::handle<ModelData_IndexedTriangleSet> aSet = ModelAlgo_ExtrusionTessellator::Perform(*anExtrusion);
  EXPECT_EQ(aSet->NbTriangles(), 2u * 2u * 4u + 2u * 2u);
  // Cross-section point (1, 1), scaled, then turned a quarter about the spine: (x, z) -> (z, -x).
  ExpectNear(RingPoint(*aSet, 4, 0, 0), ModelData_Point(1., 0., -1.));
  // (1, 1) is scaled to (2, 3) and then turned to (3, -2). Turning first would give (1, -1) and
  // then (2, -3), so this line fixes the order of the two steps.
  ExpectNear(RingPoint(*aSet, 4, 1, 0), ModelData_Point(3., 1., -2.));
  ExpectNear(RingPoint(*aSet, 4, 2, 0), ModelData_Point(3., 2., -2.));
  ExpectNear(RingPoint(*aSet, 4, 2, 2), ModelData_Point(-3., 2., 2.));
  CheckClosed(*aSet);
  EXPECT_GT(SignedVolume(*aSet), 0.);

  // Empty lists are the identity.
  anExtrusion->Scale() = new X3DBase_MFVec2f();
  anExtrusion->Orientation() = new X3DBase_MFRotation();
  ExpectNear(RingPoint(*ModelAlgo_ExtrusionTessellator::Perform(*anExtrusion), 4, 2, 0), ModelData_Point(1., 2., 1.));
}

TEST(ModelAlgo_ExtrusionTessellator, DegenerateSpinesGiveFiniteRigidCrossSections)
{
  const double anInfinity = std::numeric_limits<double>::infinity();
  struct Case
  {
    std::string Name;
    Spine Points;
    std::size_t Triangles;
  };
  // A count is 2 * 4 triangles per spine segment plus 4 for the caps, so three points give 16 + 4
  // = 20. Segments between coincident points count as well and keep their triangles, though these
  // have no area. A single point has no segment, and then the caps are left out too.
  const Case aCases[] = {
    {"coincident start", {{0., 0., 0.}, {0., 0., 0.}, {0., 1., 0.}}, 20},
    {"coincident bend", {{0., 0., 0.}, {1., 0., 0.}, {1., 0., 0.}, {1., 1., 0.}}, 28},
    {"all coincident", {{1., 1., 1.}, {1., 1., 1.}, {1., 1., 1.}}, 20},
    {"straight down", {{0., 0., 0.}, {0., -1., 0.}}, 12},
    {"straight along x", {{0., 0., 0.}, {1., 0., 0.}, {2., 0., 0.}}, 20},
    {"straight after a bend", {{0., 0., 0.}, {0., 1., 0.}, {1., 2., 0.}, {1., 3., 0.}, {1., 4., 0.}}, 36},
    {"turning back", {{0., 0., 0.}, {0., 1., 0.}, {0., 0., 0.}}, 20},
    {"one point", {{0., 0., 0.}}, 0},
    {"not finite", {{0., 0., 0.}, {0., anInfinity, 0.}}, 0},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.Name);
    const opencascade::handle<ModelData_IndexedTriangleSet> aSet = ModelAlgo_ExtrusionTessellator::Perform(*Make(THE_SQUARE, aCase.Points));
    EXPECT_EQ(aSet->NbTriangles(), aCase.Triangles);
    if (aCase.Triangles > 0) {
      ExpectRigidRings(*aSet, THE_SQUARE, aCase.Points);
    }
  }
  // Coincident points share their plane; a spine without bend keeps the section square to it.
  const auto aCoincident = ModelAlgo_ExtrusionTessellator::Perform(*Make(THE_SQUARE, aCases[1].Points));
  const auto aFlat = ModelAlgo_ExtrusionTessellator::Perform(*Make(THE_SQUARE, aCases[2].Points));
  const auto aDown = ModelAlgo_ExtrusionTessellator::Perform(*Make(THE_SQUARE, aCases[3].Points));
  const auto anAlongX = ModelAlgo_ExtrusionTessellator::Perform(*Make(THE_SQUARE, aCases[4].Points));
  for (std::size_t j = 0; j < 4; ++j) {
    ExpectNear(RingPoint(*aCoincident, 4, 1, j), RingPoint(*aCoincident, 4, 2, j));
    // Where the spine gives no direction at all, the section lies in the x-z plane, moved to the
    // spine point (1, 1, 1).
    ExpectNear(RingPoint(*aFlat, 4, 0, j), ModelData_Point(1. + THE_SQUARE[j].x, 1., 1. + THE_SQUARE[j].y));
    EXPECT_NEAR(RingPoint(*aDown, 4, 1, j).y, -1., 1e-12);
    EXPECT_NEAR(RingPoint(*anAlongX, 4, 2, j).x, 2., 1e-12);
  }
  // A spine that runs downward must not turn the solid inside out.
  EXPECT_GT(SignedVolume(*aDown), 0.);
}

TEST(ModelAlgo_ExtrusionTessellator, ConcaveCapsAreClippedNotFanned)
{
  // A U, open at the top; fanned from its first corner, triangles would fold over.
  const Section aU = {{0., 0.}, {3., 0.}, {3., 2.}, {2., 2.}, {2., 1.}, {1., 1.}, {1., 2.}, {0., 2.}};
  // The last point differs from the first, so there are 8 points but 7 sides, and the end cap has
  // 8 - 2 = 6 triangles. With the begin cap off, the triangles from number 14 on are that cap.
  const opencascade::handle<X3DGeometry3D_Extrusion> anExtrusion = Make(aU, {{0., 0., 0.}, {0., 1., 0.}});
  anExtrusion->BeginCap() = false;
  for (const bool isConvex : {false, true}) {
    SCOPED_TRACE(isConvex ? "convex" : "concave");
    anExtrusion->Convex() = isConvex;
    const opencascade::handle<ModelData_IndexedTriangleSet> aSet = ModelAlgo_ExtrusionTessellator::Perform(*anExtrusion);
    ASSERT_EQ(aSet->NbTriangles(), 2u * 7u + 6u);
    double aSum = 0.;
    double anAbsoluteSum = 0.;
    for (std::size_t t = 2 * 7; t < aSet->NbTriangles(); ++t) {
      const double anArea = Area2d(aSet->Corner(t, 0), aSet->Corner(t, 1), aSet->Corner(t, 2));
      // The signed sum is the area of the polygon however it is cut, because folds cancel out; the
      // absolute sum counts them as extra. A fan from (0, 0) has the areas 3, 1, -1, 0.5, 0.5 and
      // 1, which is 5 signed but 7 absolute.
      aSum += anArea;
      anAbsoluteSum += std::abs(anArea);
    }
    EXPECT_NEAR(std::abs(aSum), 5., 1e-12); // the U's area
    // Convex is taken at its word: set for the U, it yields overlapping triangles.
    if (isConvex) {
      EXPECT_GT(anAbsoluteSum, 5. + 1e-9);
    } else {
      EXPECT_NEAR(anAbsoluteSum, 5., 1e-12);
    }
  }
}

TEST(ModelAlgo_ExtrusionTessellator, TextureCoordinatesRunByLength)
{
  // The steps are uneven, 1 and 2 along the section, 1 and 3 along the spine. Counted by index the
  // middle section point would get 1 / 2, by length it gets 1 / 3.
  const opencascade::handle<X3DGeometry3D_Extrusion> anExtrusion =
    Make({{0., 0.}, {1., 0.}, {3., 0.}}, {{0., 0., 0.}, {0., 1., 0.}, {0., 4., 0.}});
  // Caps have a mapping of their own, which the formula below does not cover.
  anExtrusion->BeginCap() = anExtrusion->EndCap() = false;
  const opencascade::handle<ModelData_IndexedTriangleSet> aSet = ModelAlgo_ExtrusionTessellator::Perform(*anExtrusion);
  ASSERT_EQ(aSet->NbTriangles(), 8u);
  for (std::size_t t = 0; t < aSet->NbTriangles(); ++t) {
    for (int c = 0; c < 3; ++c) {
      const ModelData_Point& p = aSet->Corner(t, c);
      EXPECT_EQ(aSet->TexCoords()[aSet->TexCoordIndices()[t][c]], ModelData_Point2d(p.x / 3., p.y / 4.));
    }
  }
}

TEST(ModelAlgo_ExtrusionTessellator, TooManyPointsGiveNothingAndSaySo)
{
  const Spine aSpine(1024, ModelData_Point());
  const Section aSection(2049, ModelData_Point2d());
  // 1024 * 2049 = 2098176 points are refused, 1024 * 2048 = 2097152 are accepted, so the limit
  // lies between the two.
  const opencascade::handle<X3DGeometry3D_Extrusion> anExtrusion = Make(aSection, aSpine);
  EXPECT_NE(ModelAlgo_ExtrusionTessellator::Problem(*anExtrusion).find("1024 spine points by 2049 cross-section points"),
            std::string::npos);
  EXPECT_EQ(ModelAlgo_ExtrusionTessellator::Perform(*anExtrusion)->NbTriangles(), 0u);
  // For the accepted size only Problem is asked, which spares building about four million
  // triangles.
  EXPECT_TRUE(ModelAlgo_ExtrusionTessellator::Problem(*Make(Section(2048, ModelData_Point2d()), aSpine)).empty());
}
