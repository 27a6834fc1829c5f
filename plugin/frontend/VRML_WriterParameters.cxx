/*
 * Passes the VRML writing options on to the implementation object that the constructor makes and
 * gives to the base class.
 */
#include <frontend/VRML_WriterParameters.hxx>

#include <frontend/VRML_WriterParametersImpl.hxx>

namespace tevra {

VRML_WriterParameters::VRML_WriterParameters() : Base_WriterParameters(std::make_shared<VRML_WriterParametersImpl>())
{
  SetLengthUnit(Base_LengthUnit_Metre);
}

bool& VRML_WriterParameters::SaveViewpoint()
{
  return VRMLImpl().SaveViewpoint();
}

bool VRML_WriterParameters::SaveViewpoint() const
{
  return VRMLImpl().SaveViewpoint();
}

void VRML_WriterParameters::SetLayout(VRML_WriterLayout theLayout)
{
  VRMLImpl().Layout() = theLayout;
}

VRML_WriterLayout VRML_WriterParameters::Layout() const
{
  return VRMLImpl().Layout();
}

VRML_WriterParametersImpl& VRML_WriterParameters::VRMLImpl() const
{
  // Not checked at run time: Impl() must still be the VRML_WriterParametersImpl the constructor
  // made.
  return static_cast<VRML_WriterParametersImpl&>(*Impl());
}

} // namespace tevra
