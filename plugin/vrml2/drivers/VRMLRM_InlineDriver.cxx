/*
 * Collects the urls of an Inline body, then asks InlineContent for the group they stand for.
 */
#include <vrml2/drivers/VRMLRM_InlineDriver.hxx>

#include <vrml2/drivers/field_readers.hxx>

#include <scene/VRMLBase_InlineContent.hxx>

#include <string>
#include <vector>

namespace tevra {
namespace internal {

void VRMLRM_InlineDriver::Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const
{
  const char* aPosition = theText.data();
  std::vector<std::string> anUrls;
  ReadNodeBody(theText, theContext, [&](const auto& theName) {
    if (theName == "url") { // a second url field replaces the first
      Trash(theText);
      aPosition = theText.data(); // warnings point at the value
      anUrls.clear();
      VRMLRM_ParserHelper::Parse(theText, anUrls);
    }
  });
  // Called after the body is closed, so theText already stands behind the node whether or not
  // content is found. With no url field, aPosition is still the start of the body.
  const opencascade::handle<X3DGrouping_Group> aContent = InlineContent(anUrls, aPosition, theContext, 2);
  if (!aContent.IsNull()) {
    theNode = aContent.get();
  }
}

} // namespace internal
} // namespace tevra
