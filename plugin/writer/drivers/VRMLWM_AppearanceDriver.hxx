#ifndef VRMLWM_AppearanceDriver_HeaderFile
#define VRMLWM_AppearanceDriver_HeaderFile

#include <writer/VRMLBase_WMDriver.hxx>

namespace tevra {
namespace internal {

//! Writes an appearance: its material and (when textures are written) texture.
class VRMLWM_AppearanceDriver : public VRMLBase_WMDriver
{
  VRMLBASE_WM_DRIVER(VRMLWM_AppearanceDriver, VRMLBase_WMDriver)
};

} // namespace internal
} // namespace tevra

#endif
