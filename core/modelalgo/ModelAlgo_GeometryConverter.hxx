#ifndef ModelAlgo_GeometryConverter_HeaderFile
#define ModelAlgo_GeometryConverter_HeaderFile

#include "ModelAlgo_IndexRemap.hxx"
#include "ModelData_PolyShape.hxx"
#include "X3DRendering_X3DGeometryNode.hxx"

#include <cstddef>
#include <unordered_map>

namespace tevra {
namespace internal {

//! Turns scene geometry into poly shapes for one transfer: face sets into triangle sets
//! (a face set marked as a triangle list is taken three by three, with corner indices in
//! step; otherwise faces end at -1 and are fanned; normals and colours per vertex or per
//! face, with or without their index), line sets into polylines, point sets into points,
//! primitives, extrusions and elevation grids into tessellated triangle sets. A geometry
//! node met again gives the same shape. Index values outside their arrays are never
//! read: the triangle, the polyline point or the attribute goes, and the values are
//! counted.
class ModelAlgo_GeometryConverter
{
public:
  explicit ModelAlgo_GeometryConverter(int thePrimitiveSegments) : mySegments(thePrimitiveSegments) {}

  //! The shape for theGeometry, or null when it gives nothing to draw.
  opencascade::handle<ModelData_PolyShape> Convert(const opencascade::handle<X3DRendering_X3DGeometryNode>& theGeometry);

  //! Index values left out so far.
  std::size_t NbDroppedIndices() const { return myNbDropped; }

private:
  opencascade::handle<ModelData_PolyShape> Build(const opencascade::handle<X3DRendering_X3DGeometryNode>& theGeometry);

private:
  int mySegments;
  std::size_t myNbDropped = 0;
  ModelAlgo_IndexRemap myRemap;
  std::unordered_map<const X3DRendering_X3DGeometryNode*, opencascade::handle<ModelData_PolyShape>> myShapes;
};

} // namespace internal
} // namespace tevra

#endif
