#ifndef VRMLWM_TransformDriver_HeaderFile
#define VRMLWM_TransformDriver_HeaderFile

#include <writer/drivers/VRMLWM_X3DGroupingNodeDriver.hxx>

namespace tevra {
namespace internal {

//! Writes a transform: the placement fields that differ from their defaults, then the children.
class VRMLWM_TransformDriver : public VRMLWM_X3DGroupingNodeDriver
{
  VRMLBASE_WM_DRIVER(VRMLWM_TransformDriver, VRMLWM_X3DGroupingNodeDriver)
};

} // namespace internal
} // namespace tevra

#endif
