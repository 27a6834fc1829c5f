#ifndef VRMLWM_IndexedFaceSetDriver_HeaderFile
#define VRMLWM_IndexedFaceSetDriver_HeaderFile

#include <writer/drivers/VRMLWM_X3DComposedGeometryNodeDriver.hxx>

namespace tevra {
namespace internal {

//! Writes a triangle face set: the composed-geometry fields, then its index arrays
//! (per-corner ones one triangle a line).
class VRMLWM_IndexedFaceSetDriver : public VRMLWM_X3DComposedGeometryNodeDriver
{
  VRMLBASE_WM_DRIVER(VRMLWM_IndexedFaceSetDriver, VRMLWM_X3DComposedGeometryNodeDriver)
};

} // namespace internal
} // namespace tevra

#endif
