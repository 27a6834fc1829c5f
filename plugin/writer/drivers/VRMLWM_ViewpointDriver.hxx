#ifndef VRMLWM_ViewpointDriver_HeaderFile
#define VRMLWM_ViewpointDriver_HeaderFile

#include <writer/VRMLBase_WMDriver.hxx>

namespace tevra {
namespace internal {

//! Writes the fields of a viewpoint that differ from their defaults.
class VRMLWM_ViewpointDriver : public VRMLBase_WMDriver
{
  DEFINE_STANDARD_RTTIEXT(VRMLWM_ViewpointDriver, VRMLBase_WMDriver)

public:
  VRMLWM_ViewpointDriver();
  ~VRMLWM_ViewpointDriver() override;

  const opencascade::handle<Standard_Type>& NodeType() const override;
  const char* NodeKeyword() const override;
  void Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
             VRMLBase_Formatter* theFormatter,
             const char* theField) const override;
};

} // namespace internal
} // namespace tevra

#endif
