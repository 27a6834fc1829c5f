#include <frontend/VRML_ReaderParameters.hxx>

#include <frontend/VRML_ReaderParametersImpl.hxx>

namespace tevra {

VRML_ReaderParameters::VRML_ReaderParameters() : Base_ReaderParameters(std::make_shared<VRML_ReaderParametersImpl>())
{
  SetLengthUnit(Base_LengthUnit_Metre);
}

} // namespace tevra
