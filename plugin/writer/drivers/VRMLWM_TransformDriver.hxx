#ifndef VRMLWM_TransformDriver_HeaderFile
#define VRMLWM_TransformDriver_HeaderFile

#include <writer/drivers/VRMLWM_X3DGroupingNodeDriver.hxx>

namespace tevra {
namespace internal {

//! Writes a transform: the placement fields that differ from their defaults, then the children.
class VRMLWM_TransformDriver : public VRMLWM_X3DGroupingNodeDriver
{
  DEFINE_STANDARD_RTTIEXT(VRMLWM_TransformDriver, VRMLWM_X3DGroupingNodeDriver)

public:
  VRMLWM_TransformDriver();
  ~VRMLWM_TransformDriver() override;

  const opencascade::handle<Standard_Type>& NodeType() const override;
  const char* NodeKeyword() const override;
  void Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
             VRMLBase_Formatter* theFormatter,
             const char* theField) const override;
};

} // namespace internal
} // namespace tevra

#endif
