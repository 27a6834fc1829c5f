/*
 * Exercises the conversion of an X3D scene graph into a ModelData model, one behaviour to a test.
 * A test builds a small scene with the SceneBuilder helpers and runs it through AddPoly, mostly by
 * way of Convert. It then reads the result back through visitors (FirstPart, OnlyShape,
 * PlacedParts, Structure) or directly from the roots. Many tests are tables of cases whose
 * expected indices, counts and names were worked out by hand. Tests share no state; within one
 * test the same scene is often altered and converted again, so the order of those steps matters.
 */
#include "SceneBuilder.hxx"

#include <ModelAlgo_GeometryObserver.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelStatistics.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyPointSet.hxx>

#include <gtest/gtest.h>

#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/info.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

using namespace tevra;
using namespace scene;

namespace {

const double THE_PI = 3.14159265358979323846;

// Wraps the root in a scene and converts it into a fresh model. A false return from AddPoly is
// recorded as a failure, but the model is still handed back, so callers check what they need
// before indexing into it. theSegments matters for tessellated primitives.
ModelData_Model Convert(const opencascade::handle<X3DCore_X3DNode>& theRoot, int theSegments = 32)
{
  ModelData_Model aModel;
  // EXPECT rather than ASSERT: the ASSERT macros return without a value, which does not compile in
  // a function that returns a model.
  EXPECT_TRUE(ModelAlgo_SceneGraphConverter::AddPoly(Scene(theRoot), aModel, theSegments));
  return aModel;
}

//! The first part found in the model (depth first), or null.
opencascade::handle<ModelData_Part> FirstPart(const ModelData_Model& theModel)
{
  class Finder : public ModelData_ElementVisitor
  {
  public:
    opencascade::handle<ModelData_Part> Part;
    void Visit(const opencascade::handle<ModelData_Part>& thePart) override
    {
      // Visiting goes on after the first hit, so without this test Part would end up as the last
      // part instead of the first.
      if (Part.IsNull()) {
        Part = thePart;
      }
    }
  } aFinder;
  theModel.Accept(aFinder);
  return aFinder.Part;
}

//! The only poly shape of the first part, or null.
template <typename Shape>
opencascade::handle<Shape> OnlyShape(const ModelData_Model& theModel)
{
  // Null covers several outcomes: no part, a number of representations or shapes other than one,
  // or a shape of another type than asked for. The size tests run from left to right, so element 0
  // is read only once it is known to exist.
  const opencascade::handle<ModelData_Part> aPart = FirstPart(theModel);
  if (aPart.IsNull() || aPart->Representations().size() != 1 || aPart->Representations()[0]->Shapes().size() != 1) {
    return nullptr;
  }
  return opencascade::handle<Shape>::DownCast(aPart->Representations()[0]->Shapes()[0]);
}

//! Names of the parts in placement order, joined by spaces.
std::string PlacedParts(const ModelData_Model& theModel)
{
  class Names : public ModelData_ElementVisitor
  {
  public:
    std::string Text;
    void Visit(const opencascade::handle<ModelData_Part>& thePart) override
    {
      // A part placed several times is visited once per placement, so its name repeats;
      // SharedNodesStayShared relies on this with "shared shared other shared". The space is added
      // only when there is text before it, so no blank leads the result.
      Text += (Text.empty() ? "" : " ") + thePart->Name().ToStdString();
    }
  } aNames;
  theModel.Accept(aNames);
  return aNames.Text;
}

// With theSign = -1 the angle is negated about the same axis, which is the inverse rotation. The
// transform test uses it to enter the scale's frame and the plain call to leave it.
ModelData_Transformation Rotation(const X3DBase_SFRotation& r, double theSign = 1.)
{
  return ModelData_Transformation::FromRotation(ModelData_Point(r.x, r.y, r.z), theSign * r.angle);
}

} // namespace

// Checks the placement in two independent ways: against a step-by-step evaluation of the transform
// at probe points, and against points worked out by hand. The second guards against the converter
// and the step-by-step formula sharing the same mistake.
TEST(ModelAlgo_SceneGraphConverter, TransformPlacesByTheVrmlOrder)
{
  struct Case
  {
    std::string Name;
    ModelData_Point Translation, Center, Scale;
    X3DBase_SFRotation Rotation, ScaleOrientation;
    std::vector<std::pair<ModelData_Point, ModelData_Point>> Known; //!< points worked out by hand
  };
  const X3DBase_SFRotation aNone;
  // Worked examples for the known points. Rotation about (1,0,0): (2,0,0) less the centre is
  // (1,0,0), a quarter turn about z makes it (0,1,0), and adding the centre gives (1,1,0). Scale
  // about (1,1,1): (2,2,2) becomes (1,1,1), then (2,3,4), then (3,4,5). Oriented scale: the eighth
  // turn puts the doubled axis along (1,1,0), so that point doubles to (2,2,0) while the
  // perpendicular (1,-1,0) stays put.
  const Case aCases[] = {
    {"translation", {1., 2., 3.}, {}, {1., 1., 1.}, aNone, aNone, {{{0., 0., 0.}, {1., 2., 3.}}}},
    {"rotation about a centre", {}, {1., 0., 0.}, {1., 1., 1.}, {0., 0., 1., THE_PI / 2.}, aNone, {{{2., 0., 0.}, {1., 1., 0.}}}},
    {"scale about a centre", {}, {1., 1., 1.}, {2., 3., 4.}, aNone, aNone, {{{2., 2., 2.}, {3., 4., 5.}}}},
    {"oriented scale", {}, {}, {2., 1., 1.}, aNone, {0., 0., 1., THE_PI / 4.}, {{{1., 1., 0.}, {2., 2., 0.}}, {{1., -1., 0.}, {1., -1., 0.}}}},
    {"all together", {5., -1., 2.}, {0.5, 1., -2.}, {2., 0.5, 3.}, {1., 2., 3., 0.9}, {-1., 0.3, 0.2, 1.3}, {}},
  };
  // The four points do not lie in one plane, and an affine map is fixed by four such points.
  // Agreement at all of them therefore means the whole placement agrees, not just a few spots.
  const ModelData_Point aProbes[] = {{0., 0., 0.}, {1., 0., 0.}, {0.3, -2., 7.}, {-4., 1., 1.5}};
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.Name);
    // The transform sits below a group, so its matrix shows up as the placement of the root
    // assembly's single instance. The point set is only there to give the transform a child.
    opencascade::handle<X3DGrouping_Transform> aTransform = Grouping<X3DGrouping_Transform>({Shape(new X3DRendering_PointSet())});
    aTransform->Translation() = aCase.Translation;
    aTransform->Center() = aCase.Center;
    aTransform->Scale() = aCase.Scale;
    aTransform->Rotation() = aCase.Rotation;
    aTransform->ScaleOrientation() = aCase.ScaleOrientation;
    const ModelData_Model aModel = Convert(Grouping<X3DGrouping_Group>({aTransform}));
    const auto aRoot = opencascade::handle<ModelData_Assembly>::DownCast(aModel.Roots().at(0));
    ASSERT_FALSE(aRoot.IsNull());
    // Fatal, because the next statement reads instance 0.
    ASSERT_EQ(aRoot->NbInstances(), 1u);
    const ModelData_Transformation& aPlacement = aRoot->Instances()[0]->Transformation();
    for (const ModelData_Point& p : aProbes) {
      // Step by step: p - C, SR^-1, S, SR, R, + C, + T.
      ModelData_Point q = Rotation(aCase.ScaleOrientation, -1.).Transform(p - aCase.Center);
      q = ModelData_Point(q.x * aCase.Scale.x, q.y * aCase.Scale.y, q.z * aCase.Scale.z);
      q = Rotation(aCase.Rotation).Transform(Rotation(aCase.ScaleOrientation).Transform(q)) + aCase.Center + aCase.Translation;
      EXPECT_NEAR((aPlacement.Transform(p) - q).Modulus(), 0., 1e-12);
    }
    for (const auto& aKnown : aCase.Known) {
      EXPECT_NEAR((aPlacement.Transform(aKnown.first) - aKnown.second).Modulus(), 0., 1e-12);
    }
  }
}

// A model root has no placement of its own in this expectation. An unmoved Transform can be the
// root itself, while one that moves needs an assembly above it whose instance carries the
// translation.
TEST(ModelAlgo_SceneGraphConverter, RootTransformThatMovesIsPlacedByAnInstance)
{
  opencascade::handle<X3DGrouping_Transform> aRoot = Grouping<X3DGrouping_Transform>({Shape(nullptr, "s")}, "root");
  ModelData_Model aModel = Convert(aRoot);
  ASSERT_EQ(aModel.Roots().size(), 1u);
  EXPECT_EQ(aModel.Roots()[0]->Name().ToStdString(), "root");

  // The same node is changed and converted again. Now the top is an additional assembly, and
  // "root" is what its one instance refers to.
  aRoot->Translation() = ModelData_Point(0., 0., 10.);
  aModel = Convert(aRoot);
  const auto aTop = opencascade::handle<ModelData_Assembly>::DownCast(aModel.Roots().at(0));
  ASSERT_EQ(aTop->NbInstances(), 1u);
  EXPECT_EQ(aTop->Instances()[0]->Reference()->Name().ToStdString(), "root");
  EXPECT_EQ(aTop->Instances()[0]->Transformation().TranslationPart(), ModelData_Point(0., 0., 10.));

  // A scene whose root is a bare shape, with no grouping node around it, still yields a placed
  // part.
  aModel = Convert(Shape(nullptr, "alone"));
  EXPECT_EQ(PlacedParts(aModel), "alone");
  ModelData_Model anEmpty;
  // A missing scene is a failure, but a scene with a null root is a valid empty one: the call
  // succeeds and adds nothing. Both calls use the same model, so the final check covers them
  // together.
  EXPECT_FALSE(ModelAlgo_SceneGraphConverter::AddPoly(nullptr, anEmpty));
  EXPECT_TRUE(ModelAlgo_SceneGraphConverter::AddPoly(Scene(nullptr), anEmpty));
  EXPECT_TRUE(anEmpty.IsEmpty());
}

// The scene places a shape "z" after the node under test in each case, so the expected text also
// proves that the walk carries on once that node has chosen its children.
TEST(ModelAlgo_SceneGraphConverter, GroupingNodesChooseTheirChildren)
{
  // The null in the middle must keep its position. WhichChoice counts it, so 1 selects nothing and
  // 2 selects "c"; if nulls were squeezed out, 1 would select "c". Each call builds new shapes, so
  // the cases share no nodes.
  const auto aChildren = [] {
    return std::vector<opencascade::handle<X3DCore_X3DChildNode>>{Shape(nullptr, "a"), nullptr, Shape(nullptr, "c")};
  };
  struct Case
  {
    std::string Name;
    std::function<opencascade::handle<X3DGrouping_X3DGroupingNode>()> Make;
    std::string Expected;
  };
  const auto aSwitch = [&](int32_t theChoice) {
    // Captured by copy, because theChoice no longer exists by the time the case's Make runs.
    return [=] {
      auto aNode = Grouping<X3DGrouping_Switch>(aChildren());
      aNode->WhichChoice() = theChoice;
      return opencascade::handle<X3DGrouping_X3DGroupingNode>(aNode);
    };
  };
  // Out-of-range choices in both directions select nothing, whether -1, the usual "none", or
  // others such as 3 and -7. The LOD is expected to give its first level only, since the parts of
  // all levels together would overlap.
  const Case aCases[] = {
    {"group", [&] { return Grouping<X3DGrouping_Group>(aChildren()); }, "a c"},
    {"transform", [&] { return Grouping<X3DGrouping_Transform>(aChildren()); }, "a c"},
    {"lod: first level", [&] { return Grouping<X3DNavigation_LOD>(aChildren()); }, "a"},
    {"switch -1", aSwitch(-1), ""},
    {"switch 0", aSwitch(0), "a"},
    {"switch 1 (null child)", aSwitch(1), ""},
    {"switch 2", aSwitch(2), "c"},
    {"switch 3", aSwitch(3), ""},
    {"switch -7", aSwitch(-7), ""},
    {"billboard", [&] { return Grouping<X3DGrouping_Billboard>(aChildren()); }, "a c"},
    {"billboard of a text label only", [&] { return Grouping<X3DGrouping_Billboard>({}); }, ""},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.Name);
    // The viewpoint is a child without geometry and must leave no trace in the list of parts. For
    // the group case the text is "a c z"; for a switch that selects nothing it is just "z".
    auto aRoot = Grouping<X3DGrouping_Group>({aCase.Make(), new X3DNavigation_Viewpoint(), Shape(nullptr, "z")});
    EXPECT_EQ(PlacedParts(Convert(aRoot)), aCase.Expected + (aCase.Expected.empty() ? "" : " ") + "z");
  }
  // An empty LOD or Switch gives an empty assembly.
  EXPECT_EQ(PlacedParts(Convert(Grouping<X3DNavigation_LOD>({}))), "");
}

// Each case states which source value belongs at each triangle corner, for points, normals,
// colours and texture coordinates alike. The expected numbers index the source lists, not the
// model's, because the model renumbers what it keeps.
TEST(ModelAlgo_SceneGraphConverter, FaceSetsExpandTheirCornerIndices)
{
  typedef std::vector<ModelData_IndexedTriangleSet::Triangle> List;
  struct Case
  {
    std::string Name;
    std::function<opencascade::handle<X3DGeometry3D_IndexedFaceSet>()> Make;
    List Triangles, Normals, Colors, TexCoords; //!< empty: attribute absent
    // Entries that could not be used, summed over the index lists. The bad corner 9 in the quad 0
    // 1 9 3 spoils both fan triangles, 0 1 9 and 0 9 3, yet counts once. Faces of one or two
    // corners, and empty ones, vanish without counting. In a marked triangle list -1 is no
    // separator: 0 1 2 -1 2 3 0 loses its second triangle to the -1 and has one corner left over,
    // so the count is 2.
    std::size_t Dropped;
  };
  // A quad and a triangle: fanned into (0 1 2) (0 2 3) and (2 3 0).
  const auto aQuadAndTriangle = [] { return FaceSet(Square(), {0, 1, 2, 3, -1, 2, 3, 0, -1}); };
  // Builds a maker that runs theMake and then applies theChange, so a case states only how it
  // differs from its base. Both functions are copied into the result, since the arguments are gone
  // when the case runs. The changes capture the colours by reference, so those must outlive the
  // table.
  const auto with = [](std::function<opencascade::handle<X3DGeometry3D_IndexedFaceSet>()> theMake,
                       std::function<void(X3DGeometry3D_IndexedFaceSet&)> theChange) {
    return [=] {
      auto aSet = theMake();
      theChange(*aSet);
      return aSet;
    };
  };
  const ModelData_Color r(1.f, 0.f, 0.f), g(0.f, 1.f, 0.f), b(0.f, 0.f, 1.f), w(1.f, 1.f, 1.f);
  const List aFanned = {{0, 1, 2}, {0, 2, 3}, {2, 3, 0}};
  // A bad coordinate costs its triangle, whereas a bad attribute index costs that whole attribute
  // and leaves the triangles alone. Per-vertex attributes without an index of their own follow
  // coordIndex. So two normals against the corners 0 1 2 3 and 2 3 0 give four misses, one for
  // each use of 2 or 3, and the normals go.
  const Case aCases[] = {
    {"plain", aQuadAndTriangle, aFanned, {}, {}, {}, 0},
    {"a corner at infinity is no point", [] {
       auto aPoints = Square();
       // Point 1 is used once, by the quad. The quad is fanned before the loss is applied, so only
       // 0 1 2 disappears and 0 2 3 survives, with a count of 1.
       aPoints->Values()[1].x = std::numeric_limits<double>::infinity();
       return FaceSet(aPoints, {0, 1, 2, 3, -1, 2, 3, 0, -1});
     },
     {{0, 2, 3}, {2, 3, 0}}, {}, {}, {}, 1},
    {"colours per vertex, no index", with(aQuadAndTriangle, [&](auto& s) { SetColors(s, {r, g, b, w}); }), aFanned, {}, aFanned, {}, 0},
    {"colours per vertex, indexed", with(aQuadAndTriangle, [&](auto& s) {
       SetColors(s, {r, g, b, w});
       // The colour index runs in step with coordIndex, separators included. The quad's corners
       // carry 3 2 1 0, and fanning gives 3 2 1 and 3 1 0, the same pattern as the points.
       s.ColorIndex() = Ints({3, 2, 1, 0, -1, 0, 1, 2, -1});
     }),
     aFanned, {}, {{3, 2, 1}, {3, 1, 0}, {0, 1, 2}}, {}, 0},
    {"colours per face, no index", with(aQuadAndTriangle, [&](auto& s) {
       SetColors(s, {r, g});
       // With one colour per face, both triangles cut from the quad must take colour 0 and the
       // lone triangle colour 1. Counting triangles instead of faces would run out of colours.
       s.ColorPerVertex() = false;
     }),
     aFanned, {}, {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}}, {}, 0},
    {"colours per face, indexed", with(aQuadAndTriangle, [&](auto& s) {
       SetColors(s, {r, g});
       s.ColorPerVertex() = false;
       // Here the index has one entry per face and no separators: the quad takes colour 1 and the
       // triangle colour 0.
       s.ColorIndex() = Ints({1, 0});
     }),
     aFanned, {}, {{1, 1, 1}, {1, 1, 1}, {0, 0, 0}}, {}, 0},
    {"one normal for all", with(aQuadAndTriangle, [&](auto& s) {
       // Two faces but a single normal and no index: it is spread over everything and not reported
       // as too few.
       SetNormals(s, {{0.f, 0.f, 1.f}});
       s.NormalPerVertex() = false;
     }),
     aFanned, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {}, {}, 0},
    {"normals per face", with(aQuadAndTriangle, [&](auto& s) {
       SetNormals(s, {{0.f, 0.f, 1.f}, {0.f, 0.f, -1.f}});
       s.NormalPerVertex() = false;
     }),
     aFanned, {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}}, {}, {}, 0},
    {"post-processed triangles with corner indices", [] {
       auto s = TriangleList(Square(), {0, 1, 2, 0, 2, 3});
       SetNormals(*s, {{0.f, 0.f, 1.f}, {0.f, 0.f, -1.f}});
       // In a triangle list the attribute indices also come in plain threes without -1, so the
       // first three entries belong to the first triangle and the next three to the second.
       s->NormalIndex() = Ints({0, 0, 0, 1, 1, 1});
       SetTexCoords(*s, {{0., 0.}, {1., 0.}, {1., 1.}, {0., 1.}});
       s->TexCoordIndex() = Ints({3, 2, 1, 3, 1, 0});
       return s;
     },
     {{0, 1, 2}, {0, 2, 3}}, {{0, 0, 0}, {1, 1, 1}}, {}, {{3, 2, 1}, {3, 1, 0}}, 0},
    {"texture coordinates by coordIndex", with(aQuadAndTriangle, [&](auto& s) { SetTexCoords(s, {{0., 0.}, {1., 0.}, {1., 1.}, {0., 1.}}); }),
     aFanned, {}, {}, aFanned, 0},
    {"clockwise faces are turned round", with(aQuadAndTriangle, [&](auto& s) {
       // Turning a face round swaps the second and third corner of each fanned triangle: 0 1 2
       // becomes 0 2 1 and 2 3 0 becomes 2 0 3. The colours must make the same swap, or they would
       // land on the wrong corners.
       s.Ccw() = false;
       SetColors(s, {r, g, b, w});
     }),
     {{0, 2, 1}, {0, 3, 2}, {2, 0, 3}}, {}, {{0, 2, 1}, {0, 3, 2}, {2, 0, 3}}, {}, 0},
    // Only the mark tells a triangle list: the same six corners unmarked are one hexagon.
    {"six corners without -1 are one face", [] { return FaceSet(Points({{0., 0., 0.}, {1., 0., 0.}, {2., 1., 0.}, {1., 2., 0.}, {0., 2., 0.}, {-1., 1., 0.}}), {0, 1, 2, 3, 4, 5}); },
     {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 5}}, {}, {}, {}, 0},
    {"a triangle list with a left-over corner and a -1", [] { return TriangleList(Square(), {0, 1, 2, -1, 2, 3, 0}); }, {{0, 1, 2}}, {}, {}, {}, 2},
    {"faces of fewer than three corners", [] { return FaceSet(Square(), {0, 1, -1, -1, 1, 2, 3}); }, {{1, 2, 3}}, {}, {}, {}, 0},
    // Out-of-range values: never read, counted, and the triangle or the attribute goes.
    {"bad coordinate", [] { return FaceSet(Square(), {0, 1, 7, -1, 0, 2, 3, -1, 0, -2, 1}); }, {{0, 2, 3}}, {}, {}, {}, 2},
    {"bad corner of a quad counts once", [] { return FaceSet(Square(), {0, 1, 9, 3, -1, 0, 1, 2}); }, {{0, 1, 2}}, {}, {}, {}, 1},
    {"bad colour index", with(aQuadAndTriangle, [&](auto& s) {
       SetColors(s, {r, g, b, w});
       // The 9 is beyond the four colours. One bad entry is enough to drop the colours of the
       // whole set, since a partly coloured set cannot be expressed by the expected lists.
       s.ColorIndex() = Ints({0, 1, 2, 9, -1, 0, 1, 2, -1});
     }),
     aFanned, {}, {}, {}, 1},
    {"colour index shorter than coordIndex", with(aQuadAndTriangle, [&](auto& s) {
       SetColors(s, {r, g, b, w});
       // The second face has three corners but only one colour entry left, so two corners are
       // without a colour and the count is 2.
       s.ColorIndex() = Ints({0, 1, 2, 3, -1, 0});
     }),
     aFanned, {}, {}, {}, 2},
    {"too few face colours", with(aQuadAndTriangle, [&](auto& s) {
       SetColors(s, {r});
       s.ColorPerVertex() = false;
       // Two faces, one index entry: the second face has no colour, which counts once for the face
       // rather than once per corner.
       s.ColorIndex() = Ints({0});
     }),
     aFanned, {}, {}, {}, 1},
    {"per-vertex normals without index beyond the normals", with(aQuadAndTriangle, [&](auto& s) { SetNormals(s, {{0.f, 0.f, 1.f}, {0.f, 0.f, 1.f}}); }),
     aFanned, {}, {}, {}, 4},
    {"texture index out of step with coordIndex", with(aQuadAndTriangle, [&](auto& s) {
       SetTexCoords(s, {{0., 0.}});
       // The fourth entry is -1 where the quad still has a corner, and the list ends one short of
       // the last corner of the triangle. Those are the two counted entries; the 0 that faces the
       // separator is not counted.
       s.TexCoordIndex() = Ints({0, 0, 0, -1, 0, 0, 0});
     }),
     aFanned, {}, {}, {}, 2},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.Name);
    // Kept for the whole case, because the checks compare the model's values with the lists of
    // this source set.
    const auto aSource = aCase.Make();
    const ModelData_Model aModel = Convert(Shape(aSource));
    const auto aSet = OnlyShape<ModelData_IndexedTriangleSet>(aModel);
    ASSERT_FALSE(aSet.IsNull());
    // The model keeps only the values in use, renumbered: compare the values at each corner.
    const auto aCheck = [](const List& theCorners, const List& theExpected, const auto& theValues, const auto& theSourceValues,
                           const auto& theEqual, const char* theWhat) {
      SCOPED_TRACE(theWhat);
      // Fatal only to this lambda, so the remaining attributes are still checked. It also protects
      // the loop, which indexes theExpected by the number of triangles found.
      ASSERT_EQ(theCorners.size(), theExpected.size());
      for (std::size_t t = 0; t < theCorners.size(); ++t) {
        for (int c = 0; c < 3; ++c) {
          // Using at() turns an index beyond the values into an exception and a failed test
          // instead of a stray read.
          EXPECT_TRUE(theEqual(theValues.at(theCorners[t][c]), theSourceValues.at(theExpected[t][c]))) << "triangle " << t << " corner " << c;
        }
      }
      EXPECT_LE(theValues.size(), theSourceValues.size()); // nothing unused is kept
    };
    const auto anEqual = [](const auto& a, const auto& b) { return a == b; };
    // Source normals are floats and the model's are compared as doubles. Widening a float is
    // exact, so plain equality is enough.
    const auto anEqualNormal = [](const ModelData_Point& a, const X3DBase_Vec3f& b) { return a == ModelData_Point(b.x, b.y, b.z); };
    aCheck(aSet->Triangles(), aCase.Triangles, aSet->Points(), aSource->Coord()->Values(), anEqual, "points");
    // Presence is compared first and in both directions: an attribute that should have been
    // dropped but stayed fails here, before any index is looked at.
    EXPECT_EQ(aSet->HasNormals(), !aCase.Normals.empty());
    if (aSet->HasNormals()) {
      aCheck(aSet->NormalIndices(), aCase.Normals, aSet->Normals(), aSource->Normals()->Values(), anEqualNormal, "normals");
    }
    EXPECT_EQ(aSet->HasColors(), !aCase.Colors.empty());
    if (aSet->HasColors()) {
      aCheck(aSet->ColorIndices(), aCase.Colors, aSet->Colors(), aSource->Colors()->Values(), anEqual, "colours");
    }
    EXPECT_EQ(aSet->HasTexCoords(), !aCase.TexCoords.empty());
    if (aSet->HasTexCoords()) {
      aCheck(aSet->TexCoordIndices(), aCase.TexCoords, aSet->TexCoords(), aSource->TexCoords()->Values(), anEqual, "texture coordinates");
    }
    EXPECT_EQ(aModel.NbDroppedIndices(), aCase.Dropped);
  }
}

// Post-processing leaves the corners as blocks of triangles: the model holds them when it
// keeps every triangle as it is, and otherwise makes what the same lists laid flat give.
TEST(ModelAlgo_SceneGraphConverter, TriangleListsHeldAsTrianglesConvertAsFlatOnes)
{
  const ModelData_Color r(1.f, 0.f, 0.f), g(0.f, 1.f, 0.f);
  struct Case
  {
    std::string Name;
    std::function<void(X3DGeometry3D_IndexedFaceSet&)> Change;
    // Whether the model is expected to hold the very block of triangles the face set holds, rather
    // than an equal copy.
    bool IsShared;
  };
  // Sharing ends as soon as something has to be altered. A corner 7 removes a triangle and a
  // clockwise set needs its corners swapped. A colour index 2 with two colours, or colour corners
  // for one triangle out of two, costs the colours. In those cases the result must still equal
  // that of the flat lists, dropped count included.
  const Case aCases[] = {
    {"plain", [](auto&) {}, true},
    {"normals and colours by corner", [&](auto& s) {
       SetNormals(s, {{0.f, 0.f, 1.f}, {0.f, 0.f, -1.f}});
       s.NormalIndex() = Ints({0, 0, 0, 1, 1, 1});
       SetColors(s, {r, g});
       s.ColorIndex() = Ints({1, 1, 1, 0, 0, 0});
     },
     true},
    {"bad coordinate", [](auto& s) { s.CoordIndex() = Ints({0, 1, 7, 0, 2, 3}); }, false},
    {"clockwise", [](auto& s) { s.Ccw() = false; }, false},
    {"bad colour index", [&](auto& s) {
       SetColors(s, {r, g});
       s.ColorIndex() = Ints({1, 1, 1, 0, 0, 2});
     },
     false},
    {"colour corners short by a triangle", [&](auto& s) {
       SetColors(s, {r, g});
       s.ColorIndex() = Ints({1, 1, 1});
     },
     false},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.Name);
    const auto aFlat = TriangleList(Square(), {0, 1, 2, 0, 2, 3});
    aCase.Change(*aFlat);
    // Starts without corners and takes over the flat set's coordinates, normals, colours and
    // orientation, so the two sets differ only in how their corners are stored.
    const auto aHeld = TriangleList(Square(), {});
    aHeld->Coord() = aFlat->Coord();
    aHeld->Normal() = aFlat->Normal();
    aHeld->Color() = aFlat->Color();
    aHeld->Ccw() = aFlat->Ccw();
    opencascade::handle<X3DBase_MFTriangle> aLists[4];
    // The order coordinates, normals, colours, texture coordinates must match that of aLists,
    // which SetCornerTriangles takes by position.
    const opencascade::handle<X3DBase_MFInt32> aFlatLists[4] = {aFlat->CoordIndex(), aFlat->NormalIndex(), aFlat->ColorIndex(), aFlat->TexCoordIndex()};
    for (int i = 0; i < 4; ++i) {
      // A list the flat set lacks stays null instead of becoming an empty one, so "no index" is
      // not turned into "an index without entries".
      if (!aFlatLists[i].IsNull()) {
        aLists[i] = new X3DBase_MFTriangle();
        // Written as k + 2 < Size() because Size() - 2 would wrap round for an unsigned size below
        // 2. Corners that do not fill a triangle are left out.
        for (std::size_t k = 0; k + 2 < aFlatLists[i]->Size(); k += 3) {
          aLists[i]->Append({(*aFlatLists[i])[k], (*aFlatLists[i])[k + 1], (*aFlatLists[i])[k + 2]});
        }
      }
    }
    aHeld->SetCornerTriangles(aLists);
    const ModelData_Model aFromFlat = Convert(Shape(aFlat));
    const ModelData_Model aFromHeld = Convert(Shape(aHeld));
    const auto aSetHandle = OnlyShape<ModelData_IndexedTriangleSet>(aFromFlat);
    const auto aHeldHandle = OnlyShape<ModelData_IndexedTriangleSet>(aFromHeld);
    ASSERT_FALSE(aSetHandle.IsNull());
    ASSERT_FALSE(aHeldHandle.IsNull());
    // read through const sets: a writable one copies a shared list
    const ModelData_IndexedTriangleSet* aSet = aSetHandle.get();
    const ModelData_IndexedTriangleSet* aHeldSet = aHeldHandle.get();
    EXPECT_EQ(aHeldSet->Triangles(), aSet->Triangles());
    EXPECT_EQ(aHeldSet->Points(), aSet->Points());
    EXPECT_EQ(aHeldSet->NormalIndices(), aSet->NormalIndices());
    EXPECT_EQ(aHeldSet->Normals(), aSet->Normals());
    EXPECT_EQ(aHeldSet->ColorIndices(), aSet->ColorIndices());
    EXPECT_EQ(aHeldSet->Colors(), aSet->Colors());
    EXPECT_EQ(aFromHeld.NbDroppedIndices(), aFromFlat.NbDroppedIndices());
    // Compares addresses, not contents; the equality of the contents has been checked above.
    EXPECT_EQ(aHeldSet->TriangleArray().Block() == aLists[0], aCase.IsShared);
    // The const reference selects the reading accessors. They have to be tried first, because the
    // writable CoordIndex() further down gives up the blocks for good.
    const X3DGeometry3D_IndexedFaceSet& aConstHeld = *aHeld;
    EXPECT_EQ(aConstHeld.CoordIndex()->Values(), aFlatLists[0]->Values()) << "laid flat when asked";
    EXPECT_TRUE(aConstHeld.HasCornerTriangles()) << "a const face set stays as it is";
    EXPECT_EQ(aHeld->CoordIndex()->Values(), aFlatLists[0]->Values());
    EXPECT_FALSE(aHeld->HasCornerTriangles()) << "a writable one is laid flat";
    // Laying flat must not invent a colour index where none was held.
    EXPECT_EQ(aHeld->ColorIndex().IsNull(), aFlatLists[2].IsNull());
  }
}

TEST(ModelAlgo_SceneGraphConverter, FaceSetsSharingCoordinatesKeepOnlyTheirOwnPoints)
{
  opencascade::handle<X3DBase_MFVec3d> aShared = new X3DBase_MFVec3d();
  // A row of points along x; the last is then lifted to y = 1, so that both triangles below have
  // an area.
  for (int i = 0; i < 1000; ++i) {
    aShared->Append(ModelData_Point(i, 0., 0.));
  }
  (*aShared)[999].y = 1.;
  // The far set uses only the last three of the thousand points and is moved by -990, while the
  // list itself still starts at x = 0.
  auto aMoved = Grouping<X3DGrouping_Transform>({Shape(FaceSet(aShared, {997, 998, 999}), "far")});
  aMoved->Translation() = ModelData_Point(-990., 0., 0.);
  const ModelData_Model aModel = Convert(Grouping<X3DGrouping_Group>({Shape(FaceSet(aShared, {0, 1, 999}), "near"), aMoved}));
  const auto aNear = OnlyShape<ModelData_IndexedTriangleSet>(aModel);
  ASSERT_FALSE(aNear.IsNull());
  // OnlyShape looks at the first part, which is "near". Its source indices 0, 1 and 999 shrink to
  // three stored points in that order.
  EXPECT_EQ(aNear->Points(), (std::vector<ModelData_Point>{{0., 0., 0.}, {1., 0., 0.}, {999., 1., 0.}}));
  // Unused points do not stretch the box: the far triangle lands on x 7 .. 9.
  const ModelData_ModelStatistics aStatistics = ModelData_ModelStatistics::Compute(aModel);
  EXPECT_EQ(aStatistics.BoxMax.x, 999.);
  // Had the moved set kept all thousand points, its first would lie at 0 - 990 and the box would
  // start at x = -990.
  EXPECT_EQ(aStatistics.BoxMin.x, 0.);
}

// The part must survive without geometry, so that its name and place in the structure are not
// lost. The cases are an empty index, an empty point list, a sole triangle with a bad corner, and
// a set with neither points nor index.
TEST(ModelAlgo_SceneGraphConverter, FaceSetWithoutUsableTrianglesGivesAnEmptyPart)
{
  const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aCases[] = {
    FaceSet(Square(), {}),
    FaceSet(Points({}), {0, 1, 2}),
    FaceSet(Square(), {0, 1, 5, -1}),
    new X3DGeometry3D_IndexedFaceSet(),
  };
  for (const auto& aSet : aCases) {
    const ModelData_Model aModel = Convert(Grouping<X3DGrouping_Group>({Shape(aSet, "s")}));
    const auto aPart = FirstPart(aModel);
    ASSERT_FALSE(aPart.IsNull());
    EXPECT_TRUE(aPart->Representations().empty());
  }
}

TEST(ModelAlgo_SceneGraphConverter, LinesAndPoints)
{
  struct Case
  {
    std::string Name;
    std::function<opencascade::handle<X3DRendering_X3DGeometryNode>()> Make;
    // The empty list also tells the loop which result type to ask for, so a line case has to
    // expect at least one polyline.
    std::vector<int32_t> Counts;         //!< polylines; empty for a point set
    std::vector<ModelData_Point> Points; //!< points of the result in order
    // Colours of the result: one per kept point, or 0 when they were too few and went altogether.
    std::size_t Colors;
    std::size_t Dropped;
  };
  const ModelData_Point p0(0., 0., 0.), p1(1., 0., 0.), p2(1., 1., 0.), p3(0., 1., 0.);
  // the square with its second corner at NaN: no point, left out like a bad index
  const auto aHole = [] {
    auto aPoints = Square();
    // One coordinate that is not a number is enough to rule out the whole point, even with sound x
    // and y.
    aPoints->Values()[1].z = std::numeric_limits<double>::quiet_NaN();
    return aPoints;
  };
  // Makes an indexed line set when the case runs. The coordinates come from a function, so each
  // case gets a list of its own and the one with the NaN cannot affect the others.
  const auto anIndexed = [](std::vector<int32_t> theIndex, std::function<opencascade::handle<X3DBase_MFVec3d>()> theCoords = [] { return Square(); }) {
    return [=] {
      opencascade::handle<X3DRendering_IndexedLineSet> aSet = new X3DRendering_IndexedLineSet();
      aSet->Coord() = theCoords();
      aSet->CoordIndex() = Ints(theIndex);
      return opencascade::handle<X3DRendering_X3DGeometryNode>(aSet);
    };
  };
  const auto aLineSet = [](std::vector<int32_t> theCounts, std::size_t theColors,
                           std::function<opencascade::handle<X3DBase_MFVec3d>()> theCoords = [] { return Square(); }) {
    return [=] {
      opencascade::handle<X3DRendering_LineSet> aSet = new X3DRendering_LineSet();
      aSet->Coord() = theCoords();
      aSet->VertexCount() = Ints(theCounts);
      if (theColors > 0) {
        // SetColors with an empty list gives the set a colour list to write to, which is then
        // filled to the wanted length. One colour repeated will do, as only the number is checked.
        SetColors(*aSet, {});
        aSet->GetColors()->Values().assign(theColors, ModelData_Color(1.f, 0.f, 0.f));
      }
      return opencascade::handle<X3DRendering_X3DGeometryNode>(aSet);
    };
  };
  const auto aPointSet = [](std::size_t theColors, std::function<opencascade::handle<X3DBase_MFVec3d>()> theCoords = [] { return Square(); }) {
    return [=] {
      opencascade::handle<X3DRendering_PointSet> aSet = new X3DRendering_PointSet();
      aSet->Coord() = theCoords();
      SetColors(*aSet, {});
      aSet->GetColors()->Values().assign(theColors, ModelData_Color(1.f, 0.f, 0.f));
      return opencascade::handle<X3DRendering_X3DGeometryNode>(aSet);
    };
  };
  // Some cases traced: 0 1 9 2 3 -3 breaks at 9 into 0 1 and 2 3, and -3 is the second bad entry.
  // Counts 3 and 3 over four points leave the second polyline one point and two short, so it goes
  // and 2 is counted. With point 1 at NaN, 3 0 1 2 keeps 3 0; the 2 left alone is no line and is
  // not counted. A point set loses the colour of its bad point too, leaving three of four.
  const Case aCases[] = {
    {"indexed", anIndexed({0, 1, 2, -1, 2, 0}), {3, 2}, {p0, p1, p2, p2, p0}, 0, 0},
    {"indexed, single points left out", anIndexed({0, -1, -1, 3, 2}), {2}, {p3, p2}, 0, 0},
    {"indexed, a bad index breaks the polyline", anIndexed({0, 1, 9, 2, 3, -3}), {2, 2}, {p0, p1, p2, p3}, 0, 2},
    {"line set", aLineSet({2, 2}, 4), {2, 2}, {p0, p1, p2, p3}, 4, 0},
    {"line set running past the points", aLineSet({3, 3}, 0), {3}, {p0, p1, p2}, 0, 2},
    {"line set with a negative count", aLineSet({-1, 4}, 0), {4}, {p0, p1, p2, p3}, 0, 1},
    {"line set with too few colours", aLineSet({4}, 3), {4}, {p0, p1, p2, p3}, 0, 1},
    {"points", aPointSet(4), {}, {p0, p1, p2, p3}, 4, 0},
    {"points with too few colours", aPointSet(1), {}, {p0, p1, p2, p3}, 0, 3},
    {"indexed, a point at NaN breaks the polyline", anIndexed({3, 0, 1, 2}, aHole), {2}, {p3, p0}, 0, 1},
    {"line set, a point at NaN breaks the polyline", aLineSet({4}, 0, aHole), {2}, {p2, p3}, 0, 1},
    {"points, one at NaN", aPointSet(4, aHole), {}, {p0, p2, p3}, 3, 1},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.Name);
    const ModelData_Model aModel = Convert(Shape(aCase.Make()));
    // An empty Counts means a point set is expected. The casts in OnlyShape make a result of the
    // wrong type come back null and fail the assertion.
    if (aCase.Counts.empty()) {
      const auto aSet = OnlyShape<ModelData_PolyPointSet>(aModel);
      ASSERT_FALSE(aSet.IsNull());
      EXPECT_EQ(aSet->Points(), aCase.Points);
      EXPECT_EQ(aSet->Colors().size(), aCase.Colors);
    } else {
      const auto aSet = OnlyShape<ModelData_PolyLineSet>(aModel);
      ASSERT_FALSE(aSet.IsNull());
      EXPECT_EQ(aSet->VertexCounts(), aCase.Counts);
      EXPECT_EQ(aSet->Points(), aCase.Points);
      EXPECT_EQ(aSet->Colors().size(), aCase.Colors);
    }
    EXPECT_EQ(aModel.NbDroppedIndices(), aCase.Dropped);
  }
}

// An indexed line set given to the converter as it is (not post-processed) lays its
// colours by the face sets' rule, a polyline being a face.
TEST(ModelAlgo_SceneGraphConverter, IndexedLineSetColors)
{
  const ModelData_Color r(1.f, 0.f, 0.f), g(0.f, 1.f, 0.f), b(0.f, 0.f, 1.f);
  // Expected colours are listed per point of the result. With points 0 1 9 2 3 and colour indices
  // 0 1 0 2 1, the third colour is skipped along with the bad point, giving r g and b g. Per
  // polyline, indices 1 2 spread to g g b b. A bad index for a polyline counts once however many
  // points it has; per vertex each one counts, so 7 and 8 make 2. Either way all colours go.
  const struct
  {
    const char* Name;
    std::vector<int32_t> CoordIndex;
    std::vector<int32_t> ColorIndex;
    bool PerVertex;
    std::vector<ModelData_Color> Colors;
    std::size_t Dropped;
  } THE_CASES[] = {
    {"per vertex by coordIndex", {0, 1, 2}, {}, true, {r, g, b}, 0},
    {"per vertex by colorIndex", {0, 1, -1, 2, 3}, {2, 2, -1, 0, 1}, true, {b, b, r, g}, 0},
    {"per polyline in order", {0, 1, -1, 2, 3}, {}, false, {r, r, g, g}, 0},
    {"per polyline by colorIndex", {0, 1, -1, 2, 3}, {1, 2}, false, {g, g, b, b}, 0},
    {"a bad point keeps the colours in step", {0, 1, 9, 2, 3}, {0, 1, 0, 2, 1}, true, {r, g, b, g}, 1},
    {"a bad colour index, once a polyline", {0, 1, 2, -1, 2, 3}, {0, 5}, false, {}, 1},
    {"bad colour indices per vertex, each", {0, 1, 2}, {0, 7, 8}, true, {}, 2},
  };
  for (const auto& aCase : THE_CASES) {
    SCOPED_TRACE(aCase.Name);
    opencascade::handle<X3DRendering_IndexedLineSet> aSet = new X3DRendering_IndexedLineSet();
    aSet->Coord() = Square();
    aSet->CoordIndex() = Ints(aCase.CoordIndex);
    // An empty list in the table means no colour index at all. The field is left unset, since that
    // is what makes colours follow coordIndex or the order of the polylines.
    if (!aCase.ColorIndex.empty()) {
      aSet->ColorIndex() = Ints(aCase.ColorIndex);
    }
    aSet->ColorPerVertex() = aCase.PerVertex;
    SetColors(*aSet, {r, g, b});
    const ModelData_Model aModel = Convert(Shape(aSet));
    const auto aLines = OnlyShape<ModelData_PolyLineSet>(aModel);
    ASSERT_FALSE(aLines.IsNull());
    EXPECT_EQ(aLines->Colors(), aCase.Colors);
    EXPECT_EQ(aModel.NbDroppedIndices(), aCase.Dropped);
  }
}

// Sharing is checked at three levels by comparing handles, not contents: an assembly placed twice,
// a part under two parents, and a shape and appearance used by two parts.
TEST(ModelAlgo_SceneGraphConverter, SharedNodesStayShared)
{
  const auto aFaces = TriangleList(Square(), {0, 1, 2, 0, 2, 3});
  opencascade::handle<X3DShape_Appearance> aLook = new X3DShape_Appearance();
  auto aShared = Shape(aFaces, "shared");
  aShared->Appearance() = aLook;
  auto anOther = Shape(aFaces, "other"); // same geometry, a shape of its own
  anOther->Appearance() = aLook;
  auto aMoved = Grouping<X3DGrouping_Transform>({aShared}, "moved");
  aMoved->Translation() = ModelData_Point(5., 0., 0.);
  // aShared hangs directly below the root and below aMoved, and aMoved appears twice. None of this
  // is a cycle, so nothing may be left out.
  auto aRoot = Grouping<X3DGrouping_Group>({aShared, aMoved, anOther, aMoved});

  const ModelData_Model aModel = Convert(aRoot);
  EXPECT_EQ(PlacedParts(aModel), "shared shared other shared");
  const auto aTop = opencascade::handle<ModelData_Assembly>::DownCast(aModel.Roots().at(0));
  ASSERT_EQ(aTop->NbInstances(), 4u);
  const auto aMovedAssembly = opencascade::handle<ModelData_Assembly>::DownCast(aTop->Instances()[1]->Reference());
  ASSERT_FALSE(aMovedAssembly.IsNull());
  // The second placement of the Transform refers to the same assembly and has the same
  // translation; only the instance is new.
  EXPECT_EQ(aTop->Instances()[3]->Reference(), aMovedAssembly);
  EXPECT_EQ(aTop->Instances()[3]->Transformation().TranslationPart(), ModelData_Point(5., 0., 0.));
  const auto aSharedPart = opencascade::handle<ModelData_Part>::DownCast(aTop->Instances()[0]->Reference());
  EXPECT_EQ(aMovedAssembly->Instances()[0]->Reference(), aSharedPart);
  const auto anOtherPart = opencascade::handle<ModelData_Part>::DownCast(aTop->Instances()[2]->Reference());
  // Two shape nodes stay two parts even though their geometry and appearance are the same; the
  // sharing happens one level below.
  ASSERT_NE(anOtherPart, aSharedPart);
  EXPECT_EQ(anOtherPart->Representations()[0]->Shapes()[0], aSharedPart->Representations()[0]->Shapes()[0]);
  EXPECT_EQ(anOtherPart->Appearance(), aSharedPart->Appearance());

  const ModelData_ModelStatistics aStatistics = ModelData_ModelStatistics::Compute(aModel);
  EXPECT_EQ(aStatistics.Parts, 2u);
  EXPECT_EQ(aStatistics.Shapes, 1u);
  // Four instances in the root and one inside "moved", whose contents count once although it is
  // placed twice. Triangles count by placement, 4 placements of 2, which makes 8. Unique triangles
  // count by part, 2 parts of 2, even though both parts use one shape.
  EXPECT_EQ(aStatistics.Instances, 5u);
  EXPECT_EQ(aStatistics.Triangles, 8u);
  EXPECT_EQ(aStatistics.UniqueTriangles, 4u);
}

TEST(ModelAlgo_SceneGraphConverter, AppearancesCarryMaterialAndTexture)
{
  opencascade::handle<X3DShape_Material> aMaterial = new X3DShape_Material();
  aMaterial->DiffuseColor() = ModelData_Color(0.5f, 1.f, 0.f);
  aMaterial->AmbientIntensity() = 0.5f;
  aMaterial->SpecularColor() = ModelData_Color(0.1f, 0.2f, 0.3f);
  aMaterial->EmissiveColor() = ModelData_Color(0.4f, 0.5f, 0.6f);
  aMaterial->Shininess() = 0.7f;
  aMaterial->Transparency() = 0.25f;
  opencascade::handle<X3DTexturing_ImageTexture> aTexture = new X3DTexturing_ImageTexture();
  aTexture->Url() = Base_String("/images/wood.png");
  opencascade::handle<X3DShape_Appearance> aLook = new X3DShape_Appearance();
  aLook->Name() = Base_String("look");
  aLook->Material() = aMaterial;
  aLook->Texture() = aTexture;
  auto aShape = Shape(new X3DGeometry3D_Box(), "box");
  aShape->Appearance() = aLook;

  // The model is a temporary that ends with this statement; the handle keeps the part alive for
  // the checks that follow.
  const auto aPart = FirstPart(Convert(aShape));
  ASSERT_FALSE(aPart->Appearance().IsNull());
  const ModelData_Appearance& anAppearance = *aPart->Appearance();
  EXPECT_EQ(anAppearance.Name().ToStdString(), "look");
  ASSERT_TRUE(anAppearance.HasMaterial());
  EXPECT_EQ(anAppearance.Material().DiffuseColor, ModelData_Color(0.5f, 1.f, 0.f));
  // X3D gives only an intensity, so the ambient colour is the diffuse colour times it: 0.5 * 0.5 =
  // 0.25, 1 * 0.5 = 0.5 and 0. These values are exact in binary, so equality can be tested
  // directly.
  EXPECT_EQ(anAppearance.Material().AmbientColor, ModelData_Color(0.25f, 0.5f, 0.f));
  EXPECT_EQ(anAppearance.Material().SpecularColor, ModelData_Color(0.1f, 0.2f, 0.3f));
  EXPECT_EQ(anAppearance.Material().EmissiveColor, ModelData_Color(0.4f, 0.5f, 0.6f));
  EXPECT_EQ(anAppearance.Material().Shininess, 0.7f);
  EXPECT_EQ(anAppearance.Material().Transparency, 0.25f);
  EXPECT_EQ(anAppearance.TexturePath().ToStdString(), "/images/wood.png");

  // From here on the same appearance node is stripped step by step and converted afresh each time.
  // For a two-sided material the front colour is expected, not the back one.
  opencascade::handle<X3DShape_TwoSidedMaterial> aTwoSided = new X3DShape_TwoSidedMaterial();
  aTwoSided->DiffuseColor() = ModelData_Color(0.f, 0.f, 1.f);
  aTwoSided->BackDiffuseColor() = ModelData_Color(1.f, 0.f, 0.f);
  aLook->Material() = aTwoSided;
  aLook->Texture().Nullify();
  const auto aFront = FirstPart(Convert(aShape))->Appearance();
  EXPECT_EQ(aFront->Material().DiffuseColor, ModelData_Color(0.f, 0.f, 1.f));
  EXPECT_FALSE(aFront->HasTexture());

  // An appearance node without a material still gives an appearance, but without a material. Only
  // removing the node from the shape leaves the part without any.
  aLook->Material().Nullify();
  EXPECT_FALSE(FirstPart(Convert(aShape))->Appearance()->HasMaterial());
  aShape->Appearance().Nullify();
  EXPECT_TRUE(FirstPart(Convert(aShape))->Appearance().IsNull());
}

// Appearance nodes of their own around shared materials give one model appearance per
// material, texture and texture transform, named after the first appearance node of its
// key in the walk's order (its own name, else its material's), on any number of threads:
// the keys span many ranges of parts, and one is first met late.
TEST(ModelAlgo_SceneGraphConverter, SharedAppearancesAreNamedByTheFirstInWalkOrder)
{
  std::vector<opencascade::handle<X3DShape_Material>> aMaterials;
  for (int m = 0; m < 5; ++m) {
    aMaterials.push_back(new X3DShape_Material());
    aMaterials.back()->Name() = Base_String("m" + std::to_string(m));
  }
  opencascade::handle<X3DTexturing_ImageTexture> aTexture = new X3DTexturing_ImageTexture();
  const auto aFaces = TriangleList(Square(), {0, 1, 2});
  std::vector<opencascade::handle<X3DCore_X3DChildNode>> aShapes;
  // Predicts the model's names: an entry is made when a key first occurs and is not changed
  // afterwards.
  std::map<std::pair<int, bool>, std::string> aFirstNames; //!< by material and texture
  std::vector<std::string> anExpected;                      //!< the name of each part's appearance
  for (int i = 0; i < 3000; ++i) {
    // Material 4 is not used until shape 2000, so its key is first met far into the walk, where
    // several threads may be racing for the name.
    const int aMaterial = i < 2000 ? i % 4 : 4;
    const bool isTextured = i % 7 == 3;
    opencascade::handle<X3DShape_Appearance> aLook = new X3DShape_Appearance();
    aLook->Material() = aMaterials[aMaterial];
    if (isTextured) {
      aLook->Texture() = aTexture;
    }
    // Each eleventh appearance has no name of its own and so must fall back on its material's.
    // Shape 0 is one of them, so plain material 0 is called "m0" for all later shapes too.
    if (i % 11 != 0) {
      aLook->Name() = Base_String("look" + std::to_string(i));
    }
    auto aShape = Shape(aFaces);
    aShape->Appearance() = aLook;
    aShapes.push_back(aShape);
    const std::string aName = i % 11 != 0 ? "look" + std::to_string(i) : "m" + std::to_string(aMaterial);
    // emplace leaves an existing entry alone and returns it, so this yields the first name of the
    // key. Shape 2000 makes "look2000" the name for plain material 4, and shape 2005 makes
    // "look2005" the name for the textured one.
    anExpected.push_back(aFirstNames.emplace(std::make_pair(aMaterial, isTextured), aName).first->second);
  }
  const auto aRoot = Grouping<X3DGrouping_Group>(aShapes);
  // One thread gives the plain sequential result, and the others must match it. The maximum
  // ensures at least three are allowed even on a small machine.
  for (const int aThreads : {1, 2, std::max(3, tbb::info::default_concurrency())}) {
    // The limit lasts as long as this object, so each pass of the loop has its own.
    const tbb::global_control aControl(tbb::global_control::max_allowed_parallelism, aThreads);
    class Looks : public ModelData_ElementVisitor
    {
    public:
      std::vector<std::string> Names;
      // Appearances told apart by address, so two equal copies for one key would count as two and
      // fail the size check.
      std::vector<const ModelData_Appearance*> Distinct;
      void Visit(const opencascade::handle<ModelData_Part>& thePart) override
      {
        const ModelData_Appearance* anAppearance = thePart->Appearance().get();
        Names.push_back(anAppearance == nullptr ? "-" : anAppearance->Name().ToStdString());
        if (std::find(Distinct.begin(), Distinct.end(), anAppearance) == Distinct.end()) {
          Distinct.push_back(anAppearance);
        }
      }
    } aLooks;
    // The model is gone after this statement, and the pointers in Distinct with it. Only their
    // number may be used from here on.
    Convert(aRoot).Accept(aLooks);
    EXPECT_EQ(aLooks.Names, anExpected) << aThreads << " threads";
    EXPECT_EQ(aLooks.Distinct.size(), aFirstNames.size()) << aThreads << " threads";
  }
}

TEST(ModelAlgo_SceneGraphConverter, PrimitivesAreTessellatedWithTheSegmentCount)
{
  struct Case
  {
    std::string Name;
    opencascade::handle<X3DRendering_X3DGeometryNode> Geometry;
    int Segments;
    // A cylinder of n segments has 2n triangles round the side and n in each cap, 4n in all;
    // without caps 2n remain, which is the open case with 20. A cone has n at the side and n in
    // the base. The sphere's 48 match 8 slices by 4 bands: two polar bands of 8 and two of 16. The
    // box has two triangles on each of six sides, whatever the segment count.
    std::size_t Triangles;
  };
  opencascade::handle<X3DGeometry3D_Cylinder> anOpenCylinder = new X3DGeometry3D_Cylinder();
  anOpenCylinder->Top() = false;
  anOpenCylinder->Bottom() = false;
  // A cone with neither side nor base is valid but has nothing to draw; it is used after the
  // table.
  opencascade::handle<X3DGeometry3D_Cone> aBareCone = new X3DGeometry3D_Cone();
  aBareCone->Side() = false;
  aBareCone->Bottom() = false;
  const Case aCases[] = {
    {"box", new X3DGeometry3D_Box(), 32, 12},
    {"cylinder", new X3DGeometry3D_Cylinder(), 32, 4 * 32},
    {"cylinder, 8 segments", new X3DGeometry3D_Cylinder(), 8, 4 * 8},
    {"open cylinder", anOpenCylinder, 10, 2 * 10},
    {"cone", new X3DGeometry3D_Cone(), 16, 2 * 16},
    {"sphere", new X3DGeometry3D_Sphere(), 8, 2 * 8 * 3},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.Name);
    const auto aSet = OnlyShape<ModelData_IndexedTriangleSet>(Convert(Shape(aCase.Geometry), aCase.Segments));
    ASSERT_FALSE(aSet.IsNull());
    EXPECT_EQ(aSet->NbTriangles(), aCase.Triangles);
    EXPECT_TRUE(aSet->HasNormals());
    EXPECT_TRUE(aSet->HasTexCoords());
  }
  // Nothing to draw: the part stays without geometry.
  EXPECT_TRUE(FirstPart(Convert(Shape(aBareCone)))->Representations().empty());
}

// A child that is already on the path from the root is left out; the rest of the scene converts as
// usual. Nodes met again off the path are merely shared, which SharedNodesStayShared covers.
TEST(ModelAlgo_SceneGraphConverter, CycleStopsAtANodeOnThePath)
{
  auto anInner = Grouping<X3DGrouping_Transform>({Shape(nullptr, "s")}, "inner");
  auto anOuter = Grouping<X3DGrouping_Group>({anInner}, "outer");
  anInner->AddChildren(anOuter); // outer -> inner -> outer
  anOuter->AddChildren(anOuter); // outer -> outer
  const ModelData_Model aModel = Convert(anOuter);
  EXPECT_EQ(PlacedParts(aModel), "s");
  const auto aRoot = opencascade::handle<ModelData_Assembly>::DownCast(aModel.Roots().at(0));
  // Only "inner" is left below the root, as the reference of "outer" to itself is dropped. In the
  // same way "inner" keeps its shape and loses the link back up.
  ASSERT_EQ(aRoot->NbInstances(), 1u);
  const auto anInnerAssembly = opencascade::handle<ModelData_Assembly>::DownCast(aRoot->Instances()[0]->Reference());
  EXPECT_EQ(anInnerAssembly->NbInstances(), 1u);
  // The scene holds itself: break the cycle so it can be freed.
  anInner->Children().clear();
  anOuter->Children().clear();
}

// A walk that called itself for each level would need a hundred thousand nested calls here. The
// conversion and the statistics both have to get through the chain.
TEST(ModelAlgo_SceneGraphConverter, DeepNestingDoesNotOverflowTheStack)
{
  const int aDepth = 100000;
  std::vector<opencascade::handle<X3DGrouping_Group>> aLevels(aDepth);
  // Built from the deepest level up, so that level i + 1 exists when it is hung below level i. The
  // last level holds the only shape.
  for (int i = aDepth - 1; i >= 0; --i) {
    aLevels[i] = Grouping<X3DGrouping_Group>({});
    // Both branches are turned into the same handle type, because the conditional operator needs a
    // common one.
    aLevels[i]->AddChildren(i + 1 < aDepth ? opencascade::handle<X3DCore_X3DChildNode>(aLevels[i + 1])
                                           : opencascade::handle<X3DCore_X3DChildNode>(Shape(FaceSet(Square(), {0, 1, 2}), "deep")));
  }
  {
    // The model lives only in this block. Its chain of assemblies is as deep as the scene's, so
    // its release is exercised here as well, before the scene is taken apart.
    const ModelData_Model aModel = Convert(aLevels[0]);
    const ModelData_ModelStatistics aStatistics = ModelData_ModelStatistics::Compute(aModel);
    // Each level holds exactly one instance: 99999 of the next level and one of the shape.
    EXPECT_EQ(aStatistics.Instances, static_cast<std::size_t>(aDepth));
    EXPECT_EQ(aStatistics.Triangles, 1u);
  }
  // Free the scene from the bottom up: its nodes release their children recursively.
  for (int i = aDepth - 1; i >= 0; --i) {
    // aLevels still holds a handle to each group, so clearing one list here never frees a chain of
    // groups. When the vector goes, each group is released without children.
    aLevels[i]->Children().clear();
  }
}

// The observer hears of every geometry in the order of the walk, with what each left out,
// however many cores built them; a geometry shared by several shapes is built once.
TEST(ModelAlgo_SceneGraphConverter, ObserverHearsOfEachGeometryInWalkOrder)
{
  struct Heard final : ModelAlgo_GeometryObserver
  {
    std::vector<std::pair<const X3DRendering_X3DGeometryNode*, std::size_t>> Geometry;
    // The default is the largest value of the type, so Converted returns true throughout unless a
    // test sets a smaller number.
    std::size_t Stop = static_cast<std::size_t>(-1);
    bool Converted(const X3DRendering_X3DGeometryNode& theGeometry, std::size_t theNbDropped) override
    {
      Geometry.emplace_back(&theGeometry, theNbDropped);
      // The list has already grown by this call, so Stop = 1 answers false to the very first
      // report.
      return Geometry.size() < Stop;
    }
  };
  std::vector<opencascade::handle<X3DCore_X3DChildNode>> aShapes;
  std::vector<std::pair<const X3DRendering_X3DGeometryNode*, std::size_t>> anExpected;
  // Corner 8 is beyond the four points of the square: one dropped entry and no triangle. This set
  // is used by 3000 shapes but may be reported and counted only once.
  const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aShared = FaceSet(Square(), {0, 1, 8});
  for (int i = 0; i < 3000; ++i) {
    // In each run of seven, one set has two faces with a bad corner 9 each, so the dropped count
    // differs between neighbours. A report attached to the wrong geometry would show.
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aSet = i % 7 == 3 ? FaceSet(Square(), {0, 1, 9, -1, 9, 2, 3}) : FaceSet(Square(), {0, 1, 2});
    aShapes.push_back(Grouping<X3DGrouping_Transform>({Shape(aSet), Shape(aShared)}));
    anExpected.emplace_back(aSet.get(), i % 7 == 3 ? 2 : 0);
    // The shared set belongs right after the first shape's own geometry, where the walk first
    // meets it, and nowhere else.
    if (i == 0) {
      anExpected.emplace_back(aShared.get(), 1);
    }
  }
  const opencascade::handle<X3DBase_SceneGraph> aScene = Scene(Grouping<X3DGrouping_Group>(aShapes));
  for (const int aThreads : {1, 4}) {
    const tbb::global_control aControl(tbb::global_control::max_allowed_parallelism, aThreads);
    Heard anObserver;
    ModelData_Model aModel;
    ASSERT_TRUE(ModelAlgo_SceneGraphConverter::AddPoly(aScene, aModel, 32, ModelAlgo_TextTessellator::DefaultTolerance, &anObserver));
    EXPECT_EQ(anObserver.Geometry, anExpected);
    // One entry from the shared set plus two from each set with i % 7 == 3. Those run from 3 to
    // 2999 in steps of 7, which makes 429, so the total is 859.
    EXPECT_EQ(aModel.NbDroppedIndices(), 1u + 2u * 429u);
  }
  // Declining further reports stops the calls to the observer, not the conversion, which still has
  // to return true.
  Heard aFirstOnly;
  aFirstOnly.Stop = 1;
  ModelData_Model aModel;
  ASSERT_TRUE(ModelAlgo_SceneGraphConverter::AddPoly(aScene, aModel, 32, ModelAlgo_TextTessellator::DefaultTolerance, &aFirstOnly));
  EXPECT_EQ(aFirstOnly.Geometry.size(), 1u) << "told no more once it said so";
}

namespace {

//! The model's structure as text: each element, shape and appearance named by the order
//! it is first met in, so that what the model shares shows as a number met again.
std::string Structure(const ModelData_Model& theModel)
{
  std::vector<const Standard_Transient*> aMet;
  // Numbers an object by its position in aMet and tells the caller whether it was met for the
  // first time. Elements, shapes and appearances share one sequence, so a number stands for one
  // object throughout the text.
  const auto anId = [&aMet](const Standard_Transient* theObject, bool& theIsNew) {
    const auto anIt = std::find(aMet.begin(), aMet.end(), theObject);
    theIsNew = anIt == aMet.end();
    if (theIsNew) {
      aMet.push_back(theObject);
      return std::to_string(aMet.size() - 1);
    }
    return std::to_string(anIt - aMet.begin());
  };
  // A std::function, because the lambda has to call itself for the contents of an assembly.
  std::function<std::string(const opencascade::handle<ModelData_SceneGraphElement>&)> anElement =
    [&](const opencascade::handle<ModelData_SceneGraphElement>& theElement) {
      bool isNew = false;
      std::string aText = "#" + anId(theElement.get(), isNew);
      // An element met before is written as its number alone. That is what makes sharing visible,
      // as a copy would get a new number and be written out in full.
      if (!isNew) {
        return aText;
      }
      if (const auto anAssembly = opencascade::handle<ModelData_Assembly>::DownCast(theElement)) {
        aText += "(";
        for (const auto& anInstance : anAssembly->Instances()) {
          // Only the x part of the translation is written, which is enough for a scene that moves
          // along x. std::to_string prints six decimals, hence "x2.000000".
          aText += " x" + std::to_string(anInstance->Transformation().TranslationPart().x) + anElement(anInstance->Reference());
        }
        return aText + " )";
      }
      const auto aPart = opencascade::handle<ModelData_Part>::DownCast(theElement);
      aText += aPart->Name().ToStdString() + "[";
      for (const auto& aRepresentation : aPart->Representations()) {
        for (const auto& aShape : aRepresentation->Shapes()) {
          aText += " s" + anId(aShape.get(), isNew);
        }
      }
      return aText + (aPart->Appearance().IsNull() ? "" : " a" + anId(aPart->Appearance().get(), isNew)) + " ]";
    };
  std::string aText;
  for (const auto& aRoot : theModel.Roots()) {
    aText += anElement(aRoot);
  }
  return aText;
}

//! A scene with a node of each kind held once and each kind shared; only the root is
//! held when it returns.
opencascade::handle<X3DGrouping_X3DGroupingNode> SceneOfEveryKind()
{
  const auto aLookOf = [](const opencascade::handle<X3DShape_Material>& theMaterial) {
    opencascade::handle<X3DShape_Appearance> aLook = new X3DShape_Appearance();
    aLook->Material() = theMaterial;
    return aLook;
  };
  // "own" has geometry, appearance and material that no other shape uses, as the unshared
  // counterpart to the rest.
  auto anOwn = Shape(TriangleList(Square(), {0, 1, 2}), "own");
  anOwn->Appearance() = aLookOf(new X3DShape_Material());
  // "first" and "second" share both their geometry and their appearance node.
  const auto aSharedFaces = TriangleList(Square(), {0, 2, 3});
  const auto aSharedLook = aLookOf(new X3DShape_Material());
  auto aFirst = Shape(aSharedFaces, "first");
  aFirst->Appearance() = aSharedLook;
  auto aSecond = Shape(aSharedFaces, "second");
  aSecond->Appearance() = aSharedLook;
  // "third" and "fourth" share only the material, each through an appearance node of its own, so
  // the model can share an appearance only if it compares what the nodes hold.
  opencascade::handle<X3DShape_Material> aSharedMaterial = new X3DShape_Material();
  auto aThird = Shape(new X3DGeometry3D_Box(), "third");
  aThird->Appearance() = aLookOf(aSharedMaterial);
  auto aFourth = Shape(new X3DGeometry3D_Sphere(), "fourth");
  aFourth->Appearance() = aLookOf(aSharedMaterial);
  auto aGroup = Grouping<X3DGrouping_Group>({aFirst, aThird}, "group");
  auto aMoved = Grouping<X3DGrouping_Transform>({aGroup, aSecond}, "moved");
  aMoved->Translation() = ModelData_Point(2., 0., 0.);
  // The group is held by the root and by "moved", and "first" by the root and by the group, so a
  // grouping node and a shape are both shared.
  return Grouping<X3DGrouping_Group>({anOwn, aGroup, aMoved, aFourth, aFirst});
}

//! Every node below theNode, each once, with the arrays and nodes they hold.
void CollectHandles(const opencascade::handle<X3DCore_X3DNode>& theNode, std::vector<opencascade::handle<Standard_Transient>>& theHandles)
{
  if (theNode.IsNull()) {
    return;
  }
  // Each handle stored raises the node's reference count, including that of nodes the scene itself
  // holds just once.
  theHandles.push_back(theNode);
  if (const auto aGroup = opencascade::handle<X3DGrouping_X3DGroupingNode>::DownCast(theNode)) {
    for (const auto& aChild : aGroup->Children()) {
      CollectHandles(aChild, theHandles);
    }
  } else if (const auto aShape = opencascade::handle<X3DShape_Shape>::DownCast(theNode)) {
    CollectHandles(aShape->Geometry(), theHandles);
    if (const auto aLook = opencascade::handle<X3DShape_Appearance>::DownCast(aShape->Appearance())) {
      // The appearance and its material are stored directly, without a recursive call, because
      // nothing further below them is collected.
      theHandles.push_back(aLook);
      theHandles.push_back(aLook->Material());
    }
  } else if (const auto aFaces = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast(theNode)) {
    theHandles.push_back(aFaces->CoordIndex());
    theHandles.push_back(aFaces->Coord());
  }
}

} // namespace

// What the model shares follows what the scene shares: handles an application holds to
// the scene's nodes change neither the model nor what it shares.
TEST(ModelAlgo_SceneGraphConverter, HandlesHeldOutsideTheSceneChangeNothing)
{
  const auto aRoot = SceneOfEveryKind();
  const std::string aPlain = Structure(Convert(aRoot));
  // The sharing can be read off the numbers. "first" and "second" both show s6 a7. "third" and
  // "fourth" have different shapes, s9 and s14, but one appearance a10, as their materials are the
  // same node. The bare #4 inside #11 is the group met again, and the closing #5 is "first" below
  // the root.
  EXPECT_EQ(aPlain,
            "#0( x0.000000#1own[ s2 a3 ] x0.000000#4( x0.000000#5first[ s6 a7 ] x0.000000#8third[ s9 a10 ] )"
            " x2.000000#11( x0.000000#4 x0.000000#12second[ s6 a7 ] ) x0.000000#13fourth[ s14 a10 ] x0.000000#5 )");
  // Must stay alive until the second conversion is done. If sharing were decided by reference
  // counts, "own" would now look shared and the text could come out different.
  std::vector<opencascade::handle<Standard_Transient>> aHeld;
  CollectHandles(aRoot, aHeld);
  EXPECT_EQ(Structure(Convert(aRoot)), aPlain);
}
