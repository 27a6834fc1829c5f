/*
 * Registers the abstract shape base with the run-time type system.
 */
#include "ModelData_PolyShape.hxx"

namespace tevra {

IMPLEMENT_STANDARD_RTTIEXT(ModelData_PolyShape, ModelData_BaseObject)

} // namespace tevra
