/*
 * Declares a common base for geometry drivers, which supplies the writing of coordinates and
 * overrides neither the node type nor the keyword.
 */
#ifndef VRMLWM_X3DGeometryNodeDriver_HeaderFile
#define VRMLWM_X3DGeometryNodeDriver_HeaderFile

#include <writer/VRMLBase_WMDriver.hxx>

namespace tevra {
namespace internal {

//! Writes the coordinates of a geometry node.
class VRMLWM_X3DGeometryNodeDriver : public VRMLBase_WMDriver
{
  DEFINE_STANDARD_RTTIEXT(VRMLWM_X3DGeometryNodeDriver, VRMLBase_WMDriver)

public:
  ~VRMLWM_X3DGeometryNodeDriver() override;

  void Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
             VRMLBase_Formatter* theFormatter,
             const char* theField) const override;

protected:
  // Protected, so the class can be constructed only as the base of a derived driver.
  VRMLWM_X3DGeometryNodeDriver();
};

} // namespace internal
} // namespace tevra

#endif
