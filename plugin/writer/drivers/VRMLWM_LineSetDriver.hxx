#ifndef VRMLWM_LineSetDriver_HeaderFile
#define VRMLWM_LineSetDriver_HeaderFile

#include <writer/drivers/VRMLWM_X3DGeometryNodeDriver.hxx>

namespace tevra {
namespace internal {

//! Writes explicit polylines (points and a count per polyline) as an indexed line set whose
//! coordIndex numbers the points of each polyline in turn.
class VRMLWM_LineSetDriver : public VRMLWM_X3DGeometryNodeDriver
{
  DEFINE_STANDARD_RTTIEXT(VRMLWM_LineSetDriver, VRMLWM_X3DGeometryNodeDriver)

public:
  VRMLWM_LineSetDriver();
  ~VRMLWM_LineSetDriver() override;

  const opencascade::handle<Standard_Type>& NodeType() const override;
  const char* NodeKeyword() const override;
  void Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
             VRMLBase_Formatter* theFormatter,
             const char* theField) const override;
};

} // namespace internal
} // namespace tevra

#endif
