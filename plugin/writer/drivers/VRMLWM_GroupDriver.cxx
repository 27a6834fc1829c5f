/*
 * Supplies the scene class and VRML keyword of a group; it defines no Paste of its own and leaves
 * the body to VRMLWM_X3DGroupingNodeDriver.
 */
#include <writer/drivers/VRMLWM_GroupDriver.hxx>

#include <writer/VRMLBase_Formatter.hxx>

namespace tevra {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT(VRMLWM_GroupDriver, VRMLWM_X3DGroupingNodeDriver)

VRMLWM_GroupDriver::VRMLWM_GroupDriver() = default;

VRMLWM_GroupDriver::~VRMLWM_GroupDriver() = default;

const opencascade::handle<Standard_Type>& VRMLWM_GroupDriver::NodeType() const
{
  return STANDARD_TYPE(X3DGrouping_Group);
}

const char* VRMLWM_GroupDriver::NodeKeyword() const
{
  return VRMLBase_NodeName::Group;
}

} // namespace internal
} // namespace tevra
