#ifndef VRMLWM_AppearanceDriver_HeaderFile
#define VRMLWM_AppearanceDriver_HeaderFile

#include <writer/VRMLBase_WMDriver.hxx>

namespace tevra {
namespace internal {

//! Writes an appearance: its material and (when textures are written) texture.
class VRMLWM_AppearanceDriver : public VRMLBase_WMDriver
{
  DEFINE_STANDARD_RTTIEXT(VRMLWM_AppearanceDriver, VRMLBase_WMDriver)

public:
  VRMLWM_AppearanceDriver();
  ~VRMLWM_AppearanceDriver() override;

  const opencascade::handle<Standard_Type>& NodeType() const override;
  const char* NodeKeyword() const override;
  void Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
             VRMLBase_Formatter* theFormatter,
             const char* theField) const override;
};

} // namespace internal
} // namespace tevra

#endif
