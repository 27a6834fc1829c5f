/*
 * Defines the run-time type that elements and poly shapes inherit.
 */
#include "ModelData_BaseObject.hxx"

namespace tevra {

IMPLEMENT_STANDARD_RTTIEXT(ModelData_BaseObject, Standard_Transient)

} // namespace tevra
