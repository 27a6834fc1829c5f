/*
 * Declares a driver that answers for one node type: it names the type, gives the keyword for it
 * and writes the fields of such a node.
 */
#ifndef VRMLWM_ShapeDriver_HeaderFile
#define VRMLWM_ShapeDriver_HeaderFile

#include <writer/VRMLBase_WMDriver.hxx>

namespace tevra {
namespace internal {

//! Writes a shape: its appearance and its geometry.
class VRMLWM_ShapeDriver : public VRMLBase_WMDriver
{
  DEFINE_STANDARD_RTTIEXT(VRMLWM_ShapeDriver, VRMLBase_WMDriver)

public:
  VRMLWM_ShapeDriver();
  ~VRMLWM_ShapeDriver() override;

  const opencascade::handle<Standard_Type>& NodeType() const override;
  const char* NodeKeyword() const override;
  // The definition leaves theField unnamed, so the output does not depend on it.
  void Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
             VRMLBase_Formatter* theFormatter,
             const char* theField) const override;
};

} // namespace internal
} // namespace tevra

#endif
