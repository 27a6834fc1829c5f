#include <writer/drivers/VRMLWM_X3DGroupingNodeDriver.hxx>

#include <writer/VRMLBase_Formatter.hxx>

namespace tevra {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT(VRMLWM_X3DGroupingNodeDriver, VRMLBase_WMDriver)

VRMLWM_X3DGroupingNodeDriver::VRMLWM_X3DGroupingNodeDriver() = default;

VRMLWM_X3DGroupingNodeDriver::~VRMLWM_X3DGroupingNodeDriver() = default;

void VRMLWM_X3DGroupingNodeDriver::Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
                                         VRMLBase_Formatter* theFormatter,
                                         const char*) const
{
  // The compact layout writes the children at the level of their list: nesting is shown
  // once per group, not twice.
  const int aStep = theFormatter->IsCompact() ? 0 : 1;
  theFormatter->FormatString(VRMLBase_FieldName::Children, "[", nullptr, aStep);
  theFormatter->PasteChildren(static_cast<const X3DGrouping_X3DGroupingNode&>(*theNode).Children());
  theFormatter->FormatString("]", nullptr, nullptr, -aStep);
}

} // namespace internal
} // namespace tevra
