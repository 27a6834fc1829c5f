/*
 * Writes the fill properties of a shape, leaving out each field that equals the default tested
 * here. A node with only default values therefore gets an empty body.
 */
#include <writer/drivers/VRMLWM_FillPropertiesDriver.hxx>

#include <writer/VRMLBase_Formatter.hxx>

namespace tevra {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT(VRMLWM_FillPropertiesDriver, VRMLBase_WMDriver)

VRMLWM_FillPropertiesDriver::VRMLWM_FillPropertiesDriver() = default;

VRMLWM_FillPropertiesDriver::~VRMLWM_FillPropertiesDriver() = default;

const opencascade::handle<Standard_Type>& VRMLWM_FillPropertiesDriver::NodeType() const
{
  return STANDARD_TYPE(X3DShape_FillProperties);
}

const char* VRMLWM_FillPropertiesDriver::NodeKeyword() const
{
  return "FillProperties";
}

void VRMLWM_FillPropertiesDriver::Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
                                        VRMLBase_Formatter* theFormatter,
                                        const char*) const
{
  const X3DShape_FillProperties& aProperties = static_cast<const X3DShape_FillProperties&>(*theNode);
  if (!aProperties.Filled()) {
    PasteBool(theFormatter, "filled", false);
  }
  // The default is white, compared with the tolerance of IsSameColor rather than exactly, so a
  // component of 0.99995 still counts as white and is not written.
  if (!IsSameColor(aProperties.HatchColor(), ModelData_Color(1.f, 1.f, 1.f))) {
    PasteColor(theFormatter, "hatchColor", aProperties.HatchColor());
  }
  if (!aProperties.Hatched()) {
    PasteBool(theFormatter, "hatched", false);
  }
  // Style 1 is the value taken as default, so a reader has to assume 1 when the field is absent.
  if (aProperties.HatchStyle() != 1) {
    PasteInt(theFormatter, "hatchStyle", aProperties.HatchStyle());
  }
}

} // namespace internal
} // namespace tevra
