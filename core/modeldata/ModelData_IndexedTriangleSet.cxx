#include "ModelData_IndexedTriangleSet.hxx"

namespace tevra {

IMPLEMENT_STANDARD_RTTIEXT(ModelData_IndexedTriangleSet, ModelData_PolyShape)

void ModelData_IndexedTriangleSet::Accept(ModelData_PolyShapeVisitor& theVisitor)
{
  theVisitor.Visit(*this);
}

} // namespace tevra
