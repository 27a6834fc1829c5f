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
  const X3DShape_Material& aMaterial = static_cast<const X3DShape_Material&>(*theNode);
  const ModelData_Color aBlack(0.f, 0.f, 0.f);
  if (aMaterial.AmbientIntensity() != 0.2f) {
    PasteNumber(theFormatter, "ambientIntensity", aMaterial.AmbientIntensity());
  }
  if (!IsSameColor(aMaterial.DiffuseColor(), ModelData_Color(0.8f, 0.8f, 0.8f))) {
    PasteColor(theFormatter, "diffuseColor", aMaterial.DiffuseColor());
  }
  if (!IsSameColor(aMaterial.EmissiveColor(), aBlack)) {
    PasteColor(theFormatter, "emissiveColor", aMaterial.EmissiveColor());
  }
  if (aMaterial.Shininess() != 0.2f) {
    PasteNumber(theFormatter, "shininess", aMaterial.Shininess());
  }
  if (!IsSameColor(aMaterial.SpecularColor(), aBlack)) {
    PasteColor(theFormatter, "specularColor", aMaterial.SpecularColor());
  }
  if (aMaterial.Transparency() != 0.f) {
    PasteNumber(theFormatter, "transparency", aMaterial.Transparency());
  }
}

} // namespace internal
} // namespace tevra
