#ifndef VRMLV1RM_field_readers_HeaderFile
#define VRMLV1RM_field_readers_HeaderFile

// What the VRML 1.0 drivers read their bodies with: the body loops both versions share,
// over the VRML 1.0 parse context.

#include <syntax/body_loops.hxx>
#include <vrml1/parser.hxx>
#include <vrml1/rules.hxx>
#include <vrml1/schema/VRMLV1Schema_Entities.hxx>

namespace tevra {
namespace internal {

//! Makes the entity, reads the body `{ field value ... }` with theOnField(entity, name)
//! reading the values it knows, and hands the entity back.
template <typename Entity, typename OnField>
void PasteEntityFields(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity,
                       OnField&& theOnField)
{
  boost::intrusive_ptr<Entity> anEntity(new Entity());
  ReadNodeBody(theText, theContext, [&](const VRMLBase_View& theName) { theOnField(*anEntity, theName); });
  theEntity = std::move(anEntity);
}

//! Reads a group body `{ statement ... }`: theOnOwnField(group, header) takes the
//! group's own field forms and returns true; every other statement is a child.
template <typename Group, typename OnOwnField>
void ReadGroupStatements(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, Group& theGroup, OnOwnField&& theOnOwnField,
                         bool theTicksProgress = false)
{
  ReadNodeStatements(theText, theContext, [&](const StatementHeader& theHeader) {
    if (!theOnOwnField(theGroup, theHeader)) {
      if (theTicksProgress) {
        theContext.TickProgress();
      }
      ParseChildNode(theHeader, theText, theContext, theGroup);
    }
  });
}

//! Makes the group, reads its body and hands it back.
template <typename Group, typename OnOwnField>
void PasteGroup(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity, OnOwnField&& theOnOwnField)
{
  boost::intrusive_ptr<Group> aGroup(new Group());
  ReadGroupStatements(theText, theContext, *aGroup, theOnOwnField);
  theEntity = std::move(aGroup);
}

} // namespace internal
} // namespace tevra

#endif
