#ifndef VRMLWM_TwoSidedMaterialDriver_HeaderFile
#define VRMLWM_TwoSidedMaterialDriver_HeaderFile

#include <writer/VRMLBase_WMDriver.hxx>

namespace tevra {
namespace internal {

//! Writes a two-sided material: the front as a material, the back only when it is separate.
class VRMLWM_TwoSidedMaterialDriver : public VRMLBase_WMDriver
{
  DEFINE_STANDARD_RTTIEXT(VRMLWM_TwoSidedMaterialDriver, VRMLBase_WMDriver)

public:
  VRMLWM_TwoSidedMaterialDriver();
  ~VRMLWM_TwoSidedMaterialDriver() override;

  const opencascade::handle<Standard_Type>& NodeType() const override;
  const char* NodeKeyword() const override;
  void Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
             VRMLBase_Formatter* theFormatter,
             const char* theField) const override;
};

} // namespace internal
} // namespace tevra

#endif
