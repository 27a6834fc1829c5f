#include <ModelData_Assembly.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelStatistics.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyPointSet.hxx>

#include <oneapi/tbb/task_arena.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace tevra;

namespace {

const double THE_PI = 3.14159265358979323846;

// Each call makes a new part, but the shape is held by handle: two calls with one shape give two
// parts that share it.
opencascade::handle<ModelData_Part> PartWith(const opencascade::handle<ModelData_PolyShape>& theShape)
{
  opencascade::handle<ModelData_Part> aPart = new ModelData_Part();
  aPart->PolyRepresentation()->AddShape(theShape);
  return aPart;
}

// Each call makes a separate appearance, so equal arguments still give two materials to count.
// Textures are counted by path instead.
opencascade::handle<ModelData_Appearance> Look(bool theMaterial, const char* theTexture)
{
  opencascade::handle<ModelData_Appearance> anAppearance = new ModelData_Appearance();
  if (theMaterial) {
    anAppearance->SetMaterial(ModelData_Material());
  }
  anAppearance->SetTexturePath(theTexture);
  return anAppearance;
}

} // namespace

TEST(ModelData_ModelStatistics, CountsPlacedAndUniqueGeometry)
{
  // Two triangles spanning x in [0, 1], y in [0, 2].
  opencascade::handle<ModelData_IndexedTriangleSet> aTriangles = new ModelData_IndexedTriangleSet();
  aTriangles->Points() = {{0., 0., 0.}, {1., 0., 0.}, {1., 2., 0.}, {0., 2., 0.}};
  aTriangles->Triangles() = {{0, 1, 2}, {0, 2, 3}};
  opencascade::handle<ModelData_PolyLineSet> aLines = new ModelData_PolyLineSet();
  aLines->Points() = {{0., 0., 0.}, {0., 0., 1.}, {0., 0., 2.}, {5., 5., 5.}, {5., 5., 6.}};
  // The five points form two polylines: the first three points, then the last two. That gives 2 +
  // 1 = 3 segments and no segment between point 2 and point 3.
  aLines->VertexCounts() = {3, 2};
  opencascade::handle<ModelData_PolyPointSet> aPoints = new ModelData_PolyPointSet();
  aPoints->Points() = {{0., 0., -1.}};

  opencascade::handle<ModelData_Part> aPanel = PartWith(aTriangles);
  aPanel->SetAppearance(Look(true, "wood.png"));
  opencascade::handle<ModelData_Part> aTwin = PartWith(aTriangles); // shares the shape
  aTwin->SetAppearance(Look(true, "wood.png"));                     // same texture file
  opencascade::handle<ModelData_Part> aWires = PartWith(aLines);
  aWires->PolyRepresentation()->AddShape(aPoints);
  aWires->SetAppearance(Look(false, ""));

  // The panel three times: at the origin, turned a quarter about z and moved to x = 10,
  // and inside a sub-assembly placed twice (once through a scale of 2).
  opencascade::handle<ModelData_Assembly> aSub = new ModelData_Assembly();
  // The lift of 3 along z lies inside the sub-assembly, so the scale of 2 applied to the
  // sub-assembly doubles it as well and puts that panel at z = 6.
  aSub->AddInstance(aPanel, ModelData_Transformation(ModelData_Point(0., 0., 3.)));
  opencascade::handle<ModelData_Assembly> aRoot = new ModelData_Assembly();
  aRoot->AddInstance(aPanel);
  // The rightmost factor acts first. The quarter turn takes (x, y) to (-y, x), so the panel spans
  // x from -2 to 0 before the move brings it to 8 .. 10.
  aRoot->AddInstance(aPanel, ModelData_Transformation(ModelData_Point(10., 0., 0.))
                               * ModelData_Transformation::FromRotation(ModelData_Point(0., 0., 1.), THE_PI / 2.));
  aRoot->AddInstance(aSub);
  aRoot->AddInstance(aSub, ModelData_Transformation::FromScale(ModelData_Point(2., 2., 2.)));
  aRoot->AddInstance(aTwin);
  aRoot->AddInstance(aWires);

  ModelData_Model aModel;
  aModel.AddRoot(aRoot);
  aModel.AddDroppedIndices(7);
  const ModelData_ModelStatistics s = ModelData_ModelStatistics::Compute(aModel);
  EXPECT_EQ(s.Parts, 3u);
  EXPECT_EQ(s.Instances, 7u); // six in the root, one in the sub-assembly
  EXPECT_EQ(s.Shapes, 3u);
  EXPECT_EQ(s.Triangles, 2u * 5u); // the panel four times, its twin once
  // Counted per part and not per shape: the panel and its twin add 2 each, although they hold the
  // same triangle set.
  EXPECT_EQ(s.UniqueTriangles, 4u);
  EXPECT_EQ(s.Segments, 3u);
  EXPECT_EQ(s.Points, 1u);
  // The panel and the twin have an appearance with a material each; the one on the wires has none.
  EXPECT_EQ(s.Materials, 2u);
  // Both appearances name the same file, and the empty path on the wires is not counted.
  EXPECT_EQ(s.Textures, 1u);
  EXPECT_EQ(s.DroppedIndices, 7u);
  ASSERT_TRUE(s.HasBox);
  // The turned panel reaches x = 8 .. 10; the scaled one y = 4 and z = 6.
  EXPECT_NEAR(s.BoxMin.x, 0., 1e-12);
  EXPECT_NEAR(s.BoxMax.x, 10., 1e-12);
  EXPECT_NEAR(s.BoxMin.y, 0., 1e-12);
  // The second polyline lies at y = 5, beyond the scaled panel at y = 4. The lowest z below comes
  // from the single point at z = -1.
  EXPECT_NEAR(s.BoxMax.y, 5., 1e-12);
  EXPECT_NEAR(s.BoxMin.z, -1., 1e-12);
  EXPECT_NEAR(s.BoxMax.z, 6., 1e-12);
}

TEST(ModelData_ModelStatistics, TrianglesCarryingEachAttributeCountAsPlaced)
{
  // Two triangles with normals and texture coordinates placed twice, one with colours once.
  opencascade::handle<ModelData_IndexedTriangleSet> aLit = new ModelData_IndexedTriangleSet();
  aLit->Points() = {{0., 0., 0.}, {1., 0., 0.}, {1., 1., 0.}, {0., 1., 0.}};
  aLit->Triangles() = {{0, 1, 2}, {0, 2, 3}};
  // One normal serves all corners: each corner index refers to entry 0. What is counted is the
  // triangles that carry normals, not the normals.
  aLit->Normals() = {{0., 0., 1.}};
  aLit->NormalIndices() = {{0, 0, 0}, {0, 0, 0}};
  aLit->TexCoords() = {{0., 0.}, {1., 0.}, {1., 1.}, {0., 1.}};
  aLit->TexCoordIndices() = aLit->Triangles();
  opencascade::handle<ModelData_IndexedTriangleSet> aPainted = new ModelData_IndexedTriangleSet();
  aPainted->Points() = {{0., 0., 1.}, {1., 0., 1.}, {1., 1., 1.}};
  aPainted->Triangles() = {{0, 1, 2}};
  aPainted->Colors() = {ModelData_Color(1.f, 0.f, 0.f)};
  aPainted->ColorIndices() = {{0, 0, 0}};
  opencascade::handle<ModelData_Part> aPart = PartWith(aLit);
  opencascade::handle<ModelData_Assembly> aRoot = new ModelData_Assembly();
  aRoot->AddInstance(aPart);
  aRoot->AddInstance(aPart, ModelData_Transformation(ModelData_Point(5., 0., 0.)));
  aRoot->AddInstance(PartWith(aPainted));
  ModelData_Model aModel;
  aModel.AddRoot(aRoot);
  const ModelData_ModelStatistics s = ModelData_ModelStatistics::Compute(aModel);
  // The lit set adds 2 triangles for each of its two placements and the painted one adds 1, so 4 +
  // 1 = 5. Normals and texture coordinates are found on the first 4, colours on the last.
  EXPECT_EQ(s.Triangles, 5u);
  EXPECT_EQ(s.NormalTriangles, 4u);
  EXPECT_EQ(s.TexturedTriangles, 4u);
  EXPECT_EQ(s.ColorTriangles, 1u);
}

TEST(ModelData_ModelStatistics, EmptyModelHasNoBox)
{
  ModelData_Model aModel;
  // The part has no shape. It still counts as a part, but with no points there is nothing to
  // bound.
  aModel.AddRoot(new ModelData_Part());
  const ModelData_ModelStatistics s = ModelData_ModelStatistics::Compute(aModel);
  EXPECT_EQ(s.Parts, 1u);
  EXPECT_EQ(s.Triangles, 0u);
  EXPECT_FALSE(s.HasBox);
}

TEST(ModelData_ModelStatistics, SharingAtEveryLevelIsCountedWithoutVisitingEachPlacement)
{
  // Each level places the one below twice, the second time moved by 1 along x: 40 levels
  // place the panel 2^40 times, far too often to visit, yet the counts stay exact.
  opencascade::handle<ModelData_IndexedTriangleSet> aTriangles = new ModelData_IndexedTriangleSet();
  aTriangles->Points() = {{0., 0., 0.}, {1., 0., 0.}, {1., 2., 0.}};
  aTriangles->Triangles() = {{0, 1, 2}};
  // Typed as the common base, because it holds the part at first and then each new assembly in
  // turn.
  opencascade::handle<ModelData_SceneGraphElement> aLevel = PartWith(aTriangles);
  const int aDepth = 40;
  for (int k = 0; k < aDepth; ++k) {
    opencascade::handle<ModelData_Assembly> anAssembly = new ModelData_Assembly();
    anAssembly->AddInstance(aLevel, ModelData_Transformation());
    anAssembly->AddInstance(aLevel, ModelData_Transformation(ModelData_Point(1., 0., 0.)));
    aLevel = anAssembly;
  }
  ModelData_Model aModel;
  aModel.AddRoot(aLevel);

  const ModelData_ModelStatistics aStatistics = ModelData_ModelStatistics::Compute(aModel);
  // The shift is done in std::size_t, since 2^40 = 1099511627776 does not fit in 32 bits.
  EXPECT_EQ(aStatistics.Triangles, std::size_t(1) << aDepth);
  EXPECT_EQ(aStatistics.UniqueTriangles, 1u);
  EXPECT_EQ(aStatistics.Parts, 1u);
  // Links are counted once per assembly, not per placement: 40 assemblies with 2 instances each
  // give 80.
  EXPECT_EQ(aStatistics.Instances, 2u * aDepth);
  ASSERT_TRUE(aStatistics.HasBox);
  EXPECT_DOUBLE_EQ(aStatistics.BoxMin.x, 0.);
  // The triangle ends at x = 1 and each of the 40 levels can move it by 1 more, so the farthest
  // copy ends at x = 41.
  EXPECT_DOUBLE_EQ(aStatistics.BoxMax.x, 1. + aDepth);
  EXPECT_DOUBLE_EQ(aStatistics.BoxMax.y, 2.);
}

namespace {

//! Every field of the statistics, the box in full precision.
std::string Fields(const ModelData_ModelStatistics& s)
{
  // A double printed with 17 significant digits takes at most 24 characters, so six of them with
  // spaces and the flag stay well under 256. That many digits also tell any two different finite
  // values apart, so equal strings mean equal boxes.
  char aBox[256];
  std::snprintf(aBox, sizeof(aBox), "%d %.17g %.17g %.17g %.17g %.17g %.17g", int(s.HasBox), s.BoxMin.x, s.BoxMin.y, s.BoxMin.z, s.BoxMax.x,
                s.BoxMax.y, s.BoxMax.z);
  return std::to_string(s.Parts) + " " + std::to_string(s.Instances) + " " + std::to_string(s.Shapes) + " " + std::to_string(s.Triangles)
       + " " + std::to_string(s.UniqueTriangles) + " " + std::to_string(s.Segments) + " " + std::to_string(s.Points) + " "
       + std::to_string(s.Materials) + " " + std::to_string(s.Textures) + " " + aBox;
}

// Runs Compute inside an arena, which limits how many threads its parallel work can use. execute
// returns only when the lambda is done, so writing to the local string by reference is fine.
std::string FieldsOn(int theThreads, const ModelData_Model& theModel)
{
  std::string aResult;
  tbb::task_arena(theThreads).execute([&] { aResult = Fields(ModelData_ModelStatistics::Compute(theModel)); });
  return aResult;
}

// A new part with its own shape on each call, so these parts are shared only where a test reuses
// the handle.
opencascade::handle<ModelData_Part> TrianglePart(double theX)
{
  opencascade::handle<ModelData_IndexedTriangleSet> aTriangles = new ModelData_IndexedTriangleSet();
  aTriangles->Points() = {{theX, 0., 0.}, {theX + 1., 0., 0.}, {theX, 1., 0.}};
  aTriangles->Triangles() = {{0, 1, 2}};
  return PartWith(aTriangles);
}

} // namespace

// Large assemblies are counted in pieces on several threads. Elements, shapes and
// appearances shared between the pieces (and a chain of shared assemblies, each placing
// the one below) count once; whatever thread meets them first, the counts are those of
// one thread. An element that holds itself is counted as on one thread too.
TEST(ModelData_ModelStatistics, EveryThreadCountGivesTheSameStatistics)
{
  opencascade::handle<ModelData_Appearance> aSharedLook = Look(true, "shared.png");
  opencascade::handle<ModelData_Part> aSharedPart = TrianglePart(-5.);
  opencascade::handle<ModelData_Part> aSharedShapeHolder = TrianglePart(0.);
  // Level 0 is the shared part itself; the loop adds 2000 assemblies, so there are 2001 entries
  // and the last one is the top of the chain.
  std::vector<opencascade::handle<ModelData_SceneGraphElement>> aLevels{aSharedPart};
  for (int k = 0; k < 2000; ++k) {
    opencascade::handle<ModelData_Assembly> aLevel = new ModelData_Assembly();
    aLevel->AddInstance(aLevels.back(), ModelData_Transformation(ModelData_Point(0., 1., 0.)));
    aLevel->AddInstance(TrianglePart(k), ModelData_Transformation());
    aLevels.push_back(aLevel);
  }
  const opencascade::handle<ModelData_SceneGraphElement> aChain = aLevels.back();
  opencascade::handle<ModelData_Assembly> aWide = new ModelData_Assembly();
  for (int i = 0; i < 700; ++i) {
    // 37 and 2001 have no common factor, so the 700 indices are all different. They jump about the
    // chain (2000, 1963, 1926, ...), which makes distant branches meet the same elements.
    aWide->AddInstance(aLevels[aLevels.size() - 1 - (i * 37) % aLevels.size()]);
    opencascade::handle<ModelData_Part> aPart = TrianglePart(i);
    // Odd parts share one appearance. Even parts get one each, with "own.png" when i is also a
    // multiple of 5 and no texture otherwise.
    aPart->SetAppearance(i % 2 ? aSharedLook : Look(true, i % 5 ? "" : "own.png"));
    // The part now has two shapes, its own and one common to all 700 parts.
    aPart->PolyRepresentation()->AddShape(aSharedShapeHolder->PolyRepresentation()->Shapes().front());
    aWide->AddInstance(aPart, ModelData_Transformation(ModelData_Point(0., 0., i)));
    if (i % 7 == 0) {
      aWide->AddInstance(aChain, ModelData_Transformation(ModelData_Point(i, 0., 0.)));
      aWide->AddInstance(aSharedPart);
    }
  }
  ModelData_Model aModel;
  aModel.AddRoot(aWide);
  aModel.AddRoot(aChain);

  const std::string aOne = FieldsOn(1, aModel);
  const ModelData_ModelStatistics s = ModelData_ModelStatistics::Compute(aModel);
  EXPECT_EQ(s.Parts, 700u + 2000u + 1u); // (the shape holder is no element of the model)
  // The 350 even parts bring a material each and the 350 odd ones share a single one: 351.
  EXPECT_EQ(s.Materials, 700u / 2u + 1u);
  // "shared.png" and "own.png"; the second is named by many appearances but counts by path.
  EXPECT_EQ(s.Textures, 2u);
  // Which thread meets a shared element first can change from run to run, so a single match would
  // prove little.
  for (int aRun = 0; aRun < 20; ++aRun) {
    ASSERT_EQ(FieldsOn(4, aModel), aOne) << "run " << aRun;
  }

  opencascade::handle<ModelData_Assembly> aLoop = new ModelData_Assembly();
  for (int i = 0; i < 100; ++i) {
    // The assembly holds itself in the middle of its instances, with ordinary work on both sides.
    // The explicit handle type gives both branches of the conditional a common type.
    aLoop->AddInstance(i == 50 ? opencascade::handle<ModelData_SceneGraphElement>(aLoop) : aChain);
  }
  ModelData_Model aLooped;
  aLooped.AddRoot(aLoop);
  EXPECT_EQ(FieldsOn(4, aLooped), FieldsOn(1, aLooped));
  // This has to stay after the last Compute. The assembly holds a handle to itself, so its
  // reference count would otherwise never reach zero.
  aLoop->RemoveInstances(); // (frees the loop)
}

TEST(ModelData_ModelStatistics, PointsThatAreNotNumbersStayOutOfTheBox)
{
  opencascade::handle<ModelData_IndexedTriangleSet> aTriangles = new ModelData_IndexedTriangleSet();
  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  // One bad coordinate rules out the whole point. If only the NaN were dropped, the third point
  // would stretch the box to x = 4 and z = 6, and the first would pull its minimum y and z to 0.
  aTriangles->Points() = {{aNaN, 0., 0.}, {1., 2., 3.}, {4., aNaN, 6.}};
  aTriangles->Triangles() = {{0, 1, 2}};
  ModelData_Model aModel;
  aModel.AddRoot(PartWith(aTriangles));
  const ModelData_ModelStatistics s = ModelData_ModelStatistics::Compute(aModel);
  ASSERT_TRUE(s.HasBox);
  EXPECT_EQ(s.BoxMin, ModelData_Point(1., 2., 3.));
  EXPECT_EQ(s.BoxMax, ModelData_Point(1., 2., 3.));
}

// The box holds what is drawn: a point no triangle, segment or point set uses is left
// out, as a written model leaves it out of its text. On one thread, on several, and for
// a model placed too often to visit every placement.
TEST(ModelData_ModelStatistics, PointsNothingDrawsStayOutOfTheBox)
{
  opencascade::handle<ModelData_IndexedTriangleSet> aTriangles = new ModelData_IndexedTriangleSet();
  aTriangles->Points() = {{0., 0., 0.}, {1., 0., 0.}, {0., 1., 0.}, {90., 90., 90.}, {-90., 0., 0.}};
  aTriangles->Triangles() = {{0, 1, 2}, {4, 1, 7}}; // the second names no point 7: it draws nothing
  opencascade::handle<ModelData_PolyLineSet> aLines = new ModelData_PolyLineSet();
  aLines->Points() = {{0., 0., 2.}, {0., 0., 3.}, {-50., 0., 0.}, {0., -50., 0.}};
  aLines->VertexCounts() = {-1, 2, 1}; // a single point and the points past the counts draw nothing
  opencascade::handle<ModelData_PolyPointSet> aPoints = new ModelData_PolyPointSet();
  aPoints->Points() = {{2., 0., 0.}};
  opencascade::handle<ModelData_Part> aPart = PartWith(aTriangles);
  aPart->PolyRepresentation()->AddShape(aLines);
  aPart->PolyRepresentation()->AddShape(aPoints);

  opencascade::handle<ModelData_SceneGraphElement> aLevel = aPart;
  for (int k = 0; k < 40; ++k) {
    opencascade::handle<ModelData_Assembly> anAssembly = new ModelData_Assembly();
    for (int i = 0; i < 2; ++i) {
      anAssembly->AddInstance(aLevel, ModelData_Transformation());
    }
    aLevel = anAssembly;
  }
  for (const opencascade::handle<ModelData_SceneGraphElement>& aRoot : {opencascade::handle<ModelData_SceneGraphElement>(aPart), aLevel}) {
    ModelData_Model aModel;
    aModel.AddRoot(aRoot);
    for (const int aThreads : {1, 4}) {
      ModelData_ModelStatistics s;
      tbb::task_arena(aThreads).execute([&] { s = ModelData_ModelStatistics::Compute(aModel); });
      ASSERT_TRUE(s.HasBox);
      EXPECT_EQ(s.BoxMin, ModelData_Point(0., 0., 0.)) << aThreads << " threads";
      EXPECT_EQ(s.BoxMax, ModelData_Point(2., 1., 3.)) << aThreads << " threads";
    }
  }
}

TEST(ModelData_ModelStatistics, AMarkOfEveryPointACornerIsForgottenOnceTheListsAreWritten)
{
  // Marked, the box is that of the points; any write through a non-const accessor
  // forgets the mark, and a point the triangles do not use stays out of the box again.
  struct Write
  {
    std::function<void(ModelData_IndexedTriangleSet&)> Do;
    ModelData_Point Min, Max; //!< of the points the triangles draw after it
  };
  const ModelData_Point aFar(90., 90., 90.);
  const std::vector<Write> aWrites = {
    {[&](ModelData_IndexedTriangleSet& theSet) { theSet.Points().push_back(aFar); }, {-5., 0., 0.}, {1., 1., 0.}},
    {[&](ModelData_IndexedTriangleSet& theSet) { theSet.PointArray().Edit().push_back(aFar); }, {-5., 0., 0.}, {1., 1., 0.}},
    {[](ModelData_IndexedTriangleSet& theSet) { theSet.Triangles().back() = {0, 1, 2}; }, {0., 0., 0.}, {1., 1., 0.}},
    {[](ModelData_IndexedTriangleSet& theSet) { theSet.TrianglesWithAttributes().back() = {0, 1, 2}; }, {0., 0., 0.}, {1., 1., 0.}},
    {[](ModelData_IndexedTriangleSet& theSet) { theSet.TriangleArray().Edit().back() = {0, 1, 2}; }, {0., 0., 0.}, {1., 1., 0.}},
  };
  for (std::size_t i = 0; i < aWrites.size(); ++i) {
    opencascade::handle<ModelData_IndexedTriangleSet> aSet = new ModelData_IndexedTriangleSet();
    aSet->Points() = {{0., 0., 0.}, {1., 0., 0.}, {0., 1., 0.}, {-5., 0., 0.}};
    aSet->Triangles() = {{0, 1, 2}, {3, 1, 2}};
    aSet->SetEveryPointACorner();
    ModelData_Model aModel;
    aModel.AddRoot(PartWith(aSet));
    EXPECT_TRUE(aSet->IsEveryPointACorner());
    EXPECT_EQ(ModelData_ModelStatistics::Compute(aModel).BoxMin, ModelData_Point(-5., 0., 0.));
    aWrites[i].Do(*aSet);
    EXPECT_FALSE(aSet->IsEveryPointACorner()) << i;
    const ModelData_ModelStatistics s = ModelData_ModelStatistics::Compute(aModel);
    EXPECT_EQ(s.BoxMin, aWrites[i].Min) << i;
    EXPECT_EQ(s.BoxMax, aWrites[i].Max) << i;
  }
}
