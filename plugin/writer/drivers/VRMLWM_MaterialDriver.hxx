#ifndef VRMLWM_MaterialDriver_HeaderFile
#define VRMLWM_MaterialDriver_HeaderFile

#include <writer/VRMLBase_WMDriver.hxx>

namespace tevra {
namespace internal {

//! Writes the fields of a material that differ from their defaults.
class VRMLWM_MaterialDriver : public VRMLBase_WMDriver
{
  VRMLBASE_WM_DRIVER(VRMLWM_MaterialDriver, VRMLBase_WMDriver)
};

} // namespace internal
} // namespace tevra

#endif
