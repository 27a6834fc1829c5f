/*
 * Defines the run-time type information of the otherwise inline placement class.
 */
#include "ModelData_Instance.hxx"

namespace tevra {

IMPLEMENT_STANDARD_RTTIEXT(ModelData_Instance, ModelData_SceneGraphElement)

} // namespace tevra
