#ifndef VRMLWM_ImageTextureDriver_HeaderFile
#define VRMLWM_ImageTextureDriver_HeaderFile

#include <writer/VRMLBase_WMDriver.hxx>

namespace tevra {
namespace internal {

//! Writes an image texture's url as [ "<file name>" "<path>" ]; a path without a folder
//! part writes nothing.
class VRMLWM_ImageTextureDriver : public VRMLBase_WMDriver
{
  DEFINE_STANDARD_RTTIEXT(VRMLWM_ImageTextureDriver, VRMLBase_WMDriver)

public:
  VRMLWM_ImageTextureDriver();
  ~VRMLWM_ImageTextureDriver() override;

  const opencascade::handle<Standard_Type>& NodeType() const override;
  const char* NodeKeyword() const override;
  void Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
             VRMLBase_Formatter* theFormatter,
             const char* theField) const override;
};

} // namespace internal
} // namespace tevra

#endif
