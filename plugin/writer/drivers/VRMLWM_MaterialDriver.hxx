#ifndef VRMLWM_MaterialDriver_HeaderFile
#define VRMLWM_MaterialDriver_HeaderFile

#include <writer/VRMLBase_WMDriver.hxx>

namespace tevra {
namespace internal {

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
};

} // namespace internal
} // namespace tevra

#endif
