#ifndef VRMLWM_LinePropertiesDriver_HeaderFile
#define VRMLWM_LinePropertiesDriver_HeaderFile

#include <writer/VRMLBase_WMDriver.hxx>

namespace tevra {
namespace internal {

//! Writes the fields of line properties that differ from their defaults.
class VRMLWM_LinePropertiesDriver : public VRMLBase_WMDriver
{
  DEFINE_STANDARD_RTTIEXT(VRMLWM_LinePropertiesDriver, VRMLBase_WMDriver)

public:
  VRMLWM_LinePropertiesDriver();
  ~VRMLWM_LinePropertiesDriver() override;

  const opencascade::handle<Standard_Type>& NodeType() const override;
  const char* NodeKeyword() const override;
  void Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
             VRMLBase_Formatter* theFormatter,
             const char* theField) const override;
};

} // namespace internal
} // namespace tevra

#endif
