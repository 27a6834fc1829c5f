/*
 * Writes the line properties of a shape, leaving out each field that equals the default tested
 * here: applied, line type 1 and a width scale factor of 0. A node with only default values gets
 * an empty body.
 */
#include <writer/drivers/VRMLWM_LinePropertiesDriver.hxx>

#include <writer/VRMLBase_Formatter.hxx>

namespace tevra {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT(VRMLWM_LinePropertiesDriver, VRMLBase_WMDriver)

VRMLWM_LinePropertiesDriver::VRMLWM_LinePropertiesDriver() = default;

VRMLWM_LinePropertiesDriver::~VRMLWM_LinePropertiesDriver() = default;

const opencascade::handle<Standard_Type>& VRMLWM_LinePropertiesDriver::NodeType() const
{
  return STANDARD_TYPE(X3DShape_LineProperties);
}

const char* VRMLWM_LinePropertiesDriver::NodeKeyword() const
{
  return "LineProperties";
}

void VRMLWM_LinePropertiesDriver::Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
                                        VRMLBase_Formatter* theFormatter,
                                        const char*) const
{
  const X3DShape_LineProperties& aProperties = static_cast<const X3DShape_LineProperties&>(*theNode);
  if (!aProperties.Applied()) {
    PasteBool(theFormatter, "applied", false);
  }
  if (aProperties.Linetype() != 1) {
    PasteInt(theFormatter, "linetype", aProperties.Linetype());
  }
  // An exact comparison, unlike the colour tests in other drivers: even a tiny factor is written,
  // and only zero itself (of either sign) is left out.
  if (aProperties.LinewidthScaleFactor() != 0.f) {
    PasteNumber(theFormatter, "linewidthScaleFactor", aProperties.LinewidthScaleFactor());
  }
}

} // namespace internal
} // namespace tevra
