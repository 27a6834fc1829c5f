#include <vrml2/drivers/body_loops.hxx>

namespace tevra {
namespace internal {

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
