/*
 * Reads a grouping body into a new group, taking only its `children` field; a repeated `children`
 * appends to the same group, and theNode is set once the body is closed.
 */
#include <vrml2/drivers/VRMLRM_GroupDriver.hxx>

#include <vrml2/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLRM_GroupDriver::Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const
{
  boost::intrusive_ptr<X3DGrouping_Group> aGroup(new X3DGrouping_Group());
  ReadNodeBody(theText, theContext, [&](const auto& theName) {
    if (theName == "children") {
      ParseChildren(theText, theContext, *aGroup);
    }
  });
  theNode = aGroup;
}

} // namespace internal
} // namespace tevra
