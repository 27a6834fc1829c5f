#ifndef VRMLWM_ShapeDriver_HeaderFile
#define VRMLWM_ShapeDriver_HeaderFile

#include <writer/VRMLBase_WMDriver.hxx>

namespace tevra {
namespace internal {

//! Writes a shape: its appearance and its geometry.
class VRMLWM_ShapeDriver : public VRMLBase_WMDriver
{
  VRMLBASE_WM_DRIVER(VRMLWM_ShapeDriver, VRMLBase_WMDriver)
};

} // namespace internal
} // namespace tevra

#endif
