/*
 * Builds one small scene full of shared nodes and counts it twice: directly on the scene nodes,
 * and through ModelData_ModelStatistics on the model the converter makes from it. The direct count
 * uses neither the converter nor the model, so a mistake on that side shows up as a difference.
 * Some totals are also compared with literal numbers, which ties both counts to figures worked out
 * by hand.
 */
#include "SceneBuilder.hxx"

#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelStatistics.hxx>

#include <gtest/gtest.h>

#include <set>

using namespace tevra;
using namespace scene;

namespace {

//! Counts a scene the way a viewer sees it, straight from the nodes, by recursion (the
//! scene here is small): what is drawn once per placement, what exists once.
struct SceneCount
{
  //! A billboard that holds nothing but its text label: the model has no text.
  static bool IsLabelOnly(const opencascade::handle<X3DCore_X3DNode>& theNode)
  {
    // A null node or a node of another type fails the cast and gives false.
    const auto aLabel = opencascade::handle<X3DGrouping_Billboard>::DownCast(theNode);
    return !aLabel.IsNull() && aLabel->Children().empty();
  }

  // Nodes are told apart by address, so one reached along several paths is held once. The sets own
  // nothing: the scene must stay alive during the walk.
  std::set<const void*> Shapes, Geometries, Groups;
  std::size_t Links = 0, Triangles = 0, Segments = 0, Points = 0;

  void Walk(const opencascade::handle<X3DCore_X3DNode>& theNode)
  {
    if (auto aShape = opencascade::handle<X3DShape_Shape>::DownCast(theNode)) {
      Shapes.insert(aShape.get());
      const auto& aGeometry = aShape->Geometry();
      // The shape has been counted by now, although it draws nothing.
      if (aGeometry.IsNull()) {
        return;
      }
      Geometries.insert(aGeometry.get());
      if (auto aFaces = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast(aGeometry)) {
        Triangles += aFaces->CoordIndex()->Size() / 3; // triangle lists, as after post-processing
      } else if (aGeometry->IsKind(STANDARD_TYPE(X3DGeometry3D_Box))) {
        Triangles += 12;
      } else if (auto aLines = opencascade::handle<X3DRendering_LineSet>::DownCast(aGeometry)) {
        // A polyline of n points has n - 1 segments, so each count must be at least 1: {3, 1}
        // gives 2 + 0.
        for (const int32_t aCount : aLines->VertexCount()->Values()) {
          Segments += aCount - 1;
        }
      } else if (aGeometry->IsKind(STANDARD_TYPE(X3DRendering_PointSet))) {
        Points += aGeometry->Coord()->Size();
      }
      return;
    }
    auto aGroup = opencascade::handle<X3DGrouping_X3DGroupingNode>::DownCast(theNode);
    if (aGroup.IsNull() || IsLabelOnly(aGroup)) {
      return;
    }
    // A group met again is walked again, since its content is drawn again, but its links to
    // children are added only the first time.
    const bool aFirstTime = Groups.insert(aGroup.get()).second;
    std::size_t aFirst = 0, anEnd = aGroup->Children().size();
    if (auto aSwitch = opencascade::handle<X3DGrouping_Switch>::DownCast(aGroup)) {
      // A choice of -1 wraps to the largest size and makes anEnd 0, so nothing is walked.
      // Otherwise it must be the index of an existing child.
      aFirst = static_cast<std::size_t>(aSwitch->WhichChoice());
      anEnd = aFirst + 1;
    } else if (aGroup->IsKind(STANDARD_TYPE(X3DNavigation_LOD))) {
      // The first child stands for the whole LOD, so there must be one.
      anEnd = 1;
    }
    for (std::size_t i = aFirst; i < anEnd; ++i) {
      const auto& aChild = aGroup->Children()[i];
      const bool aPlaced = !aChild.IsNull() && !IsLabelOnly(aChild)
                        && (aChild->IsKind(STANDARD_TYPE(X3DShape_Shape)) || aChild->IsKind(STANDARD_TYPE(X3DGrouping_X3DGroupingNode)));
      Links += aFirstTime && aPlaced ? 1 : 0;
      Walk(aChild);
    }
  }
};

} // namespace

TEST(ModelAlgo_StatisticsAgreement, ModelStatisticsMatchTheScene)
{
  const auto aTriangles = TriangleList(Square(), {0, 1, 2, 0, 2, 3});
  opencascade::handle<X3DRendering_LineSet> aLines = new X3DRendering_LineSet();
  aLines->Coord() = Square();
  aLines->VertexCount() = Ints({3, 1});
  opencascade::handle<X3DRendering_PointSet> aPoints = new X3DRendering_PointSet();
  aPoints->Coord() = Square();

  auto aPanel = Shape(aTriangles, "panel");
  auto aBox = Shape(new X3DGeometry3D_Box(), "box");
  auto aSwitch = Grouping<X3DGrouping_Switch>({aBox, aPanel, Shape(aLines)});
  aSwitch->WhichChoice() = 2;
  auto aWing = Grouping<X3DGrouping_Transform>({aPanel, aBox, aSwitch}, "wing");
  aWing->Rotation() = X3DBase_SFRotation(0., 1., 0., 0.5);
  auto aLod = Grouping<X3DNavigation_LOD>({aWing, aBox});
  // Links by hand: 6 in the root (the null and the empty billboard do not count), 3 in the wing,
  // and 1 each in the switch, the LOD and the filled billboard, 12 in all.
  auto aRoot = Grouping<X3DGrouping_Transform>({aWing, aLod, Shape(aTriangles, "copy"), Shape(aPoints), nullptr,
                                                Grouping<X3DGrouping_Billboard>({aBox}), Grouping<X3DGrouping_Billboard>({}), aWing});

  SceneCount aScene;
  aScene.Walk(aRoot);
  ModelData_Model aModel;
  ASSERT_TRUE(ModelAlgo_SceneGraphConverter::AddPoly(Scene(aRoot), aModel));
  const ModelData_ModelStatistics s = ModelData_ModelStatistics::Compute(aModel);

  EXPECT_EQ(s.Parts, aScene.Shapes.size());
  // One less than the parts: "panel" and "copy" share one face set.
  EXPECT_EQ(s.Shapes, aScene.Geometries.size());
  EXPECT_EQ(s.Instances, aScene.Links);
  EXPECT_EQ(s.Triangles, aScene.Triangles);
  EXPECT_EQ(s.Segments, aScene.Segments);
  EXPECT_EQ(s.Points, aScene.Points);
  EXPECT_EQ(s.UniqueTriangles, 2u + 12u + 2u); // panel, box, copy
  EXPECT_EQ(s.DroppedIndices, 0u);
  // The figures themselves, so that both sides cannot agree on nothing.
  EXPECT_EQ(aScene.Shapes.size(), 5u);
  EXPECT_EQ(aScene.Triangles, 3u * (2u + 12u) + 2u + 12u); // the wing twice and in the LOD, the copy, the billboard's box
  EXPECT_EQ(aScene.Segments, 3u * 2u);
}
