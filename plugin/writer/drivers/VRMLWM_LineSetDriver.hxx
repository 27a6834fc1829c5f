#ifndef VRMLWM_LineSetDriver_HeaderFile
#define VRMLWM_LineSetDriver_HeaderFile

#include <writer/drivers/VRMLWM_X3DGeometryNodeDriver.hxx>

namespace tevra {
namespace internal {

//! Writes explicit polylines (points and a count per polyline) as an indexed line set whose
//! coordIndex numbers the points of each polyline in turn.
class VRMLWM_LineSetDriver : public VRMLWM_X3DGeometryNodeDriver
{
  VRMLBASE_WM_DRIVER(VRMLWM_LineSetDriver, VRMLWM_X3DGeometryNodeDriver)
};

} // namespace internal
} // namespace tevra

#endif
