#include <vrml1/drivers/VRMLV1RM_AsciiTextDriver.hxx>

#include <vrml1/drivers/field_readers.hxx>

#include <scene/VRMLBase_TextCheck.hxx>

namespace tevra {
namespace internal {

void VRMLV1RM_AsciiTextDriver::Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const
{
  Trash(theText);
  const char* aPosition = theText.data(); // warnings point at the body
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
  // The font style in force is known only when the tree is walked: the characters are
  // checked against the default font, which has the same ones in the installed families.
  const auto& anAsciiText = static_cast<const VRMLV1Schema_AsciiText&>(*theEntity);
  X3DText_Text aText;
  for (const Base_String& aString : anAsciiText.String) {
    aText.Strings().push_back(aString.ToStdString());
  }
  VRMLBase_WarnText(aText, aPosition, theContext);
}

} // namespace internal
} // namespace tevra
