/*
 * Reads a switch body into a new node. The two fields may come in either order, so the index is
 * stored as read and not matched against the children here.
 */
#include <vrml2/drivers/VRMLRM_SwitchDriver.hxx>

#include <vrml2/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLRM_SwitchDriver::Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const
{
  boost::intrusive_ptr<X3DGrouping_Switch> aSwitch(new X3DGrouping_Switch());
  ReadNodeBody(theText, theContext, [&](const auto& theName) {
    if (theName == "whichChoice") {
      ReadInt32(theText, aSwitch->WhichChoice());
    } else if (theName == "choice") {
      ParseChildren(theText, theContext, *aSwitch);
    }
  });
  theNode = aSwitch;
}

} // namespace internal
} // namespace tevra
