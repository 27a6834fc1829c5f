#include "ModelData_IndexedTriangleSet.hxx"

namespace tevra {

IMPLEMENT_STANDARD_RTTIEXT(ModelData_IndexedTriangleSet, ModelData_PolyShape)

void ModelData_IndexedTriangleSet::Accept(ModelData_PolyShapeVisitor& theVisitor)
{
  theVisitor.Visit(*this);
}

ModelData_IndexedTriangleSet::TriangleList& ModelData_IndexedTriangleSet::TrianglesWithAttributes()
{
  Base_Array<Triangle>* const anAttributes[3] = {&myNormalIndices, &myColorIndices, &myTexCoordIndices};
  int aHolders = 1;
  for (const Base_Array<Triangle>* anIndices : anAttributes) {
    aHolders += anIndices->IsSameBlock(myTriangles) && myTriangles.Size() > 0 ? 1 : 0;
  }
  if (myTriangles.Block().IsNull()) {
    return myTriangles.Edit();
  }
  if (myTriangles.Block()->GetRefCount() <= aHolders) {
    return myTriangles.Block()->Values(); // held by this set alone: no copy
  }
  const Base_Array<Triangle> aShared = myTriangles;
  myTriangles.Share(new Base_ArrayBlock<Triangle>(aShared.Values()));
  for (Base_Array<Triangle>* anIndices : anAttributes) {
    if (anIndices->IsSameBlock(aShared)) {
      *anIndices = myTriangles;
    }
  }
  return myTriangles.Block()->Values();
}

bool ModelData_IndexedTriangleSet::ShareIndicesWithPoints(Attribute theAttribute)
{
  if (IsIndexedByPoints(theAttribute)) {
    return true;
  }
  Base_Array<Triangle>& anOwn = IndexArray(theAttribute);
  if (anOwn.Size() == 0 || anOwn.Values() != myTriangles.Values()) {
    return false;
  }
  anOwn = myTriangles;
  return true;
}

} // namespace tevra
