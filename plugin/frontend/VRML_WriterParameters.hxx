#ifndef VRML_WriterParameters_HeaderFile
#define VRML_WriterParameters_HeaderFile

#include <Base_WriterParameters.hxx>
#include <frontend/VRML_Export.hxx>
#include <frontend/VRML_WriterLayout.hxx>

namespace tevra {

class VRML_WriterParametersImpl;

//! Parameters of VRML_Writer. VRML files are in metres: a new object has the length unit
//! Base_LengthUnit_Metre. SaveViewpoint starts from the core setting Base_Setting_SaveViewpoint.
//! Copies share one implementation object.
class TEVRA_VRML_EXPORT VRML_WriterParameters : public Base_WriterParameters
{
public:
  VRML_WriterParameters();

  //! Whether a viewpoint that frames the model is appended to the scene.
  bool& SaveViewpoint();
  bool SaveViewpoint() const;

  //! The layout of the written text; VRML_WriterLayout_Reference when made.
  void SetLayout(VRML_WriterLayout theLayout);
  VRML_WriterLayout Layout() const;

private:
  VRML_WriterParametersImpl& VRMLImpl() const;
};

} // namespace tevra

#endif
