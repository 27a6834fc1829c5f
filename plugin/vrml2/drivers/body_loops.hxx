#ifndef VRMLRM_body_loops_HeaderFile
#define VRMLRM_body_loops_HeaderFile

// The loops every VRML 2.0 driver reads its node body with: the field loop (field name,
// then the value the driver reads), the statement loop (statement header, then what the
// driver does with it), the children reader, and the reader of a shared array.

#include <vrml2/def_container.hxx>
#include <vrml2/parser.hxx>
#include <vrml2/rules.hxx>
#include <scene/VRMLBase_ReadReport.hxx>

#include <string>

namespace tevra {
namespace internal {

//! A PROTO declared between the fields of a node body, as VRML allows, read when
//! theName (the word just read) is "PROTO": registered like one between statements.
//! False when theName is no PROTO keyword.
bool ReadFieldProto(const VRMLBase_View& theName, VRMLBase_View& theText, VRMLRM_ParserContext& theContext);

//! Other versions have no PROTO.
template <typename Context>
bool ReadFieldProto(const VRMLBase_View&, VRMLBase_View&, Context&)
{
  return false;
}

//! Field names up to (not including) the `}` that closes the body; theOnField(name)
//! reads the value of each field it knows. Context is the parse context of either
//! version (it gives the hang-up guard).
template <typename Context, typename OnField>
void ReadFields(VRMLBase_View& theText, Context& theContext, OnField&& theOnField)
{
  while (!IsNext(theText, VRMLRM_Token::CloseBrace)) {
    const auto aName = ReadFieldName(theText);
    theContext.Guard().Update(theText);
    if (!ReadFieldProto(aName, theText, theContext)) {
      theOnField(aName);
    }
  }
}

//! A node body `{ field value ... }` read field by field.
template <typename Context, typename OnField>
void ReadNodeBody(VRMLBase_View& theText, Context& theContext, OnField&& theOnField)
{
  ConsumeOpenBracket(theText);
  ReadFields(theText, theContext, theOnField);
  ConsumeCloseBracket(theText);
}

//! A node body `{ statement ... }` read statement by statement; theOnStatement(header)
//! reads what follows each header.
template <typename Context, typename OnStatement>
void ReadNodeStatements(VRMLBase_View& theText, Context& theContext, OnStatement&& theOnStatement)
{
  ConsumeOpenBracket(theText);
  while (!IsNext(theText, VRMLRM_Token::CloseBrace)) {
    StatementHeader aHeader;
    ReadStatementHeader(aHeader, theText, theContext.Guard());
    theOnStatement(static_cast<const StatementHeader&>(aHeader));
  }
  ConsumeCloseBracket(theText);
}

//! The value of a multiple-node field (`children`, `choice`, `level`): one statement, or
//! a bracketed list of them, appended to theGroup's children.
void ParseChildren(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, X3DGrouping_X3DGroupingNode& theGroup);

//! The warning texts for what a number list could not take.
std::string UnreadValueMessage(const VRMLBase_View& theToken);
std::string TakenAsIntegerMessage(const VRMLBase_View& theToken);

//! Gives the read's warnings for what a number list could not take. Context is the parse
//! context of either version.
template <typename Context>
class VRMLRM_ListWarnings final : public VRMLRM_ListReport
{
public:
  explicit VRMLRM_ListWarnings(Context& theContext) : myContext(theContext) {}

  void Unread(const VRMLBase_View& theToken) override
  {
    myContext.Warn(VRMLBase_WarningKind::UnreadValue, theToken.data(), UnreadValueMessage(theToken));
  }

  void TakenAsInteger(const VRMLBase_View& theToken) override
  {
    myContext.Warn(VRMLBase_WarningKind::RealAsInteger, theToken.data(), TakenAsIntegerMessage(theToken));
  }

private:
  Context& myContext;
};

//! Reads a list value into theSlot, creating the array first when the slot is empty;
//! a second occurrence of the field extends the array. What the list cannot take is a
//! warning of the read.
template <typename Context, typename Array>
void AppendArray(VRMLBase_View& theText, Context& theContext, opencascade::handle<Array>& theSlot)
{
  if (theSlot.IsNull()) {
    theSlot = new Array();
  }
  VRMLRM_ListWarnings<Context> aWarnings(theContext);
  VRMLRM_ParserHelper::Parse(theText, *theSlot, &aWarnings);
}

//! The value of a property node (`coord Coordinate { point [...] }`, `coord USE C`) read
//! into theSlot, a field of theOwner; DEF and USE name the array itself.
template <typename Array>
void PasteSharedArray(const StatementHeader& theHeader, VRMLBase_View& theText, VRMLRM_ParserContext& theContext,
                      const opencascade::handle<Standard_Transient>& theOwner, opencascade::handle<Array>& theSlot)
{
  if (theHeader.IsNamedUse()) {
    theContext.DEFContainer().RegisterUse(theContext.UseName(theHeader), theOwner, theSlot, theHeader.position);
    return;
  }
  AppendArray(theText, theContext, theSlot);
  if (theHeader.keyword == "DEF") {
    theContext.DEFContainer().Define(theContext.DefName(theHeader), theSlot);
  }
}

//! The statements every composed geometry reads alike: its property nodes (`normal`,
//! `color`, `texCoord`, each a node, a DEF or a USE) and the flags ccw, colorPerVertex
//! and normalPerVertex. False when the statement is none of these.
bool PasteComposedGeometryField(const StatementHeader& theHeader, VRMLBase_View& theText, VRMLRM_ParserContext& theContext,
                                X3DRendering_X3DComposedGeometryNode& theGeometry);

//! Puts the node of a statement into a node slot of theOwner: a node replaces what the
//! slot held; a USE makes the slot wait for its name.
template <typename T>
void FillSlot(const StatementHeader& theHeader, const boost::intrusive_ptr<X3DCore_X3DNode>& theNode, VRMLRM_ParserContext& theContext,
              const opencascade::handle<Standard_Transient>& theOwner, opencascade::handle<T>& theSlot)
{
  if (theNode) {
    theSlot = opencascade::handle<T>::DownCast(ToHandle(theNode));
  }
  if (theHeader.IsNamedUse()) {
    theContext.DEFContainer().RegisterUse(theContext.UseName(theHeader), theOwner, theSlot, theHeader.position);
  }
}

} // namespace internal
} // namespace tevra

#endif
