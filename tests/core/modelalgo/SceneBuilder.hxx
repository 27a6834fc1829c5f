/*
 * Turns literal values into scene nodes: value arrays go into geometries, geometries into shapes,
 * shapes into groups, and a root node into a scene graph. Nodes are linked by handle and not
 * copied, so passing one node to several helpers makes a shared node, which tests of instancing
 * rely on. Normals, colours and texture coordinates are added to a geometry after it has been
 * built. The functions are inline or templates, so several test sources can include them.
 */
#ifndef SceneBuilder_HeaderFile
#define SceneBuilder_HeaderFile

// Small helpers that build scene graphs by hand for the converter tests.

#include <X3DBase_Nodes.hxx>

#include <initializer_list>
#include <string>
#include <vector>

namespace scene {

using namespace tevra;

// Takes a vector so that both a braced list and the initializer_list passed on by FaceSet convert
// to it.
inline opencascade::handle<X3DBase_MFInt32> Ints(const std::vector<int32_t>& theValues)
{
  opencascade::handle<X3DBase_MFInt32> anArray = new X3DBase_MFInt32();
  anArray->Values().assign(theValues.begin(), theValues.end());
  return anArray;
}

inline opencascade::handle<X3DBase_MFVec3d> Points(std::initializer_list<ModelData_Point> theValues)
{
  opencascade::handle<X3DBase_MFVec3d> anArray = new X3DBase_MFVec3d();
  anArray->Values().assign(theValues.begin(), theValues.end());
  return anArray;
}

//! The unit square in z = 0 as points 0 1 2 3, counter-clockwise.
inline opencascade::handle<X3DBase_MFVec3d> Square()
{
  // Each call makes a new array, so geometries share their points only when given the same handle.
  return Points({{0., 0., 0.}, {1., 0., 0.}, {1., 1., 0.}, {0., 1., 0.}});
}

// The indices are stored exactly as given and the set is not marked as a triangle list;
// TriangleList adds that mark.
inline opencascade::handle<X3DGeometry3D_IndexedFaceSet> FaceSet(const opencascade::handle<X3DBase_MFVec3d>& thePoints,
                                                                 std::initializer_list<int32_t> theCoordIndex)
{
  opencascade::handle<X3DGeometry3D_IndexedFaceSet> aSet = new X3DGeometry3D_IndexedFaceSet();
  aSet->Coord() = thePoints;
  aSet->CoordIndex() = Ints(theCoordIndex);
  return aSet;
}

//! A face set as the post-processing leaves it: triangles three by three, marked so.
inline opencascade::handle<X3DGeometry3D_IndexedFaceSet> TriangleList(const opencascade::handle<X3DBase_MFVec3d>& thePoints,
                                                                      std::initializer_list<int32_t> theCorners)
{
  opencascade::handle<X3DGeometry3D_IndexedFaceSet> aSet = FaceSet(thePoints, theCorners);
  aSet->IsTriangleList() = true;
  return aSet;
}

inline void SetColors(X3DRendering_X3DGeometryNode& theGeometry, std::initializer_list<ModelData_Color> theColors)
{
  // The attribute node is set first, then its array, and the values last, because the array is
  // dereferenced to fill it. SetNormals and SetTexCoords keep the same order.
  theGeometry.Color() = new X3DRendering_Color();
  theGeometry.GetColors() = new X3DBase_MFColor();
  theGeometry.GetColors()->Values().assign(theColors.begin(), theColors.end());
}

inline void SetNormals(X3DRendering_X3DComposedGeometryNode& theGeometry, std::initializer_list<X3DBase_Vec3f> theNormals)
{
  theGeometry.Normal() = new X3DRendering_Normal();
  theGeometry.GetNormals() = new X3DBase_MFVec3f();
  theGeometry.GetNormals()->Values().assign(theNormals.begin(), theNormals.end());
}

inline void SetTexCoords(X3DRendering_X3DComposedGeometryNode& theGeometry, std::initializer_list<ModelData_Point2d> thePoints)
{
  theGeometry.TexCoord() = new X3DRendering_TextureCoordinate();
  theGeometry.GetTexCoords() = new X3DBase_MFVec2f();
  theGeometry.GetTexCoords()->Values().assign(thePoints.begin(), thePoints.end());
}

// Two calls with one geometry give two distinct shapes that share it.
inline opencascade::handle<X3DShape_Shape> Shape(const opencascade::handle<X3DRendering_X3DGeometryNode>& theGeometry,
                                                 const std::string& theName = std::string())
{
  opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
  aShape->Geometry() = theGeometry;
  aShape->Name() = Base_String(theName);
  return aShape;
}

// Group is the concrete node type to create. Children are added in the given order, nulls
// included, and that order is what the choice of a switch refers to.
template <typename Group>
opencascade::handle<Group> Grouping(const std::vector<opencascade::handle<X3DCore_X3DChildNode>>& theChildren,
                                    const std::string& theName = std::string())
{
  opencascade::handle<Group> aGroup = new Group();
  for (const auto& aChild : theChildren) {
    aGroup->AddChildren(aChild);
  }
  aGroup->Name() = Base_String(theName);
  return aGroup;
}

// The root may be any node, not just a group.
inline opencascade::handle<X3DBase_SceneGraph> Scene(const opencascade::handle<X3DCore_X3DNode>& theRoot)
{
  return new X3DBase_SceneGraph(theRoot);
}

} // namespace scene

#endif
