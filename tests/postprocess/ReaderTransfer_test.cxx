// Post-processing as Transfer runs it on what the reader read: fixtures in, scene and
// model out.

#include "SceneBuilders.hxx"

#include <Base_PackedRuns.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelStatistics.hxx>
#include <frontend/VRML_ReaderImpl.hxx>

#include <gtest/gtest.h>

#include <string>

namespace tevra {
namespace test {
namespace {

// Runs small scene files through the reader and its Transfer, then checks both the scene left in
// the reader and the model that was filled. Load reads a fixture and transfers it once into
// myModel; Shapes and Child then look into the same reader's scene, which Transfer has converted
// and scaled in place. Because that scene lives on between calls, a test can call Transfer again
// with another model and see what is reused, rescaled or shared. Settings such as the unit
// coefficient must be in place before the Transfer they are meant to affect.
typedef opencascade::handle<X3DShape_Shape> ShapeHandle;

std::string Fixture(const char* theName)
{
  return std::string(TEVRA_FIXTURES_DIR) + "/postprocess/" + theName;
}

//! The shapes below theGroup in file order, once per place they are used.
void CollectShapes(const X3DGrouping_X3DGroupingNode& theGroup, std::vector<ShapeHandle>& theShapes)
{
  for (const opencascade::handle<X3DCore_X3DChildNode>& aChild : theGroup.Children()) {
    if (const ShapeHandle aShape = ShapeHandle::DownCast(aChild)) {
      theShapes.push_back(aShape);
    } else if (const opencascade::handle<X3DGrouping_X3DGroupingNode> aGroup = opencascade::handle<X3DGrouping_X3DGroupingNode>::DownCast(aChild)) {
      CollectShapes(*aGroup, theShapes);
    }
  }
}

// Each test gets a fresh fixture object, so scaling done to one reader's scene cannot leak into
// another test.
class ReaderTransfer : public ::testing::Test
{
protected:
  //! Reads the fixture and transfers it once into myModel.
  void Load(const char* theName)
  {
    ASSERT_TRUE(myReader.ReadFile(Base_UTF16String(Fixture(theName)))) << theName;
    ASSERT_TRUE(myReader.Transfer(myModel));
  }

  // Looks the root up on every call, so after another ReadFile it gives the new document's scene.
  // The result is null if the root is not a Transform.
  opencascade::handle<X3DGrouping_Transform> Root() const
  {
    return opencascade::handle<X3DGrouping_Transform>::DownCast(myReader.Document()->SceneGraph()->Root());
  }

  std::vector<ShapeHandle> Shapes() const
  {
    std::vector<ShapeHandle> aShapes;
    CollectShapes(*Root(), aShapes);
    return aShapes;
  }

  // Counts direct children of the root only. An index past the end throws through at(), while a
  // child of another type gives a null handle.
  template <typename T>
  opencascade::handle<T> Child(std::size_t theIndex) const
  {
    return opencascade::handle<T>::DownCast(Root()->Children().at(theIndex));
  }

  // Keeps the document and its converted scene between transfers, which the tests with a second
  // model depend on.
  internal::VRML_ReaderImpl myReader;
  ModelData_Model myModel;
};

TEST_F(ReaderTransfer, SharedFaceSetEndsAsOneTriangleSetInMillimetres)
{
  Load("shared_face_set.wrl");
  const std::vector<ShapeHandle> aShapes = Shapes();
  ASSERT_EQ(aShapes.size(), 2u);
  const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaces = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast(aShapes[0]->Geometry());
  ASSERT_FALSE(aFaces.IsNull());
  EXPECT_EQ(aShapes[1]->Geometry(), aFaces);
  // The quad 0 1 2 3 has become a fan from its first corner, without the -1 separators.
  EXPECT_EQ(Values(aFaces->CoordIndex()), Ints({0, 1, 2, 0, 2, 3}));
  EXPECT_EQ((*aFaces->Coord())[2], ModelData_Point(1000, 1000, 0)) << "metres become millimetres, once";
  EXPECT_EQ(Child<X3DGrouping_Transform>(1)->Translation(), ModelData_Point(2000, 0, 0));

  const ModelData_ModelStatistics aStats = ModelData_ModelStatistics::Compute(myModel);
  // Two triangles per face set, counted once per place: 2 x 2 = 4, although the geometry is one
  // shared node.
  EXPECT_EQ(aStats.Triangles, 4u);
  ASSERT_TRUE(aStats.HasBox);
  EXPECT_EQ(aStats.BoxMin, ModelData_Point(0, 0, 0));
  // The second use is moved by 2000 and the face is 1000 wide, so the box ends at 3000 in x.
  EXPECT_EQ(aStats.BoxMax, ModelData_Point(3000, 1000, 0)) << "the model is in millimetres";
  EXPECT_DOUBLE_EQ(myModel.OriginalUnitCoefficient(), 1000.);
}

// Two different geometries hold one coordinate array, so scaling must be tracked per array and not
// per geometry. Scaling it for both users would turn 1 into 1000000 instead of 1000.
TEST_F(ReaderTransfer, SharedCoordinatesScaledOnce)
{
  Load("shared_coordinates.wrl");
  const std::vector<ShapeHandle> aShapes = Shapes();
  ASSERT_EQ(aShapes.size(), 2u);
  const opencascade::handle<X3DBase_MFVec3d>& aPoints = aShapes[0]->Geometry()->Coord();
  ASSERT_FALSE(aPoints.IsNull());
  EXPECT_EQ(aShapes[1]->Geometry()->Coord(), aPoints);
  EXPECT_NE(aShapes[1]->Geometry(), aShapes[0]->Geometry());
  EXPECT_EQ((*aPoints)[2], ModelData_Point(1000, 1000, 0));
}

TEST_F(ReaderTransfer, SharedTransformAndBoxScaledOnce)
{
  Load("shared_transform.wrl");
  const opencascade::handle<X3DGrouping_Transform> aMoved = Child<X3DGrouping_Transform>(0);
  ASSERT_FALSE(aMoved.IsNull());
  EXPECT_EQ(aMoved->Translation(), ModelData_Point(1000, 0, 0));
  const std::vector<ShapeHandle> aShapes = Shapes();
  // A single transform used twice yields its shape twice, and the further shapes bring the same
  // box node again, so a box of 1 x 2 x 3 is met four times yet must be multiplied by 1000 once.
  ASSERT_EQ(aShapes.size(), 4u);
  EXPECT_EQ(aShapes[1], aShapes[0]) << "the transform is used twice";
  EXPECT_EQ(aShapes[2]->Geometry(), aShapes[0]->Geometry()) << "the box is used twice";
  for (const ShapeHandle& aShape : aShapes) {
    const opencascade::handle<X3DGeometry3D_Box> aBox = opencascade::handle<X3DGeometry3D_Box>::DownCast(aShape->Geometry());
    ASSERT_FALSE(aBox.IsNull());
    EXPECT_EQ(aBox->Size(), X3DBase_Vec3f(1000.f, 2000.f, 3000.f));
  }
}

TEST_F(ReaderTransfer, CoefficientIsAppliedInDoublePrecision)
{
  // Set before Load, because Load runs the Transfer that applies it.
  myReader.Parameters().Impl()->UnitCoef() = 0.001;
  Load("translation_1000.wrl");
  // Compared exactly on purpose: a tolerance would hide a coefficient that had passed through
  // single precision.
  EXPECT_EQ(Child<X3DGrouping_Transform>(0)->Translation().x, 1000 * 0.001); // not 1.0000000474974513
  EXPECT_DOUBLE_EQ(myModel.OriginalUnitCoefficient(), 0.001);
}

TEST_F(ReaderTransfer, MixedGeometryReachesTheSceneConverted)
{
  Load("mixed_geometry.wrl");
  const std::vector<ShapeHandle> aShapes = Shapes();
  ASSERT_EQ(aShapes.size(), 3u);

  const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaces = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast(aShapes[0]->Geometry());
  ASSERT_FALSE(aFaces.IsNull());
  EXPECT_EQ(Values(aFaces->CoordIndex()), Ints({0, 1, 2, 0, 2, 3, 0, 3, 4, 4, 1, 0}));
  EXPECT_TRUE(aFaces->Color().IsNull()) << "one colour index for two faces: nothing is read past it";

  const opencascade::handle<X3DRendering_LineSet> aLines = opencascade::handle<X3DRendering_LineSet>::DownCast(aShapes[1]->Geometry());
  ASSERT_FALSE(aLines.IsNull());
  // Dropping the bad index shortens its line but does not split or discard it; the counts 3 and 2
  // add up to the five points checked next.
  EXPECT_EQ(Values(aLines->VertexCount()), Ints({3, 2})) << "index 7 names no point";
  ASSERT_EQ(aLines->Coord()->Size(), 5u);
  EXPECT_EQ((*aLines->Coord())[4], ModelData_Point(0, 0, 1000));

  EXPECT_EQ((*aShapes[2]->Geometry()->Coord())[1], ModelData_Point(1000, 0, 2000));

  const ModelData_ModelStatistics aStats = ModelData_ModelStatistics::Compute(myModel);
  EXPECT_EQ(aStats.Triangles, 4u);
  // A line of n points has n - 1 segments: (3 - 1) + (2 - 1) = 3.
  EXPECT_EQ(aStats.Segments, 3u);
  EXPECT_EQ(aStats.Points, 2u);
  EXPECT_EQ(myModel.NbDroppedIndices(), 1u) << "the skipped line-set index is counted";
  ModelData_Model aSecond;
  ASSERT_TRUE(myReader.Transfer(aSecond));
  // The converted line set no longer contains the bad index, yet the next model must still report
  // it. Getting 1 and not 2 also shows that the count does not add up over transfers.
  EXPECT_EQ(aSecond.NbDroppedIndices(), 1u);
}

TEST_F(ReaderTransfer, SecondTransferConvertsAndScalesNothingAgain)
{
  Load("shared_face_set.wrl");
  const std::vector<ShapeHandle> aShapes = Shapes();
  ASSERT_FALSE(aShapes.empty());
  // Holding the handle keeps the node alive, so the later comparison proves that it is the same
  // node and not a new one at a reused address.
  const opencascade::handle<X3DRendering_X3DGeometryNode> aFirstGeometry = aShapes[0]->Geometry();

  ModelData_Model aSecond;
  ASSERT_TRUE(myReader.Transfer(aSecond));
  const ModelData_ModelStatistics aFirstStats = ModelData_ModelStatistics::Compute(myModel);
  const ModelData_ModelStatistics aSecondStats = ModelData_ModelStatistics::Compute(aSecond);
  EXPECT_EQ(aSecondStats.Triangles, aFirstStats.Triangles);
  // Applying the coefficient a second time would make this box 1000 times larger, so equal boxes
  // show that the scene remembers its scaling.
  EXPECT_EQ(aSecondStats.BoxMin, aFirstStats.BoxMin);
  EXPECT_EQ(aSecondStats.BoxMax, aFirstStats.BoxMax);
  EXPECT_EQ(aShapes[0]->Geometry(), aFirstGeometry);
  EXPECT_EQ(Values(opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast(aFirstGeometry)->CoordIndex()), Ints({0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(Child<X3DGrouping_Transform>(1)->Translation(), ModelData_Point(2000, 0, 0));

  // Another coefficient rescales what is there by the single-precision ratio; a new
  // read starts afresh.
  myReader.Parameters().Impl()->UnitCoef() = 10.;
  ModelData_Model aThird;
  ASSERT_TRUE(myReader.Transfer(aThird));
  // 2000 x 10 / 1000 = 20, but 0.01 in single precision is slightly too small and gives about
  // 19.9999996, hence the tolerance.
  EXPECT_NEAR(Child<X3DGrouping_Transform>(1)->Translation().x, 20., 1e-5);
  EXPECT_DOUBLE_EQ(aThird.OriginalUnitCoefficient(), 10.);

  ASSERT_TRUE(myReader.ReadFile(Base_UTF16String(Fixture("shared_face_set.wrl"))));
  ASSERT_TRUE(myReader.Transfer(aThird));
  // After a fresh read the translation is 2 x 10 in one step, with no ratio involved, so the
  // result can be compared exactly.
  EXPECT_EQ(Child<X3DGrouping_Transform>(1)->Translation(), ModelData_Point(20, 0, 0));
}

// Follows array identity through Block(): first everything is shared, then one set is written to,
// then the scene is rescaled. The order matters, because each stage compares against arrays and
// copies taken in the one before.
TEST_F(ReaderTransfer, ModelsShareWholeArraysWithTheSceneAndCopyOnWrite)
{
  Load("shared_whole_points.wrl");
  const std::vector<ShapeHandle> aShapes = Shapes();
  ASSERT_EQ(aShapes.size(), 2u);
  const opencascade::handle<X3DBase_MFVec3d> aScenePoints = aShapes[0]->Geometry()->Coord();
  const opencascade::handle<X3DBase_MFColor> aSceneColors = aShapes[0]->Geometry()->Colors();
  // A copy by value, since the handle above points at the very array whose contents must be shown
  // not to change.
  const ModelData_PolyShape::PointList aPointsBefore = aScenePoints->Values();
  // The arrays read lie one after the other in packed runs, unless the build packs nothing.
  void* aProbe = nullptr;
  {
    // The probe has to be allocated while the scope is alive. Whether it ends up packed tells what
    // this build does, so the check below holds for both kinds of build.
    const Base_PackedScope aScope;
    aProbe = tevra_malloc(16);
  }
  EXPECT_EQ(Base_PackedScope::IsPacked(aScenePoints->Values().data()), Base_PackedScope::IsPacked(aProbe));
  tevra_free(aProbe);
  // read through the const face sets: asking a writable one for a flat list lays it flat
  std::vector<opencascade::handle<X3DBase_MFTriangle>> aSceneTriangles;
  for (const ShapeHandle& aShape : aShapes) {
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaces = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast(aShape->Geometry());
    ASSERT_FALSE(aFaces.IsNull());
    const X3DGeometry3D_IndexedFaceSet& aConst = *aFaces;
    aSceneTriangles.push_back(aConst.CornerTriangles(X3DGeometry3D_IndexedFaceSet::Corners_Coord));
    ASSERT_FALSE(aSceneTriangles.back().IsNull());
    // Corners for colours and for points are one and the same block, which is why the model can
    // later report its colours as indexed by points.
    EXPECT_EQ(aConst.CornerTriangles(X3DGeometry3D_IndexedFaceSet::Corners_Color), aSceneTriangles.back()) << "colours by the points";
  }
  const X3DBase_MFTriangle::container_type aTrianglesBefore = aSceneTriangles[0]->Values();

  // Both face sets use every point and colour: the model holds the scene's arrays, and a
  // second Transfer gives the same model over them again.
  ModelData_Model aSecond;
  ASSERT_TRUE(myReader.Transfer(aSecond));
  std::vector<TriangleSetHandle> aFirstSets = TriangleSets(myModel);
  const std::vector<TriangleSetHandle> aSecondSets = TriangleSets(aSecond);
  ASSERT_EQ(aFirstSets.size(), 2u);
  ASSERT_EQ(aSecondSets.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    // Bound as const for reading; the writes further down go through the non-const accessors,
    // which part a set from the shared arrays.
    const ModelData_IndexedTriangleSet& aFirst = *aFirstSets[i];
    const ModelData_IndexedTriangleSet& anOther = *aSecondSets[i];
    EXPECT_EQ(aFirst.PointArray().Block(), aScenePoints);
    EXPECT_EQ(aFirst.ColorArray().Block(), aSceneColors);
    EXPECT_EQ(anOther.PointArray().Block(), aScenePoints);
    EXPECT_EQ(aFirst.TriangleArray().Block(), aSceneTriangles[i]) << "triangulated once, by post-processing";
    EXPECT_EQ(anOther.TriangleArray().Block(), aSceneTriangles[i]);
    EXPECT_EQ(aFirst.Points(), anOther.Points());
    EXPECT_EQ(aFirst.Triangles(), anOther.Triangles());
    EXPECT_EQ(aFirst.Colors(), anOther.Colors());
    EXPECT_EQ(aFirst.ColorIndices(), anOther.ColorIndices());
    EXPECT_TRUE(aFirst.IsIndexedByPoints(ModelData_IndexedTriangleSet::Attribute_Colors));
  }

  // Writing into one set's lists copies them first: the scene, the other set that used
  // the same points (USE) and the second model keep theirs.
  aFirstSets[0]->Points()[0].x = 99.;
  aFirstSets[0]->Colors()[0].r = 0.5f;
  // Moves the first corner of the first triangle to point 3, which also breaks the rule that
  // colour corners equal point corners.
  aFirstSets[0]->Triangles()[0][0] = 3;
  const ModelData_IndexedTriangleSet& aChanged = *aFirstSets[0];
  const ModelData_IndexedTriangleSet& aSharer = *aFirstSets[1];
  const ModelData_IndexedTriangleSet& anOther = *aSecondSets[0];
  EXPECT_EQ(aChanged.Points()[0].x, 99.);
  EXPECT_NE(aChanged.PointArray().Block(), aScenePoints);
  EXPECT_EQ(aScenePoints->Values(), aPointsBefore);
  EXPECT_EQ((*aSceneColors)[0].r, 1.f);
  EXPECT_EQ(aSharer.Points(), aPointsBefore);
  EXPECT_EQ(aSharer.PointArray().Block(), aScenePoints);
  EXPECT_EQ(anOther.Points(), aPointsBefore);
  EXPECT_EQ(anOther.Colors()[0].r, 1.f);
  EXPECT_NE(anOther.Triangles()[0][0], 3);
  EXPECT_NE(aChanged.TriangleArray().Block(), aSceneTriangles[0]);
  EXPECT_EQ(aSceneTriangles[0]->Values(), aTrianglesBefore);
  EXPECT_EQ(anOther.TriangleArray().Block(), aSceneTriangles[0]);
  // The colours can no longer borrow the point corners, so the set must now hold colour indices of
  // its own, equal to those before the write.
  EXPECT_FALSE(aChanged.IsIndexedByPoints(ModelData_IndexedTriangleSet::Attribute_Colors));
  EXPECT_EQ(aChanged.ColorIndices(), anOther.ColorIndices()) << "the colours keep the corners they had";

  // Another coefficient scales the scene's points in copies: the models made before keep
  // theirs.
  const double aRatio = 10. / myModel.OriginalUnitCoefficient();
  myReader.Parameters().Impl()->UnitCoef() = 10.;
  ModelData_Model aThird;
  ASSERT_TRUE(myReader.Transfer(aThird));
  EXPECT_EQ(aScenePoints->Values(), aPointsBefore);
  EXPECT_EQ(aSharer.Points(), aPointsBefore);
  // Fetched again from the shape, because rescaling gives the geometry a new array while
  // aScenePoints still holds the old one.
  const opencascade::handle<X3DBase_MFVec3d> aScaled = aShapes[1]->Geometry()->Coord();
  ASSERT_NE(aScaled, aScenePoints);
  EXPECT_EQ(aShapes[0]->Geometry()->Coord(), aScaled) << "still one array for both face sets";
  EXPECT_NEAR((*aScaled)[1].x, aPointsBefore[1].x * aRatio, 1e-9);
  const std::vector<TriangleSetHandle> aThirdSets = TriangleSets(aThird);
  ASSERT_EQ(aThirdSets.size(), 2u);
  // The cast selects const access, so that looking at the block does not go through the writable
  // set. The third model again shares the scene's array, now the rescaled one.
  EXPECT_EQ(static_cast<const ModelData_IndexedTriangleSet&>(*aThirdSets[1]).PointArray().Block(), aScaled);
}

} // namespace
} // namespace test
} // namespace tevra
