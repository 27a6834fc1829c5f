#ifndef VRMLWM_ViewpointDriver_HeaderFile
#define VRMLWM_ViewpointDriver_HeaderFile

#include <writer/VRMLBase_WMDriver.hxx>

namespace tevra {
namespace internal {

//! Writes the fields of a viewpoint that differ from their defaults.
class VRMLWM_ViewpointDriver : public VRMLBase_WMDriver
{
  VRMLBASE_WM_DRIVER(VRMLWM_ViewpointDriver, VRMLBase_WMDriver)
};

} // namespace internal
} // namespace tevra

#endif
