/*
 * Declares the driver for plain groups, which overrides just the node class and keyword and leaves
 * the writing of the body to its grouping base class.
 */
#ifndef VRMLWM_GroupDriver_HeaderFile
#define VRMLWM_GroupDriver_HeaderFile

#include <writer/drivers/VRMLWM_X3DGroupingNodeDriver.hxx>

namespace tevra {
namespace internal {

//! Writes a group: its children only.
class VRMLWM_GroupDriver : public VRMLWM_X3DGroupingNodeDriver
{
  DEFINE_STANDARD_RTTIEXT(VRMLWM_GroupDriver, VRMLWM_X3DGroupingNodeDriver)

public:
  VRMLWM_GroupDriver();
  ~VRMLWM_GroupDriver() override;

  const opencascade::handle<Standard_Type>& NodeType() const override;
  const char* NodeKeyword() const override;
};

} // namespace internal
} // namespace tevra

#endif
