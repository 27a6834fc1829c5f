#ifndef VRMLWM_FillPropertiesDriver_HeaderFile
#define VRMLWM_FillPropertiesDriver_HeaderFile

#include <writer/VRMLBase_WMDriver.hxx>

namespace tevra {
namespace internal {

//! Writes the fields of fill properties that differ from their defaults.
class VRMLWM_FillPropertiesDriver : public VRMLBase_WMDriver
{
  DEFINE_STANDARD_RTTIEXT(VRMLWM_FillPropertiesDriver, VRMLBase_WMDriver)

public:
  VRMLWM_FillPropertiesDriver();
  ~VRMLWM_FillPropertiesDriver() override;

  const opencascade::handle<Standard_Type>& NodeType() const override;
  const char* NodeKeyword() const override;
  void Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
             VRMLBase_Formatter* theFormatter,
             const char* theField) const override;
};

} // namespace internal
} // namespace tevra

#endif
