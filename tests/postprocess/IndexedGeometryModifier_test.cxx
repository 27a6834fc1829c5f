// The modifier over hand-built scenes: what the shapes hold afterwards.

#include "SceneBuilders.hxx"

#include <postprocess/VRMLBase_IndexedGeometryModifier.hxx>

#include <ModelAlgo_PolylineIndex.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelData_ElementVisitor.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyLineSet.hxx>

#include <oneapi/tbb/task_arena.h>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace tevra {
namespace test {
namespace {

// Builds small scenes in memory, runs the modifier over their root transform and checks the
// geometry that the shapes hold afterwards. The modifier works in place: a shape stays the same
// object while its Geometry() is replaced or set to null, so tests keep handles to shapes and look
// at them after Apply. Face sets must come out as plain triangle lists and indexed line sets as
// line sets with their points written out. Convert and ConvertedFaceSet serve the tests of a
// single geometry; tests of sharing, threads and depth build their own graphs and call Apply
// themselves.
typedef internal::VRMLBase_IndexedGeometryModifier Modifier;

// The indices are not checked against theNbPoints, so a test can ask for faces that point past the
// end of the coordinates.
opencascade::handle<X3DGeometry3D_IndexedFaceSet> MakeFaceSet(std::size_t theNbPoints, std::initializer_list<int32_t> theCoordIndex)
{
  opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaceSet = new X3DGeometry3D_IndexedFaceSet();
  aFaceSet->Coord() = MakePoints(theNbPoints);
  aFaceSet->CoordIndex() = MakeIndex(theCoordIndex);
  return aFaceSet;
}

// A count of 0 gives a colour node whose array is present but empty, which is a different case
// from no node. All entries are equal, so tests can tell results apart only by handles and
// indices, not by colour values.
void AttachColors(X3DGeometry3D_IndexedFaceSet& theFaceSet, std::size_t theCount)
{
  theFaceSet.Color() = new X3DRendering_Color();
  theFaceSet.GetColors() = new X3DBase_MFColor(X3DBase_MFColor::container_type(theCount, ModelData_Color(1.f, 0.f, 0.f)));
}

void AttachNormals(X3DGeometry3D_IndexedFaceSet& theFaceSet, std::size_t theCount)
{
  theFaceSet.Normal() = new X3DRendering_Normal();
  theFaceSet.GetNormals() = new X3DBase_MFVec3f(X3DBase_MFVec3f::container_type(theCount, X3DBase_Vec3f(0.f, 0.f, 1.f)));
}

void AttachTexCoords(X3DGeometry3D_IndexedFaceSet& theFaceSet, std::size_t theCount)
{
  theFaceSet.TexCoord() = new X3DRendering_TextureCoordinate();
  theFaceSet.GetTexCoords() = new X3DBase_MFVec2f(X3DBase_MFVec2f::container_type(theCount, ModelData_Point2d(0.5, 0.5)));
}

//! Runs the modifier over a root holding one shape of theGeometry; returns the shape.
opencascade::handle<X3DShape_Shape> Convert(const opencascade::handle<X3DRendering_X3DGeometryNode>& theGeometry,
                                            Modifier* theModifier = nullptr)
{
  // A fresh root for each call keeps conversions independent. A caller passes its own modifier
  // when it needs to read state from it after the run, such as SkippedLineIndices(); otherwise a
  // local one is used and discarded.
  opencascade::handle<X3DGrouping_Transform> aRoot = new X3DGrouping_Transform();
  opencascade::handle<X3DShape_Shape> aShape = MakeShape(theGeometry);
  aRoot->AddChildren(aShape);
  Modifier aLocal;
  (theModifier ? *theModifier : aLocal).Apply(aRoot);
  return aShape;
}

// DownCast gives a null handle when the geometry was dropped or is of another type, so callers
// assert on the result before they use it.
opencascade::handle<X3DGeometry3D_IndexedFaceSet> ConvertedFaceSet(const opencascade::handle<X3DRendering_X3DGeometryNode>& theGeometry)
{
  return opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast(Convert(theGeometry)->Geometry());
}

TEST(IndexedGeometryModifier, FaceSetBecomesNewTriangleSetSharingItsArrays)
{
  // A quad and a triangle, so that per-face values have to be spread over different numbers of
  // corners: two triangles for the first face and one for the second.
  opencascade::handle<X3DGeometry3D_IndexedFaceSet> aSource = MakeFaceSet(5, {0, 1, 2, 3, -1, 4, 0, 2, -1});
  aSource->Ccw() = false;
  aSource->NormalPerVertex() = false;
  aSource->ColorPerVertex() = false;
  AttachNormals(*aSource, 2);
  AttachColors(*aSource, 2);
  AttachTexCoords(*aSource, 5);
  // Follows the same faces as coordIndex but with other values. Fanned it reads (4 3 2) (4 2 1) (0
  // 1 2); turning each triangle round swaps its last two corners, which gives 4 2 3, 4 1 2, 0 2 1.
  aSource->TexCoordIndex() = MakeIndex({4, 3, 2, 1, -1, 0, 1, 2, -1});
  // With ColorPerVertex off there is one entry per face, not per corner: the quad takes colour 1
  // and the triangle colour 0.
  aSource->ColorIndex() = MakeIndex({1, 0});

  const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aResult = ConvertedFaceSet(aSource);
  ASSERT_FALSE(aResult.IsNull());
  // Handles compare by identity: the result has to be a new node, because the source must keep its
  // polygons and its -1 marks.
  EXPECT_NE(aResult, aSource);
  EXPECT_EQ(Values(aSource->CoordIndex()), Ints({0, 1, 2, 3, -1, 4, 0, 2, -1})) << "the source stays as read";

  EXPECT_EQ(aResult->Coord(), aSource->Coord());
  // Fanned (0 1 2) (0 2 3) (4 0 2), then turned round: the source's faces are clockwise.
  EXPECT_EQ(Values(aResult->CoordIndex()), Ints({0, 2, 1, 0, 3, 2, 4, 2, 0}));
  // The flag turns true because the corners themselves were reversed. Changing only one of the two
  // would flip the faces.
  EXPECT_TRUE(aResult->Ccw());
  EXPECT_TRUE(aResult->IsTriangleList());
  EXPECT_TRUE(aResult->NormalPerVertex());
  EXPECT_TRUE(aResult->ColorPerVertex());

  EXPECT_EQ(aResult->Normal(), aSource->Normal());
  // The source has no normalIndex, so the face number selects the normal. It is repeated for every
  // corner: six times 0 for the quad's two triangles, three times 1 for the last face.
  EXPECT_EQ(Values(aResult->NormalIndex()), Ints({0, 0, 0, 0, 0, 0, 1, 1, 1}));
  EXPECT_EQ(aResult->Color(), aSource->Color());
  EXPECT_EQ(Values(aResult->ColorIndex()), Ints({1, 1, 1, 1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(aResult->TexCoord(), aSource->TexCoord());
  EXPECT_EQ(Values(aResult->TexCoordIndex()), Ints({4, 2, 3, 4, 1, 2, 0, 2, 1}));
}

TEST(IndexedGeometryModifier, PropertiesCarriedOverOnlyWhenUsable)
{
  {
    SCOPED_TRACE("texture coordinates without texCoordIndex follow coordIndex");
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aSource = MakeFaceSet(4, {3, 1, 2, 0, -1});
    AttachTexCoords(*aSource, 4);
    // An index array that is present but empty counts as absent. The quad 3 1 2 0 is fanned into
    // (3 1 2) (3 2 0), and the texture coordinates get those same indices.
    aSource->TexCoordIndex() = MakeIndex({});
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aResult = ConvertedFaceSet(aSource);
    ASSERT_FALSE(aResult.IsNull());
    EXPECT_EQ(aResult->TexCoord(), aSource->TexCoord());
    EXPECT_EQ(Values(aResult->TexCoordIndex()), Ints({3, 1, 2, 3, 2, 0}));
  }
  {
    SCOPED_TRACE("empty normal and colour arrays");
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aSource = MakeFaceSet(3, {0, 1, 2});
    AttachNormals(*aSource, 0);
    AttachColors(*aSource, 0);
    // These indices point into an empty array, so the index has to go together with the colours;
    // kept alone it would refer to nothing.
    aSource->ColorIndex() = MakeIndex({0, 0, 0});
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aResult = ConvertedFaceSet(aSource);
    ASSERT_FALSE(aResult.IsNull());
    EXPECT_TRUE(aResult->Normal().IsNull());
    EXPECT_TRUE(aResult->Color().IsNull());
    EXPECT_TRUE(aResult->ColorIndex().IsNull());
  }
  {
    SCOPED_TRACE("per-face colours ending before the last face");
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aSource = MakeFaceSet(4, {0, 1, 2, -1, 2, 3, 0, -1});
    aSource->ColorPerVertex() = false;
    AttachColors(*aSource, 2);
    // There are two faces but only one entry, so the second face has no colour. The colours are
    // then dropped for the whole set rather than kept for the first face alone, although the array
    // itself holds two.
    aSource->ColorIndex() = MakeIndex({1});
    // A single normal serves all six corners, hence the six zeros expected below, even though
    // coordIndex runs up to 3.
    AttachNormals(*aSource, 1);
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aResult = ConvertedFaceSet(aSource);
    ASSERT_FALSE(aResult.IsNull());
    EXPECT_TRUE(aResult->Color().IsNull());
    EXPECT_TRUE(aResult->ColorIndex().IsNull());
    EXPECT_EQ(Values(aResult->NormalIndex()), Ints({0, 0, 0, 0, 0, 0})) << "other properties are unaffected";
  }
}

TEST(IndexedGeometryModifier, GeometryWithoutCoordinatesOrIndicesIsDropped)
{
  struct Case
  {
    // HasPoints and HasIndex tell a field left null from one set to an empty array; both forms
    // must lead to the same outcome.
    const char* Name;
    bool HasPoints;
    std::size_t NbPoints;
    bool HasIndex;
    Ints Index;
  };
  const Case aCases[] = {
    {"no coordinates", false, 0, true, {0, 1, 2}},
    {"empty coordinates", true, 0, true, {0, 1, 2}},
    {"no coordIndex", true, 3, false, {}},
    {"empty coordIndex", true, 3, true, {}},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.Name);
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaceSet = new X3DGeometry3D_IndexedFaceSet();
    opencascade::handle<X3DRendering_IndexedLineSet> aLineSet = new X3DRendering_IndexedLineSet();
    // Coord() is reached through the common base class, so one loop fills both geometries. The
    // casts give the braced list a single element type. CoordIndex() is set separately on each
    // concrete type.
    for (X3DRendering_X3DGeometryNode* aGeometry : {static_cast<X3DRendering_X3DGeometryNode*>(aFaceSet.get()),
                                                    static_cast<X3DRendering_X3DGeometryNode*>(aLineSet.get())}) {
      if (aCase.HasPoints) {
        aGeometry->Coord() = MakePoints(aCase.NbPoints);
      }
    }
    if (aCase.HasIndex) {
      aFaceSet->CoordIndex() = new X3DBase_MFInt32(aCase.Index);
      aLineSet->CoordIndex() = new X3DBase_MFInt32(aCase.Index);
    }
    // Dropping means that the shape stays in the scene with a null geometry; the shape itself is
    // not removed.
    EXPECT_TRUE(Convert(aFaceSet)->Geometry().IsNull());
    EXPECT_TRUE(Convert(aLineSet)->Geometry().IsNull());
  }
}

TEST(IndexedGeometryModifier, FaceSetIndicesPassAsWritten)
{
  // Out-of-range and negative values are the model's to drop; they are not checked here.
  const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aResult = ConvertedFaceSet(MakeFaceSet(3, {0, 1, 9, -1, -5, 2, 1}));
  ASSERT_FALSE(aResult.IsNull());
  // Only -1 ends a face: -5 is kept as a corner. The faces are therefore (0 1 9) and (-5 2 1), the
  // second one closed by the end of the array.
  EXPECT_EQ(Values(aResult->CoordIndex()), Ints({0, 1, 9, -5, 2, 1}));
}

TEST(IndexedGeometryModifier, LineSetBecomesExplicitPolylines)
{
  opencascade::handle<X3DRendering_IndexedLineSet> aSource = new X3DRendering_IndexedLineSet();
  aSource->Coord() = new X3DBase_MFVec3d();
  aSource->Coord()->Append(ModelData_Point(0, 0, 0));
  aSource->Coord()->Append(ModelData_Point(1, 0, 0));
  aSource->Coord()->Append(ModelData_Point(1, 1, 0));
  aSource->CoordIndex() = MakeIndex({0, 1, 2, -1, 2, 0});
  // A colour node on the source must not reach the result, whose Color() is expected to be null
  // below.
  aSource->Color() = new X3DRendering_Color();

  const opencascade::handle<X3DRendering_LineSet> aResult = opencascade::handle<X3DRendering_LineSet>::DownCast(Convert(aSource)->Geometry());
  ASSERT_FALSE(aResult.IsNull());
  ASSERT_FALSE(aResult->Coord().IsNull());
  EXPECT_NE(aResult->Coord(), aSource->Coord());
  // Each index is replaced by a copy of its point, so points used by both polylines appear twice:
  // 0 1 2 and then 2 0 make five points. The -1 leaves no point behind and shows only in the
  // counts 3 and 2.
  const X3DBase_MFVec3d::container_type anExpected = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}, {0, 0, 0}};
  EXPECT_EQ(aResult->Coord()->Values(), anExpected);
  EXPECT_EQ(Values(aResult->VertexCount()), Ints({3, 2}));
  EXPECT_TRUE(aResult->Color().IsNull());
}

TEST(IndexedGeometryModifier, LineSetBreaksAndCountsAtIndicesOutsideThePoints)
{
  struct Case
  {
    const char* Name;
    Ints Index;
    std::size_t NbPoints;
    Ints Counts;
    // Counts the entries left out because they match no point; a -1 is a separator and is not
    // counted.
    std::size_t Skipped;
  };
  // A bad index ends the current polyline, and no segment joins its neighbours: 0 1 9 2 3 gives
  // 0-1 and 2-3, never 1-2. A -1 records an empty polyline only when nothing was kept since the
  // previous -1. So 0 1 5 -1 2 gives 2 and 1, while 5 6 -1 0 1 gives 0 and 2.
  const Case aCases[] = {
    {"empty polylines and single points stay", {0, -1, -1, 1, 2}, 3, {1, 0, 2}, 0},
    {"index past the end breaks the polyline", {0, 1, 9, 2, 3}, 4, {2, 2}, 1},
    {"index past the end leaves single points", {0, 3, 1, -1, 2}, 3, {1, 1, 1}, 1},
    {"a break before -1 adds no empty polyline", {0, 1, 5, -1, 2}, 3, {2, 1}, 1},
    {"negative index", {-2, 0, 1, -7}, 3, {2}, 2},
    {"polyline left empty", {5, 6, -1, 0, 1}, 3, {0, 2}, 2},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.Name);
    opencascade::handle<X3DRendering_IndexedLineSet> aSource = new X3DRendering_IndexedLineSet();
    aSource->Coord() = MakePoints(aCase.NbPoints);
    aSource->CoordIndex() = new X3DBase_MFInt32(aCase.Index);
    // A new modifier for each case, so that the skipped count belongs to this case alone.
    Modifier aModifier;
    const opencascade::handle<X3DRendering_LineSet> aResult =
      opencascade::handle<X3DRendering_LineSet>::DownCast(Convert(aSource, &aModifier)->Geometry());
    ASSERT_FALSE(aResult.IsNull());
    EXPECT_EQ(Values(aResult->VertexCount()), aCase.Counts);
    EXPECT_EQ(aModifier.SkippedLineIndices(), aCase.Skipped);
    // The counts are what divides the flat point array into polylines, so their sum has to equal
    // the number of points exactly.
    std::size_t aTotal = 0;
    for (const int32_t aCount : aCase.Counts) {
      aTotal += std::size_t(aCount);
    }
    EXPECT_EQ(aResult->Coord()->Size(), aTotal);
  }
}

// An IndexedLineSet reaches the model by two roads: post-processed into a LineSet, or
// as it is, by the scene converter (a scene that was not post-processed). Both give the
// same polylines and count the same indices.
TEST(IndexedGeometryModifier, LineSetGivesTheModelTheSceneConverterGives)
{
  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  const Ints aCases[] = {
    {0, 1, 9, 2, 3},         // 0-1 and 2-3: no segment 1-2
    {0, 1, 2, -1, 2, 0, -1}, // two polylines
    {0, -1, -1, 3, 2},       // a single point and an empty polyline make nothing
    {-5, 0, 1, -7, 3, 4, 0}, // bad indices at the ends and in between
    {0, 4, 1, 2},            // a point at NaN breaks the polyline as a bad index does
    {9, 9, -1, 4},           // nothing to draw
  };
  for (const Ints& anIndex : aCases) {
    std::string aName;
    for (const int32_t aValue : anIndex) {
      aName += std::to_string(aValue) + " ";
    }
    SCOPED_TRACE(aName);
    // Builds the whole scene anew on each call, because Apply changes it in place and the direct
    // run needs the indexed line set untouched.
    const auto aModelOf = [&](bool theIsModified) {
      opencascade::handle<X3DRendering_IndexedLineSet> aSource = new X3DRendering_IndexedLineSet();
      aSource->Coord() = MakePoints(5);
      // Index 4 is within range but its point is not finite, so cases that use 4 test the point's
      // value rather than the range check.
      aSource->Coord()->Values()[4].y = aNaN;
      aSource->CoordIndex() = new X3DBase_MFInt32(anIndex);
      opencascade::handle<X3DGrouping_Transform> aRoot = new X3DGrouping_Transform();
      aRoot->AddChildren(MakeShape(aSource));
      Modifier aModifier;
      if (theIsModified) {
        aModifier.Apply(aRoot);
      }
      ModelData_Model aModel;
      EXPECT_TRUE(ModelAlgo_SceneGraphConverter::AddPoly(new X3DBase_SceneGraph(aRoot), aModel));
      // Indices skipped by the modifier are gone from the line set it makes, so the converter
      // cannot count them. They are added here to make the two totals comparable.
      aModel.AddDroppedIndices(aModifier.SkippedLineIndices());
      return aModel;
    };
    const ModelData_Model aDirect = aModelOf(false);
    const ModelData_Model aModified = aModelOf(true);
    const auto aLinesOf = [](const ModelData_Model& theModel) {
      // Gathers the polylines of all parts into two flat arrays in visiting order. The comparison
      // therefore also covers the order of the polylines, not just their number.
      struct Lines : ModelData_ElementVisitor
      {
        std::vector<int32_t> Counts;
        std::vector<ModelData_Point> Points;
        void Visit(const opencascade::handle<ModelData_Part>& thePart) override
        {
          for (const auto& aRepresentation : thePart->Representations()) {
            for (const auto& aShape : aRepresentation->Shapes()) {
              // Shapes of other kinds give a null handle here and are passed over.
              if (const auto aSet = opencascade::handle<ModelData_PolyLineSet>::DownCast(aShape)) {
                Counts.insert(Counts.end(), aSet->VertexCounts().begin(), aSet->VertexCounts().end());
                Points.insert(Points.end(), aSet->Points().begin(), aSet->Points().end());
              }
            }
          }
        }
      } aLines;
      theModel.Accept(aLines);
      return aLines;
    };
    EXPECT_EQ(aLinesOf(aModified).Counts, aLinesOf(aDirect).Counts);
    EXPECT_EQ(aLinesOf(aModified).Points, aLinesOf(aDirect).Points);
    EXPECT_EQ(aModified.NbDroppedIndices(), aDirect.NbDroppedIndices());
  }
  // Calls the splitting function directly on the first case, with four points: the bad index 9 is
  // left out and two polylines of two points remain.
  EXPECT_EQ(ModelAlgo_PolylineIndex::Split(Ints{0, 1, 9, 2, 3}, MakePoints(4)->Values()).Counts, Ints({2, 2}));
}

TEST(IndexedGeometryModifier, SharedGeometryConvertedOnceAndSharedNodesVisitedOnce)
{
  opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaceSet = MakeFaceSet(4, {0, 1, 2, 3});
  opencascade::handle<X3DRendering_IndexedLineSet> aLineSet = new X3DRendering_IndexedLineSet();
  aLineSet->Coord() = MakePoints(2);
  aLineSet->CoordIndex() = MakeIndex({0, 1});
  // Has neither coordinates nor indices, so it is dropped. Two shapes hold it, and both must end
  // up with a null geometry.
  opencascade::handle<X3DGeometry3D_IndexedFaceSet> anEmpty = new X3DGeometry3D_IndexedFaceSet();
  opencascade::handle<X3DGeometry3D_Box> aBox = new X3DGeometry3D_Box();

  // Two shapes hold the same face set; one shape is itself used twice, under two groups.
  opencascade::handle<X3DShape_Shape> aFirst = MakeShape(aFaceSet);
  opencascade::handle<X3DShape_Shape> aSecond = MakeShape(aFaceSet);
  opencascade::handle<X3DShape_Shape> aLines = MakeShape(aLineSet);
  opencascade::handle<X3DShape_Shape> aMoreLines = MakeShape(aLineSet);
  opencascade::handle<X3DShape_Shape> aNothing = MakeShape(anEmpty);
  opencascade::handle<X3DShape_Shape> aNothingAgain = MakeShape(anEmpty);
  opencascade::handle<X3DShape_Shape> aBoxShape = MakeShape(aBox);
  opencascade::handle<X3DGrouping_Group> aGroup = new X3DGrouping_Group();
  opencascade::handle<X3DGrouping_Switch> aSwitch = new X3DGrouping_Switch();
  aGroup->AddChildren(aFirst);
  // A null child must be passed over without stopping the walk, since the line shape comes after
  // it.
  aGroup->AddChildren(nullptr);
  aGroup->AddChildren(aLines);
  aSwitch->AddChildren(aSecond);
  aSwitch->AddChildren(aFirst);
  aSwitch->AddChildren(aMoreLines);
  aSwitch->AddChildren(aNothing);
  aSwitch->AddChildren(aNothingAgain);
  aSwitch->AddChildren(aBoxShape);
  // Neither a shape nor a group, so the walk has nothing to convert here.
  aSwitch->AddChildren(new X3DNavigation_Viewpoint());
  opencascade::handle<X3DGrouping_Transform> aRoot = new X3DGrouping_Transform();
  aRoot->AddChildren(aGroup);
  aRoot->AddChildren(aSwitch);
  // The same group a second time: everything below it is reached by two paths, and aFirst by a
  // third through the switch.
  aRoot->AddChildren(aGroup);

  Modifier().Apply(aRoot);

  const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aResult = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast(aFirst->Geometry());
  ASSERT_FALSE(aResult.IsNull());
  EXPECT_NE(aResult, aFaceSet);
  // Converting the face set once per shape would give equal triangles in two separate nodes, and
  // this comparison of handles would fail.
  EXPECT_EQ(aSecond->Geometry(), aResult);
  // Were the result taken as a polygon again, its six indices would read as one face and fan into
  // four triangles, twelve indices instead of six.
  EXPECT_EQ(Values(aResult->CoordIndex()), Ints({0, 1, 2, 0, 2, 3})) << "a shape met twice is converted once";
  EXPECT_TRUE(aLines->Geometry()->IsKind(STANDARD_TYPE(X3DRendering_LineSet)));
  EXPECT_EQ(aMoreLines->Geometry(), aLines->Geometry());
  EXPECT_TRUE(aNothing->Geometry().IsNull());
  EXPECT_TRUE(aNothingAgain->Geometry().IsNull());
  // Geometry of a kind the modifier does not convert keeps its very node.
  EXPECT_EQ(aBoxShape->Geometry(), aBox);
}

// Groups of many children are shared out among threads: a face set that shapes in
// different pieces hold is converted once, and a shape met from several pieces once.
TEST(IndexedGeometryModifier, WideGroupsOnSeveralThreadsConvertSharedGeometryOnce)
{
  // The same expectations hold with one thread and with four, so the outcome must not depend on
  // how the children are divided.
  for (const int aThreads : {1, 4}) {
    SCOPED_TRACE(aThreads);
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aSharedFaces = MakeFaceSet(4, {0, 1, 2, 3});
    opencascade::handle<X3DShape_Shape> aSharedShape = MakeShape(MakeFaceSet(3, {0, 1, 2}));
    // Taken before Apply, which replaces the geometry in the shape. Holding the source also keeps
    // it alive, so a new node cannot reuse its address and make the later comparison misleading.
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aSharedShapeSource =
      opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast(aSharedShape->Geometry());
    opencascade::handle<X3DGrouping_Group> aWide = new X3DGrouping_Group();
    std::vector<opencascade::handle<X3DShape_Shape>> aHolders;
    std::vector<opencascade::handle<X3DShape_Shape>> aOwners;
    // Each round adds a new shape on the common face set, a new shape with a face set of its own,
    // and the same shared shape again. That makes 1500 children, with the shared kinds spread
    // along the whole list.
    for (int i = 0; i < 500; ++i) {
      aHolders.push_back(MakeShape(aSharedFaces));
      aOwners.push_back(MakeShape(MakeFaceSet(4, {3, 2, 1, 0})));
      aWide->AddChildren(aHolders.back());
      aWide->AddChildren(aOwners.back());
      aWide->AddChildren(aSharedShape);
    }
    opencascade::handle<X3DGrouping_Transform> aRoot = new X3DGrouping_Transform();
    aRoot->AddChildren(aWide);

    // The arena limits the parallel work started inside it to the given number of threads. execute
    // returns only when the call has finished, so the checks below read a settled scene.
    tbb::task_arena(aThreads).execute([&] { Modifier().Apply(aRoot); });

    const opencascade::handle<X3DRendering_X3DGeometryNode> aResult = aHolders.front()->Geometry();
    ASSERT_FALSE(aResult.IsNull());
    EXPECT_NE(aResult, aSharedFaces);
    for (const opencascade::handle<X3DShape_Shape>& aHolder : aHolders) {
      // Asserts rather than expects, so the first mismatch ends the test instead of reporting up
      // to 500 of them.
      ASSERT_EQ(aHolder->Geometry(), aResult);
    }
    for (const opencascade::handle<X3DShape_Shape>& anOwner : aOwners) {
      const auto aFaces = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast(anOwner->Geometry());
      ASSERT_FALSE(aFaces.IsNull());
      // The face 3 2 1 0 is fanned from its first corner: (3 2 1) (3 1 0).
      ASSERT_EQ(Values(aFaces->CoordIndex()), Ints({3, 2, 1, 3, 1, 0}));
    }
    const auto aConverted = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast(aSharedShape->Geometry());
    ASSERT_FALSE(aConverted.IsNull());
    EXPECT_NE(aConverted, aSharedShapeSource);
    EXPECT_EQ(Values(aConverted->CoordIndex()), Ints({0, 1, 2})) << "a shape met many times is converted once";
  }
}

// Whether a geometry is shared follows the scene: a handle an application holds to a
// geometry of one shape changes neither what the shapes get nor what they share.
TEST(IndexedGeometryModifier, HandlesHeldOutsideTheSceneChangeNothing)
{
  for (const bool isHeld : {false, true}) {
    std::vector<opencascade::handle<X3DRendering_X3DGeometryNode>> aHeld;
    // Passes the geometry through unchanged and, in the second run, keeps one more handle to it
    // that the scene knows nothing about.
    const auto aGeometry = [&](opencascade::handle<X3DRendering_X3DGeometryNode> theGeometry) {
      if (isHeld) {
        aHeld.push_back(theGeometry);
      }
      return theGeometry;
    };
    opencascade::handle<X3DRendering_IndexedLineSet> aLines = new X3DRendering_IndexedLineSet();
    aLines->Coord() = MakePoints(2);
    aLines->CoordIndex() = MakeIndex({0, 1});
    const opencascade::handle<X3DShape_Shape> anOwn = MakeShape(aGeometry(MakeFaceSet(4, {0, 1, 2, 3})));
    const opencascade::handle<X3DShape_Shape> anOwnLines = MakeShape(aGeometry(aLines));
    // Releases the local handle, so that in the first run only the shape holds the line set.
    // Otherwise both runs would have an outside handle and the comparison would lose its point.
    aLines.Nullify();
    const opencascade::handle<X3DRendering_X3DGeometryNode> aShared = aGeometry(MakeFaceSet(3, {0, 1, 2}));
    const opencascade::handle<X3DShape_Shape> aFirst = MakeShape(aShared);
    const opencascade::handle<X3DShape_Shape> aSecond = MakeShape(aShared);
    opencascade::handle<X3DGrouping_Transform> aRoot = new X3DGrouping_Transform();
    for (const auto& aShape : {anOwn, anOwnLines, aFirst, aSecond}) {
      aRoot->AddChildren(aShape);
    }
    std::vector<Modifier::Replaced> aReplaced;
    Modifier aModifier;
    // The modifier is given a pointer to the list, so the list must outlive Apply, and the call
    // has to come before it.
    aModifier.KeepReplacements(&aReplaced);
    aModifier.Apply(aRoot);

    const auto anOwnResult = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast(anOwn->Geometry());
    ASSERT_FALSE(anOwnResult.IsNull()) << isHeld;
    EXPECT_EQ(Values(anOwnResult->CoordIndex()), Ints({0, 1, 2, 0, 2, 3})) << isHeld;
    EXPECT_TRUE(anOwnLines->Geometry()->IsKind(STANDARD_TYPE(X3DRendering_LineSet))) << isHeld;
    EXPECT_NE(aFirst->Geometry(), aShared) << isHeld;
    EXPECT_EQ(aFirst->Geometry(), aSecond->Geometry()) << isHeld;
    // One entry per replaced geometry, not per shape: four shapes change, but the face set held by
    // two of them is recorded once.
    EXPECT_EQ(aReplaced.size(), 3u) << isHeld;
  }
}

TEST(IndexedGeometryModifier, DeepSceneConvertedWithoutRecursion)
{
  opencascade::handle<X3DShape_Shape> aLeaf = MakeShape(MakeFaceSet(4, {0, 1, 2, 3}));
  // A walk that called itself for each level could exhaust the call stack on nesting this deep.
  // The leaf's handle is kept outside, so the result can be read without descending again.
  const DeepScene aScene(100000, aLeaf);
  Modifier().Apply(aScene.Root());
  const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aResult = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast(aLeaf->Geometry());
  ASSERT_FALSE(aResult.IsNull());
  EXPECT_EQ(Values(aResult->CoordIndex()), Ints({0, 1, 2, 0, 2, 3}));
}

TEST(IndexedGeometryModifier, NullRootDoesNothing)
{
  // There is no result to compare: the test passes when Apply returns without using the null
  // handle.
  Modifier().Apply(opencascade::handle<X3DGrouping_Transform>());
}

} // namespace
} // namespace test
} // namespace tevra
