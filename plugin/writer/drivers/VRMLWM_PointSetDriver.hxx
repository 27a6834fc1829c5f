#ifndef VRMLWM_PointSetDriver_HeaderFile
#define VRMLWM_PointSetDriver_HeaderFile

#include <writer/drivers/VRMLWM_X3DGeometryNodeDriver.hxx>

namespace tevra {
namespace internal {

//! Writes a point set: its coordinates only.
class VRMLWM_PointSetDriver : public VRMLWM_X3DGeometryNodeDriver
{
  DEFINE_STANDARD_RTTIEXT(VRMLWM_PointSetDriver, VRMLWM_X3DGeometryNodeDriver)

public:
  VRMLWM_PointSetDriver();
  ~VRMLWM_PointSetDriver() override;

  const opencascade::handle<Standard_Type>& NodeType() const override;
  const char* NodeKeyword() const override;
};

} // namespace internal
} // namespace tevra

#endif
