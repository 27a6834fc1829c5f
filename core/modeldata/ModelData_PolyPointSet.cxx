/*
 * Passes the set to the visitor overload for its own concrete type.
 */
#include "ModelData_PolyPointSet.hxx"

namespace tevra {

IMPLEMENT_STANDARD_RTTIEXT(ModelData_PolyPointSet, ModelData_PolyShape)

void ModelData_PolyPointSet::Accept(ModelData_PolyShapeVisitor& theVisitor)
{
  theVisitor.Visit(*this);
}

} // namespace tevra
