#ifndef VRMLWM_IndexedFaceSetDriver_HeaderFile
#define VRMLWM_IndexedFaceSetDriver_HeaderFile

#include <writer/drivers/VRMLWM_X3DComposedGeometryNodeDriver.hxx>

namespace tevra {
namespace internal {

//! Writes a triangle face set: the composed-geometry fields, then its index arrays
//! (per-corner ones one triangle a line).
class VRMLWM_IndexedFaceSetDriver : public VRMLWM_X3DComposedGeometryNodeDriver
{
  DEFINE_STANDARD_RTTIEXT(VRMLWM_IndexedFaceSetDriver, VRMLWM_X3DComposedGeometryNodeDriver)

public:
  VRMLWM_IndexedFaceSetDriver();
  ~VRMLWM_IndexedFaceSetDriver() override;

  const opencascade::handle<Standard_Type>& NodeType() const override;
  const char* NodeKeyword() const override;
  void Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
             VRMLBase_Formatter* theFormatter,
             const char* theField) const override;
};

} // namespace internal
} // namespace tevra

#endif
