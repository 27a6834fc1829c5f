/*
 * Forwards each VRML reading option to the implementation object that the constructor hands to the
 * base class, so the class adds no data of its own.
 */
#include <frontend/VRML_ReaderParameters.hxx>

#include <frontend/VRML_ReaderParametersImpl.hxx>

namespace tevra {

VRML_ReaderParameters::VRML_ReaderParameters() : Base_ReaderParameters(std::make_shared<VRML_ReaderParametersImpl>())
{
  SetLengthUnit(Base_LengthUnit_Metre);
}

bool& VRML_ReaderParameters::FollowOutsidePaths()
{
  return VRMLImpl().FollowOutsidePaths();
}

bool VRML_ReaderParameters::FollowOutsidePaths() const
{
  return VRMLImpl().FollowOutsidePaths();
}

bool& VRML_ReaderParameters::ReadInlines()
{
  return VRMLImpl().ReadInlines();
}

bool VRML_ReaderParameters::ReadInlines() const
{
  return VRMLImpl().ReadInlines();
}

float& VRML_ReaderParameters::TextTolerance()
{
  return VRMLImpl().TextTolerance();
}

float VRML_ReaderParameters::TextTolerance() const
{
  return VRMLImpl().TextTolerance();
}

bool& VRML_ReaderParameters::ReleaseSceneOnTransfer()
{
  return VRMLImpl().ReleaseSceneOnTransfer();
}

bool VRML_ReaderParameters::ReleaseSceneOnTransfer() const
{
  return VRMLImpl().ReleaseSceneOnTransfer();
}

// The cast is unchecked and relies on the constructor having made the object as a
// VRML_ReaderParametersImpl. The reference is mutable even from a const object; the const getters
// return copies of the values.
VRML_ReaderParametersImpl& VRML_ReaderParameters::VRMLImpl() const
{
  return static_cast<VRML_ReaderParametersImpl&>(*Impl());
}

} // namespace tevra
