/*
 * Defines the run-time type that Open CASCADE handles use for appearances.
 */
#include "ModelData_Appearance.hxx"

namespace tevra {

IMPLEMENT_STANDARD_RTTIEXT(ModelData_Appearance, Standard_Transient)

} // namespace tevra
