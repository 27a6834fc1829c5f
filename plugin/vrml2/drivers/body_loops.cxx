#include <vrml2/drivers/body_loops.hxx>

namespace tevra {
namespace internal {

bool ReadFieldProto(const VRMLBase_View& theName, VRMLBase_View& theText, VRMLRM_ParserContext& theContext)
{
  if (theName != "PROTO") {
    return false;
  }
  // the statement reader reads it again from its keyword
  VRMLBase_View aText(theName.data(), static_cast<std::size_t>(VRMLRM_End(theText) - theName.data()));
  StatementHeader aHeader;
  ReadStatementHeader(aHeader, aText, theContext.Guard());
  if (aHeader.type != "PROTO") {
    return false;
  }
  boost::intrusive_ptr<X3DCore_X3DNode> aNode;
  PasteStatement(aHeader, aText, theContext, aNode);
  theText = aText;
  return true;
}

void ParseChildren(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, X3DGrouping_X3DGroupingNode& theGroup)
{
  const bool isList = IsNext(theText, VRMLRM_Token::OpenBracket);
  if (isList) {
    ConsumeOpenBracket(theText);
  }
  for (;;) {
    if (isList && IsNext(theText, VRMLRM_Token::CloseBracket)) {
      ConsumeCloseBracket(theText);
      return;
    }
    StatementHeader aHeader;
    ReadStatementHeader(aHeader, theText, theContext.Guard());
    boost::intrusive_ptr<X3DCore_X3DNode> aNode;
    PasteStatement(aHeader, theText, theContext, aNode);
    AppendStatementChild(aHeader, aNode, theGroup, theContext);
    if (!isList) {
      return;
    }
  }
}

} // namespace internal
} // namespace tevra
