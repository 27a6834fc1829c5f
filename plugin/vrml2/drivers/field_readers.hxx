#ifndef VRMLRM_field_readers_HeaderFile
#define VRMLRM_field_readers_HeaderFile

// What the VRML 2.0 drivers read their bodies with beyond the loops both versions share:
// the children reader, the reader of a shared array and the node slots, over the VRML
// 2.0 parse context and its DEF/USE registry.

#include <syntax/body_loops.hxx>
#include <vrml2/def_container.hxx>
#include <vrml2/parser.hxx>

namespace tevra {
namespace internal {

//! The value of a multiple-node field (`children`, `choice`, `level`): one statement, or
//! a bracketed list of them, appended to theGroup's children.
void ParseChildren(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, X3DGrouping_X3DGroupingNode& theGroup);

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
  if (theHeader.keyword == VRMLBase_Keyword::Def) {
    theContext.DEFContainer().Define(theContext.DefName(theHeader), theSlot);
  }
}

//! The statements every composed geometry reads alike: its property nodes (`normal`,
//! `color`, `texCoord`, each a node, a DEF or a USE) and the flags ccw, colorPerVertex
//! and normalPerVertex. False when the statement is none of these.
bool PasteComposedGeometryField(const StatementHeader& theHeader, VRMLBase_View& theText, VRMLRM_ParserContext& theContext,
                                X3DRendering_X3DComposedGeometryNode& theGeometry);

//! The colour node of a statement (`color Color { color [...] }`, a DEF or a USE) read
//! into theGeometry's colour slot. False when the statement gives no colour node.
bool PasteColorField(const StatementHeader& theHeader, VRMLBase_View& theText, VRMLRM_ParserContext& theContext,
                     X3DRendering_X3DGeometryNode& theGeometry);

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
