/*
 * Reads a link group, whose own fields and children are mixed in one body.
 */
#include <vrml1/drivers/VRMLV1RM_WWWAnchorDriver.hxx>

#include <vrml1/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLV1RM_WWWAnchorDriver::Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const
{
  PasteGroup<VRMLV1Schema_WWWAnchor>(theText, theContext, theEntity, [&](VRMLV1Schema_WWWAnchor& theAnchor, const StatementHeader& theHeader) {
    if (theHeader.type == "name") {
      VRMLV1RM_ParserHelper::ParseString(theText, theAnchor.Url);
    } else if (theHeader.type == "description") {
      VRMLV1RM_ParserHelper::ParseString(theText, theAnchor.Description);
    } else if (theHeader.field == "map") {
      // `map POINT` is two words, so the header holds both; name and description are followed by a
      // quoted string, which is still to be read.
      VRMLV1RM_SFEnumRecognizer::Recognize(theHeader.type, theAnchor.Map);
    } else {
      // False passes the statement on to be read as a child.
      return false;
    }
    return true;
  });
}

} // namespace internal
} // namespace tevra
