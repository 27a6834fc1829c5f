#ifndef VRMLWM_X3DComposedGeometryNodeDriver_HeaderFile
#define VRMLWM_X3DComposedGeometryNodeDriver_HeaderFile

#include <writer/drivers/VRMLWM_X3DGeometryNodeDriver.hxx>

namespace tevra {
namespace internal {

//! Writes what face sets share: the flags that are off, the coordinates, and the colour,
//! normal and (when textures are written) texture-coordinate nodes.
class VRMLWM_X3DComposedGeometryNodeDriver : public VRMLWM_X3DGeometryNodeDriver
{
  DEFINE_STANDARD_RTTIEXT(VRMLWM_X3DComposedGeometryNodeDriver, VRMLWM_X3DGeometryNodeDriver)

public:
  ~VRMLWM_X3DComposedGeometryNodeDriver() override;

  void Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
             VRMLBase_Formatter* theFormatter,
             const char* theField) const override;

protected:
  VRMLWM_X3DComposedGeometryNodeDriver();
};

} // namespace internal
} // namespace tevra

#endif
