/*
 * Fills a text node from its body: PasteEntityFields makes the entity, passes each field name to
 * the lambda, and sets the handle once the whole body is read.
 */
#include <vrml1/drivers/VRMLV1RM_AsciiTextDriver.hxx>

#include <vrml1/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLV1RM_AsciiTextDriver::Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const
{
  // The lambda's theEntity is the concrete node; it hides the outer handle of the same name.
  PasteEntityFields<VRMLV1Schema_AsciiText>(theText, theContext, theEntity, [&](VRMLV1Schema_AsciiText& theEntity, const VRMLBase_View& theName) {
    if (theName == "string") {
      VRMLRM_ParserHelper::Parse(theText, theEntity.String);
    } else if (theName == "spacing") {
      ReadFloat(theText, theEntity.Spacing);
    } else if (theName == "justification") {
      VRMLV1RM_ParserHelper::Parse(theText, theEntity.Justification);
    } else if (theName == "width") {
      AppendArray(theText, theContext, theEntity.Width);
    }
  });
}

} // namespace internal
} // namespace tevra
