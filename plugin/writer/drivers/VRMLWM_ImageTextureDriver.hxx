#ifndef VRMLWM_ImageTextureDriver_HeaderFile
#define VRMLWM_ImageTextureDriver_HeaderFile

#include <writer/VRMLBase_WMDriver.hxx>

namespace tevra {
namespace internal {

//! Writes an image texture's url as [ "<file name>" "<path>" ]; a path without a folder
//! part writes nothing.
class VRMLWM_ImageTextureDriver : public VRMLBase_WMDriver
{
  VRMLBASE_WM_DRIVER(VRMLWM_ImageTextureDriver, VRMLBase_WMDriver)
};

} // namespace internal
} // namespace tevra

#endif
