/*
 * Writes a two-sided material through the side writer of the plain material driver, called once
 * for the front and a second time for the back if the node keeps the back separate. The flag
 * separateBackColor is written between the two sides.
 */
#include <writer/drivers/VRMLWM_TwoSidedMaterialDriver.hxx>

#include <writer/VRMLBase_Formatter.hxx>
#include <writer/drivers/VRMLWM_MaterialDriver.hxx>

namespace tevra {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT(VRMLWM_TwoSidedMaterialDriver, VRMLBase_WMDriver)

VRMLWM_TwoSidedMaterialDriver::VRMLWM_TwoSidedMaterialDriver() = default;

VRMLWM_TwoSidedMaterialDriver::~VRMLWM_TwoSidedMaterialDriver() = default;

const opencascade::handle<Standard_Type>& VRMLWM_TwoSidedMaterialDriver::NodeType() const
{
  return STANDARD_TYPE(X3DShape_TwoSidedMaterial);
}

const char* VRMLWM_TwoSidedMaterialDriver::NodeKeyword() const
{
  return "TwoSidedMaterial";
}

void VRMLWM_TwoSidedMaterialDriver::Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
                                          VRMLBase_Formatter* theFormatter,
                                          const char*) const
{
  const X3DShape_TwoSidedMaterial& aMaterial = static_cast<const X3DShape_TwoSidedMaterial&>(*theNode);
  VRMLWM_MaterialDriver::PasteSide(theFormatter, VRMLWM_MaterialSide::Front(aMaterial), false);
  // Back values the node may hold are dropped here, and the flag is left out with them, because
  // its default in X3D is false.
  if (!aMaterial.SeparateBackColor()) {
    return;
  }
  PasteBool(theFormatter, "separateBackColor", true);
  // The values are matched by position, so their order must follow the members of
  // VRMLWM_MaterialSide. The final true selects the back, where the call for the front passes
  // false.
  VRMLWM_MaterialDriver::PasteSide(theFormatter,
                                   VRMLWM_MaterialSide{aMaterial.BackAmbientIntensity(),
                                                       aMaterial.BackDiffuseColor(),
                                                       aMaterial.BackEmissiveColor(),
                                                       aMaterial.BackShininess(),
                                                       aMaterial.BackSpecularColor(),
                                                       aMaterial.BackTransparency()},
                                   true);
}

} // namespace internal
} // namespace tevra
