/*
 * Double-dispatches the set to a visitor, and drops a corner list that repeats the triangles' so
 * that Indices reads those instead.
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
  Base_Array<Triangle>& anOwn = IndexArray(theAttribute);
  // An empty list means the attribute is absent; sharing it would make it look present as soon as
  // there are triangles.
  if (anOwn.Size() == 0 || anOwn.Values() != myTriangles.Values()) {
    return false;
  }
  anOwn = Base_Array<Triangle>();
  myIsByPoints[theAttribute] = true;
  return true;
}

} // namespace tevra
