/*
 * Holds the run-time type registration for the representation class, derived from
 * Standard_Transient.
 */
#include "ModelData_PolyRepresentation.hxx"

namespace tevra {

IMPLEMENT_STANDARD_RTTIEXT(ModelData_PolyRepresentation, Standard_Transient)

} // namespace tevra
