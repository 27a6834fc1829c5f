/*
 * Supplies the scene class and VRML keyword of a point set; it defines no Paste of its own and
 * leaves the body to VRMLWM_X3DGeometryNodeDriver.
 */
#include <writer/drivers/VRMLWM_PointSetDriver.hxx>

#include <writer/VRMLBase_Formatter.hxx>

namespace tevra {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT(VRMLWM_PointSetDriver, VRMLWM_X3DGeometryNodeDriver)

VRMLWM_PointSetDriver::VRMLWM_PointSetDriver() = default;

VRMLWM_PointSetDriver::~VRMLWM_PointSetDriver() = default;

const opencascade::handle<Standard_Type>& VRMLWM_PointSetDriver::NodeType() const
{
  return STANDARD_TYPE(X3DRendering_PointSet);
}

const char* VRMLWM_PointSetDriver::NodeKeyword() const
{
  return VRMLBase_NodeName::PointSet;
}

} // namespace internal
} // namespace tevra
