/*
 * Writes a material by copying its six values into a VRMLWM_MaterialSide and passing that to
 * PasteSide, which prints those that differ from the defaults. PasteSide is static and knows
 * nothing of the node class, so it can write either side of a two-sided material; Paste here uses
 * it for the front alone.
 */
#include <writer/drivers/VRMLWM_MaterialDriver.hxx>

#include <writer/VRMLBase_Formatter.hxx>

namespace tevra {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT(VRMLWM_MaterialDriver, VRMLBase_WMDriver)

VRMLWM_MaterialDriver::VRMLWM_MaterialDriver() = default;

VRMLWM_MaterialDriver::~VRMLWM_MaterialDriver() = default;

const opencascade::handle<Standard_Type>& VRMLWM_MaterialDriver::NodeType() const
{
  return STANDARD_TYPE(X3DShape_Material);
}

const char* VRMLWM_MaterialDriver::NodeKeyword() const
{
  return "Material";
}

void VRMLWM_MaterialDriver::Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
                                  VRMLBase_Formatter* theFormatter,
                                  const char*) const
{
  PasteSide(theFormatter, VRMLWM_MaterialSide::Front(static_cast<const X3DShape_Material&>(*theNode)), false);
}

void VRMLWM_MaterialDriver::PasteSide(VRMLBase_Formatter* theFormatter, const VRMLWM_MaterialSide& theSide, bool theIsBack)
{
  // Both tables keep the same order, because the code below picks a name by its fixed index; a
  // name moved in one table would label the wrong value.
  static const char* const THE_FRONT[] = {"ambientIntensity", "diffuseColor", "emissiveColor", "shininess", "specularColor", "transparency"};
  static const char* const THE_BACK[] = {"backAmbientIntensity", "backDiffuseColor", "backEmissiveColor", "backShininess", "backSpecularColor", "backTransparency"};
  const char* const* aNames = theIsBack ? THE_BACK : THE_FRONT;
  const ModelData_Color aBlack(0.f, 0.f, 0.f);
  // The f suffix matters: the exact test is between floats, and a float 0.2 is not equal to the
  // double 0.2, so the default would be written each time.
  if (theSide.AmbientIntensity != 0.2f) {
    PasteNumber(theFormatter, aNames[0], theSide.AmbientIntensity);
  }
  if (!IsSameColor(theSide.DiffuseColor, ModelData_Color(0.8f, 0.8f, 0.8f))) {
    PasteColor(theFormatter, aNames[1], theSide.DiffuseColor);
  }
  if (!IsSameColor(theSide.EmissiveColor, aBlack)) {
    PasteColor(theFormatter, aNames[2], theSide.EmissiveColor);
  }
  if (theSide.Shininess != 0.2f) {
    PasteNumber(theFormatter, aNames[3], theSide.Shininess);
  }
  if (!IsSameColor(theSide.SpecularColor, aBlack)) {
    PasteColor(theFormatter, aNames[4], theSide.SpecularColor);
  }
  if (theSide.Transparency != 0.f) {
    PasteNumber(theFormatter, aNames[5], theSide.Transparency);
  }
}

} // namespace internal
} // namespace tevra
