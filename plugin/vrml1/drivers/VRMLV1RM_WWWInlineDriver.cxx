#include <vrml1/drivers/VRMLV1RM_WWWInlineDriver.hxx>

#include <scene/VRMLBase_InlineContent.hxx>
#include <vrml1/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLV1RM_WWWInlineDriver::Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const
{
  const char* aPosition = theText.data();
  boost::intrusive_ptr<VRMLV1Schema_WWWInline> anInline(new VRMLV1Schema_WWWInline());
  ReadNodeBody(theText, theContext, [&](const VRMLBase_View& theName) {
    if (theName == "name") { // a second name replaces the first
      Trash(theText);
      aPosition = theText.data(); // warnings point at the value
      anInline->Url.clear();
      VRMLV1RM_ParserHelper::ParseString(theText, anInline->Url);
    } else if (theName == "bboxSize") {
      VRMLRM_ParserHelper::Parse(theText, anInline->BboxSize);
    } else if (theName == "bboxCenter") {
      VRMLRM_ParserHelper::Parse(theText, anInline->BboxCenter);
    }
  });
  // Read once the body is: the last name given is the file.
  if (!anInline->Url.empty()) {
    anInline->Content = InlineContent({anInline->Url}, aPosition, theContext, 1);
  }
  theEntity = std::move(anInline);
}

} // namespace internal
} // namespace tevra
