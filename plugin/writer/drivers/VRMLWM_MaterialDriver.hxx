#ifndef VRMLWM_MaterialDriver_HeaderFile
#define VRMLWM_MaterialDriver_HeaderFile

#include <writer/VRMLBase_WMDriver.hxx>

namespace tevra {
namespace internal {

//! The six values of one side of a material.
struct VRMLWM_MaterialSide
{
  float AmbientIntensity;
  ModelData_Color DiffuseColor;
  ModelData_Color EmissiveColor;
  float Shininess;
  ModelData_Color SpecularColor;
  float Transparency;

  //! The values of a material, or the front of a two-sided one.
  template <typename Material>
  static VRMLWM_MaterialSide Front(const Material& theMaterial)
  {
    return VRMLWM_MaterialSide{theMaterial.AmbientIntensity(), theMaterial.DiffuseColor(),  theMaterial.EmissiveColor(),
                               theMaterial.Shininess(),        theMaterial.SpecularColor(), theMaterial.Transparency()};
  }
};

//! Writes the fields of a material that differ from their defaults.
class VRMLWM_MaterialDriver : public VRMLBase_WMDriver
{
  DEFINE_STANDARD_RTTIEXT(VRMLWM_MaterialDriver, VRMLBase_WMDriver)

public:
  VRMLWM_MaterialDriver();
  ~VRMLWM_MaterialDriver() override;

  const opencascade::handle<Standard_Type>& NodeType() const override;
  const char* NodeKeyword() const override;
  void Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
             VRMLBase_Formatter* theFormatter,
             const char* theField) const override;

  //! Writes the fields of one side that differ from the material defaults, under the
  //! front names or the "back..." names.
  static void PasteSide(VRMLBase_Formatter* theFormatter, const VRMLWM_MaterialSide& theSide, bool theIsBack);
};

} // namespace internal
} // namespace tevra

#endif
