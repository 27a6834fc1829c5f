/*
 * Dispatches visitors to the triangle overload and lets an attribute whose corner indices equal
 * the triangles' give up its own list.
 */
#include "ModelData_IndexedTriangleSet.hxx"

namespace tevra {

IMPLEMENT_STANDARD_RTTIEXT(ModelData_IndexedTriangleSet, ModelData_PolyShape)

void ModelData_IndexedTriangleSet::Accept(ModelData_PolyShapeVisitor& theVisitor)
{
  theVisitor.Visit(*this);
}

bool ModelData_IndexedTriangleSet::ShareIndicesWithPoints(Attribute theAttribute)
{
  if (myIsByPoints[theAttribute]) {
    return true;
  }
  TriangleList& anOwn = OwnIndices(theAttribute);
  if (anOwn.empty() || anOwn != myTriangles) {
    return false;
  }
  // Swapping with a temporary releases the memory, where clear() would keep the capacity.
  TriangleList().swap(anOwn);
  myIsByPoints[theAttribute] = true;
  return true;
}

} // namespace tevra
