#include <vrml2/drivers/VRMLRM_TextDriver.hxx>

#include <vrml2/drivers/field_readers.hxx>

#include <scene/VRMLBase_NodeNames.hxx>
#include <scene/VRMLBase_TextCheck.hxx>

namespace tevra {
namespace internal {

void VRMLRM_TextDriver::Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const
{
  Trash(theText);
  const char* aPosition = theText.data(); // warnings point at the body
  opencascade::handle<X3DText_Text> aText = new X3DText_Text();
  opencascade::handle<X3DText_FontStyle> aUsedStyle; // of a `fontStyle USE name`
  ReadNodeStatements(theText, theContext, [&](const StatementHeader& theHeader) {
    if (theHeader.type == "string") {
      VRMLRM_ParserHelper::Parse(theText, aText->Strings());
    } else if (theHeader.type == "length") {
      AppendArray(theText, theContext, aText->Length());
    } else if (theHeader.type == "maxExtent") {
      ReadFloat(theText, aText->MaxExtent());
    } else if (theHeader.type == "fontStyle" || theHeader.type == VRMLBase_NodeName::FontStyle) {
      boost::intrusive_ptr<X3DCore_X3DNode> aNode;
      PasteStatement(theHeader, theText, theContext, aNode);
      FillSlot(theHeader, aNode, theContext, aText, aText->FontStyle());
      if (theHeader.IsNamedUse()) {
        aUsedStyle = opencascade::handle<X3DText_FontStyle>::DownCast(theContext.DEFContainer().Definition(theHeader.name));
      }
    }
  });
  if (aUsedStyle.IsNull()) {
    VRMLBase_WarnText(*aText, aPosition, theContext);
  } else {
    // The slot of a USE is filled once names are resolved; the text is checked with the
    // style the name stands for now, which is the one it gets.
    X3DText_Text aChecked;
    aChecked.Strings() = aText->Strings();
    aChecked.FontStyle() = aUsedStyle;
    VRMLBase_WarnText(aChecked, aPosition, theContext);
  }
  theNode = aText.get();
}

} // namespace internal
} // namespace tevra
