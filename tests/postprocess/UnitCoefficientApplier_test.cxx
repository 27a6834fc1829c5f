// The unit coefficient applier over hand-built scenes.

#include "SceneBuilders.hxx"

#include <postprocess/VRMLBase_UnitCoefficientApplier.hxx>

#include <oneapi/tbb/task_arena.h>

#include <gtest/gtest.h>

#include <vector>

namespace tevra {
namespace test {
namespace {

// Each test builds a small scene by hand, keeps handles to the nodes it cares about, runs the
// applier once from the root and reads the results back through those handles. The scaling happens
// in place, so a scene serves for a single Apply and every expected value is the starting value
// times the factor. Together the tests hold the applier to three rules: lengths change while
// ratios, normals and texture coordinates stay, what is reached along several paths changes once,
// and neither the kind of group nor its depth hides a child.
typedef internal::VRMLBase_UnitCoefficientApplier Applier;

TEST(UnitCoefficientApplier, CoefficientIsSinglePrecision)
{
  opencascade::handle<X3DGrouping_Transform> aRoot = new X3DGrouping_Transform();
  opencascade::handle<X3DGrouping_Transform> aChild = new X3DGrouping_Transform();
  aChild->Translation() = ModelData_Point(1000, 0, -2000);
  aChild->Center() = ModelData_Point(0, 1000, 0);
  aRoot->AddChildren(aChild);
  // The float nearest to 0.001 is about 0.0010000000474974513, and the product is formed in
  // double: 1000 gives 1.0000000474974513. A factor kept in double would give exactly 1, so the
  // exact comparisons below tell the two apart.
  Applier(static_cast<float>(0.001)).Apply(aRoot);
  EXPECT_EQ(aChild->Translation().x, 1.0000000474974513);
  EXPECT_EQ(aChild->Translation().z, -2.0000000949949026);
  EXPECT_EQ(aChild->Center().y, 1.0000000474974513);
}

TEST(UnitCoefficientApplier, ScalesLengthsOnly)
{
  opencascade::handle<X3DGrouping_Transform> aRoot = new X3DGrouping_Transform();
  aRoot->Translation() = ModelData_Point(1, 2, 3);
  aRoot->Center() = ModelData_Point(-1, 0, 0.5);
  aRoot->Scale() = ModelData_Point(2, 3, 4);
  aRoot->Rotation() = X3DBase_SFRotation(0, 1, 0, 0.5);

  opencascade::handle<X3DGeometry3D_Box> aBox = new X3DGeometry3D_Box();
  aBox->Size() = X3DBase_Vec3f(1.f, 2.f, 3.f);
  opencascade::handle<X3DGeometry3D_Cone> aCone = new X3DGeometry3D_Cone();
  opencascade::handle<X3DGeometry3D_Cylinder> aCylinder = new X3DGeometry3D_Cylinder();
  aCylinder->Radius() = 0.25f;
  opencascade::handle<X3DGeometry3D_Sphere> aSphere = new X3DGeometry3D_Sphere();
  opencascade::handle<X3DRendering_PointSet> aPoints = new X3DRendering_PointSet();
  aPoints->Coord() = MakePoints(2);
  opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaceSet = new X3DGeometry3D_IndexedFaceSet();
  aFaceSet->Coord() = MakePoints(3);
  aFaceSet->Normal() = new X3DRendering_Normal();
  // A unit vector, 0.36 + 0.64 = 1. Multiplied by 10 it would no longer be one, so it has to come
  // back unchanged.
  aFaceSet->GetNormals() = new X3DBase_MFVec3f(X3DBase_MFVec3f::container_type(1, X3DBase_Vec3f(0.f, 0.6f, 0.8f)));
  aFaceSet->TexCoord() = new X3DRendering_TextureCoordinate();
  aFaceSet->GetTexCoords() = new X3DBase_MFVec2f(X3DBase_MFVec2f::container_type(1, ModelData_Point2d(0.5, 0.25)));
  opencascade::handle<X3DGeometry3D_Extrusion> anExtrusion = new X3DGeometry3D_Extrusion();
  anExtrusion->Scale() = new X3DBase_MFVec2f({{2., 0.5}});
  opencascade::handle<X3DGeometry3D_ElevationGrid> aGrid = new X3DGeometry3D_ElevationGrid();
  // Writes into the height array the new grid already holds. The negative height shows that the
  // sign survives: -2 becomes -20.
  aGrid->Height()->Values() = {1.f, -2.f};
  aGrid->ZSpacing() = 0.5f;
  // The handles are converted to the base type one by one because a braced list in a range-for
  // needs elements of a single type.
  for (const opencascade::handle<X3DRendering_X3DGeometryNode>& aGeometry :
       {opencascade::handle<X3DRendering_X3DGeometryNode>(aBox), opencascade::handle<X3DRendering_X3DGeometryNode>(aCone),
        opencascade::handle<X3DRendering_X3DGeometryNode>(aCylinder), opencascade::handle<X3DRendering_X3DGeometryNode>(aSphere),
        opencascade::handle<X3DRendering_X3DGeometryNode>(aPoints), opencascade::handle<X3DRendering_X3DGeometryNode>(aFaceSet),
        opencascade::handle<X3DRendering_X3DGeometryNode>(anExtrusion), opencascade::handle<X3DRendering_X3DGeometryNode>(aGrid)}) {
    aRoot->AddChildren(MakeShape(aGeometry));
  }
  // A shape without geometry, and below it a null handed over as a child. Nothing is expected of
  // them afterwards: the check is that Apply gets past them and still scales the rest.
  aRoot->AddChildren(MakeShape(nullptr));
  aRoot->AddChildren(nullptr);

  Applier(10.f).Apply(aRoot);

  EXPECT_EQ(aRoot->Translation(), ModelData_Point(10, 20, 30));
  EXPECT_EQ(aRoot->Center(), ModelData_Point(-10, 0, 5));
  EXPECT_EQ(aRoot->Scale(), ModelData_Point(2, 3, 4));
  EXPECT_EQ(aBox->Size(), X3DBase_Vec3f(10.f, 20.f, 30.f));
  // Cone height and radius were never set, so the defaults are scaled as well: height 2 becomes 20
  // and bottom radius 1 becomes 10. The cylinder mixes both, a default height of 2 and a radius
  // set to 0.25.
  EXPECT_EQ(aCone->Height(), 20.f);
  EXPECT_EQ(aCone->BottomRadius(), 10.f);
  EXPECT_EQ(aCylinder->Height(), 20.f);
  EXPECT_EQ(aCylinder->Radius(), 2.5f);
  EXPECT_EQ(aSphere->Radius(), 10.f);
  // MakePoints gives point i as (i, i + 0.5, -i), so point 1 is (1, 1.5, -1) before the run.
  EXPECT_EQ((*aPoints->Coord())[1], ModelData_Point(10, 15, -10));
  EXPECT_EQ((*aFaceSet->Coord())[2], ModelData_Point(20, 25, -20));
  EXPECT_EQ((*aFaceSet->Normals())[0], X3DBase_Vec3f(0.f, 0.6f, 0.8f));
  EXPECT_EQ((*aFaceSet->TexCoords())[0], ModelData_Point2d(0.5, 0.25));
  // Extrusion: cross-section and spine, not the scale; grid: spacings and heights.
  EXPECT_EQ((*anExtrusion->CrossSection())[1], ModelData_Point2d(10, -10));
  // The spine is the default one, from (0, 0, 0) to (0, 1, 0), so its second point shows the
  // factor directly.
  EXPECT_EQ((*anExtrusion->Spine())[1], ModelData_Point(0, 10, 0));
  EXPECT_EQ((*anExtrusion->Scale())[0], ModelData_Point2d(2, 0.5));
  EXPECT_EQ(aGrid->XSpacing(), 10.f);
  EXPECT_EQ(aGrid->ZSpacing(), 5.f);
  EXPECT_EQ(aGrid->Height()->Values(), X3DBase_MFFloat::container_type({10.f, -20.f}));
}

TEST(UnitCoefficientApplier, SharedNodesAndArraysScaledOnce)
{
  opencascade::handle<X3DGrouping_Transform> aShared = new X3DGrouping_Transform();
  aShared->Translation() = ModelData_Point(1, 0, 0);
  opencascade::handle<X3DGeometry3D_Box> aSharedBox = new X3DGeometry3D_Box();
  // Same content as aSharedBox but a separate object. It must be scaled too, so "already done" has
  // to go by identity and not by equal values.
  opencascade::handle<X3DGeometry3D_Box> anEqualBox = new X3DGeometry3D_Box();
  opencascade::handle<X3DBase_MFVec3d> aSharedPoints = MakePoints(3);
  opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFirstFaces = new X3DGeometry3D_IndexedFaceSet();
  opencascade::handle<X3DGeometry3D_IndexedFaceSet> aSecondFaces = new X3DGeometry3D_IndexedFaceSet();
  aFirstFaces->Coord() = aSharedPoints;
  aSecondFaces->Coord() = aSharedPoints;
  opencascade::handle<X3DShape_Shape> aFacesShape = MakeShape(aFirstFaces);

  opencascade::handle<X3DGrouping_Group> aGroup = new X3DGrouping_Group();
  aGroup->AddChildren(MakeShape(aSharedBox));
  aGroup->AddChildren(MakeShape(aSharedBox));
  aGroup->AddChildren(MakeShape(anEqualBox));
  aGroup->AddChildren(aFacesShape);
  aGroup->AddChildren(aFacesShape);
  // The second face set is a different node holding the same point array, so remembering visited
  // nodes alone is not enough: the array has to be remembered as well.
  aGroup->AddChildren(MakeShape(aSecondFaces));
  aGroup->AddChildren(aShared);
  opencascade::handle<X3DGrouping_Transform> aRoot = new X3DGrouping_Transform();
  aRoot->AddChildren(aShared);
  aRoot->AddChildren(aGroup);
  // With the group added twice, aShared is reached three times, once directly and twice through
  // the group. Scaled on each visit, its 1 would end as 1000 * 1000 * 1000 instead of 1000.
  aRoot->AddChildren(aGroup);

  Applier(1000.f).Apply(aRoot);

  EXPECT_EQ(aShared->Translation(), ModelData_Point(1000, 0, 0));
  EXPECT_EQ(aSharedBox->Size(), X3DBase_Vec3f(2000.f, 2000.f, 2000.f));
  EXPECT_EQ(anEqualBox->Size(), X3DBase_Vec3f(2000.f, 2000.f, 2000.f));
  EXPECT_EQ((*aSharedPoints)[1], ModelData_Point(1000, 1500, -1000));
}

// Groups of many children are shared out among threads: what several of those children
// hold, from pieces that different threads take, is still scaled once.
TEST(UnitCoefficientApplier, WideGroupsOnSeveralThreadsScaleSharedNodesOnce)
{
  for (const int aThreads : {1, 4}) {
    SCOPED_TRACE(aThreads);
    // The scene is built anew for each thread count, since Apply changes it: a second run on the
    // same nodes would start from 10 and end at 100.
    opencascade::handle<X3DGrouping_Transform> aShared = new X3DGrouping_Transform();
    aShared->Translation() = ModelData_Point(1, 0, 0);
    opencascade::handle<X3DBase_MFVec3d> aSharedPoints = MakePoints(3);
    opencascade::handle<X3DGeometry3D_Sphere> aSharedSphere = new X3DGeometry3D_Sphere();
    opencascade::handle<X3DGrouping_Group> aWide = new X3DGrouping_Group();
    std::vector<opencascade::handle<X3DGrouping_Transform>> aOwn;
    for (int i = 0; i < 500; ++i) {
      opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaces = new X3DGeometry3D_IndexedFaceSet();
      aFaces->Coord() = aSharedPoints;
      aOwn.push_back(new X3DGrouping_Transform());
      aOwn.back()->Translation() = ModelData_Point(0, 1, 0);
      aOwn.back()->AddChildren(MakeShape(aFaces));
      aOwn.back()->AddChildren(MakeShape(aSharedSphere));
      aWide->AddChildren(aOwn.back());
      // The shared transform alternates with the 500 individual ones, giving 1000 children, so
      // whichever way the list is cut, pieces of more than one child meet it.
      aWide->AddChildren(aShared);
    }
    opencascade::handle<X3DGrouping_Transform> aRoot = new X3DGrouping_Transform();
    aRoot->AddChildren(aWide);
    aRoot->AddChildren(aWide);

    // Parallel work started inside execute stays in this arena, whose size limits the threads: 1
    // gives the serial run, 4 lets threads compete for the shared nodes.
    tbb::task_arena(aThreads).execute([&] { Applier(10.f).Apply(aRoot); });

    EXPECT_EQ(aShared->Translation(), ModelData_Point(10, 0, 0));
    EXPECT_EQ(aSharedSphere->Radius(), 10.f);
    EXPECT_EQ((*aSharedPoints)[1], ModelData_Point(10, 15, -10));
    for (const opencascade::handle<X3DGrouping_Transform>& aTransform : aOwn) {
      // ASSERT leaves the test at the first wrong transform rather than reporting up to 500 of
      // them.
      ASSERT_EQ(aTransform->Translation(), ModelData_Point(0, 10, 0));
    }
  }
}

TEST(UnitCoefficientApplier, ReachesEveryChildOfSwitchLodAndBillboard)
{
  opencascade::handle<X3DGrouping_Transform> aRoot = new X3DGrouping_Transform();
  std::vector<opencascade::handle<X3DGeometry3D_Sphere>> aSpheres;
  // A Switch or an LOD shows at most one child at a time, but the units must be right whichever is
  // chosen later, so both spheres of each group are expected to be scaled.
  const opencascade::handle<X3DGrouping_X3DGroupingNode> aGroups[] = {new X3DGrouping_Switch(), new X3DNavigation_LOD(),
                                                                      new X3DGrouping_Billboard()};
  for (const opencascade::handle<X3DGrouping_X3DGroupingNode>& aGroup : aGroups) {
    for (int i = 0; i < 2; ++i) {
      aSpheres.push_back(new X3DGeometry3D_Sphere());
      aGroup->AddChildren(MakeShape(aSpheres.back()));
    }
    aRoot->AddChildren(aGroup);
  }
  Applier(3.f).Apply(aRoot);
  for (const opencascade::handle<X3DGeometry3D_Sphere>& aSphere : aSpheres) {
    EXPECT_EQ(aSphere->Radius(), 3.f);
  }
}

TEST(UnitCoefficientApplier, DeepSceneScaledWithoutRecursion)
{
  opencascade::handle<X3DGeometry3D_Sphere> aSphere = new X3DGeometry3D_Sphere();
  // A walk that called itself once per level would need 100000 nested calls here and could exhaust
  // the stack.
  const DeepScene aScene(100000, MakeShape(aSphere));
  for (const opencascade::handle<X3DGrouping_X3DGroupingNode>& aGroup : aScene.Chain()) {
    if (aGroup->IsKind(STANDARD_TYPE(X3DGrouping_Transform))) {
      // The holder is const, but its handles still give write access to the nodes. The root is not
      // part of the chain and keeps its own translation.
      opencascade::handle<X3DGrouping_Transform>::DownCast(aGroup)->Translation() = ModelData_Point(1, 0, 0);
    }
  }
  Applier(2.f).Apply(aScene.Root());
  EXPECT_EQ(aSphere->Radius(), 2.f);
  // DeepScene puts a Transform at odd indices, and the last index, 99999, is odd. With an odd
  // depth the last node would be a Group and this cast would give null.
  const opencascade::handle<X3DGrouping_Transform> aDeepest = opencascade::handle<X3DGrouping_Transform>::DownCast(aScene.Chain().back());
  ASSERT_FALSE(aDeepest.IsNull());
  EXPECT_EQ(aDeepest->Translation().x, 2.0);
}

} // namespace
} // namespace test
} // namespace tevra
