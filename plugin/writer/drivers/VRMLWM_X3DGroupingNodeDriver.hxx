#ifndef VRMLWM_X3DGroupingNodeDriver_HeaderFile
#define VRMLWM_X3DGroupingNodeDriver_HeaderFile

#include <writer/VRMLBase_WMDriver.hxx>

namespace tevra {
namespace internal {

//! Writes the children of a grouping node, null entries left out. The list is written even
//! when empty.
class VRMLWM_X3DGroupingNodeDriver : public VRMLBase_WMDriver
{
  DEFINE_STANDARD_RTTIEXT(VRMLWM_X3DGroupingNodeDriver, VRMLBase_WMDriver)

public:
  ~VRMLWM_X3DGroupingNodeDriver() override;

  void Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
             VRMLBase_Formatter* theFormatter,
             const char* theField) const override;

protected:
  VRMLWM_X3DGroupingNodeDriver();
};

} // namespace internal
} // namespace tevra

#endif
