/*
 * Builds index lists, point arrays and small or very deep node graphs, and reads results back in a
 * form tests can compare. Arrays from MakeIndex and MakePoints go into a geometry node, MakeShape
 * wraps that node, and DeepScene can hang the shape below a long chain of groups. On the way back,
 * TriangleSets walks a finished model with a visitor, and Values turns an index array into a plain
 * container that compares by content.
 */
#ifndef Tests_Postprocess_SceneBuilders_HeaderFile
#define Tests_Postprocess_SceneBuilders_HeaderFile

// Small helpers that build scene graphs by hand for the post-processing tests.

#include <scene/VRMLBase_Scene.hxx>

#include <ModelData_ElementVisitor.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <initializer_list>
#include <vector>

namespace tevra {
namespace test {

typedef X3DBase_MFInt32::container_type Ints;

inline opencascade::handle<X3DBase_MFInt32> MakeIndex(std::initializer_list<int32_t> theValues)
{
  return new X3DBase_MFInt32(Ints(theValues));
}

// Point i is (i, i + 0.5, -i), so no two points are equal and a coordinate tells which index it
// came from: point 2 is (2, 2.5, -2). A count of 0 gives an empty array, not a null handle.
inline opencascade::handle<X3DBase_MFVec3d> MakePoints(std::size_t theCount)
{
  opencascade::handle<X3DBase_MFVec3d> aPoints = new X3DBase_MFVec3d();
  for (std::size_t i = 0; i < theCount; ++i) {
    aPoints->Append(ModelData_Point(double(i), double(i) + 0.5, -double(i)));
  }
  return aPoints;
}

inline opencascade::handle<X3DShape_Shape> MakeShape(const opencascade::handle<X3DRendering_X3DGeometryNode>& theGeometry)
{
  opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
  aShape->Geometry() = theGeometry;
  return aShape;
}

// A null handle and an empty array both give an empty list; a test that must tell them apart has
// to check IsNull itself.
inline Ints Values(const opencascade::handle<X3DBase_MFInt32>& theArray)
{
  return theArray.IsNull() ? Ints() : theArray->Values();
}

//! Groups nested theDepth deep below a root, a shape at the bottom. The chain is
//! taken apart from the top when the holder goes, so releasing it does not recurse
//! once per level.
class DeepScene
{
public:
  DeepScene(std::size_t theDepth, const opencascade::handle<X3DShape_Shape>& theLeaf)
  {
    myRoot = new X3DGrouping_Transform();
    opencascade::handle<X3DGrouping_X3DGroupingNode> aParent = myRoot;
    myChain.reserve(theDepth);
    for (std::size_t i = 0; i < theDepth; ++i) {
      opencascade::handle<X3DGrouping_X3DGroupingNode> aGroup;
      // Group and Transform take turns, so a walk meets both node types: depth 3 gives Group,
      // Transform, Group below the root Transform.
      if (i % 2 == 0) {
        aGroup = new X3DGrouping_Group();
      } else {
        aGroup = new X3DGrouping_Transform();
      }
      aParent->AddChildren(aGroup);
      myChain.push_back(aGroup);
      aParent = aGroup;
    }
    // With theDepth 0 the loop has not run and aParent is still the root, so the leaf hangs
    // directly below it.
    aParent->AddChildren(theLeaf);
  }
  ~DeepScene()
  {
    // Clearing a child list here destroys no group, because myChain still holds a handle to each.
    // By the time the vector lets go of them, the groups have no children left to release in turn.
    myRoot->Children().clear();
    for (const opencascade::handle<X3DGrouping_X3DGroupingNode>& aGroup : myChain) {
      aGroup->Children().clear();
    }
  }
  const opencascade::handle<X3DGrouping_Transform>& Root() const { return myRoot; }
  const std::vector<opencascade::handle<X3DGrouping_X3DGroupingNode>>& Chain() const { return myChain; }

private:
  opencascade::handle<X3DGrouping_Transform> myRoot;
  std::vector<opencascade::handle<X3DGrouping_X3DGroupingNode>> myChain;
};

typedef opencascade::handle<ModelData_IndexedTriangleSet> TriangleSetHandle;

//! The triangle sets of theModel's parts, in the order the parts are visited.
inline std::vector<TriangleSetHandle> TriangleSets(const ModelData_Model& theModel)
{
  class Collector : public ModelData_ElementVisitor
  {
  public:
    std::vector<TriangleSetHandle> Sets;
    void Visit(const opencascade::handle<ModelData_Part>& thePart) override
    {
      for (const auto& aRepresentation : thePart->Representations()) {
        for (const auto& aShape : aRepresentation->Shapes()) {
          // DownCast gives a null handle for any other kind of shape, which is skipped. A set
          // reached through two parts is listed twice.
          if (const TriangleSetHandle aSet = TriangleSetHandle::DownCast(aShape)) {
            Sets.push_back(aSet);
          }
        }
      }
    }
  } aCollector;
  theModel.Accept(aCollector);
  return aCollector.Sets;
}

} // namespace test
} // namespace tevra

#endif
