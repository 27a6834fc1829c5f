#ifndef VRMLRM_statement_header_HeaderFile
#define VRMLRM_statement_header_HeaderFile

#include <scene/VRMLBase_Keyword.hxx>
#include <scene/VRMLBase_Scene.hxx>
#include <syntax/VRMLBase_ParserHangupDetector.hxx>

#include <string>

namespace tevra {
namespace internal {

//! The head of one statement: `DEF name type`, `field USE name`, `field type`, ...
struct StatementHeader
{
  //! Def, Use, Proto, ExternProto or None. The words of a PROTO or EXTERNPROTO header
  //! stay where a node's would (type "PROTO"; field "EXTERNPROTO" and type its name),
  //! as VRML 1.0, which has neither, reads them.
  VRMLBase_Keyword keyword = VRMLBase_Keyword::None;
  std::string name;  //!< DEF / USE name; the PROTO name of a PROTO statement
  std::string type;  //!< node type; "PROTO"; the field name of `field USE name`
  std::string field; //!< the field name in front of a node given as a field value
  const char* position = nullptr; //!< where the header starts in the text read
  const char* namePosition = nullptr; //!< where the DEF or USE name starts

  //! A `USE` with a name: whatever the statement fills waits for that name.
  bool IsNamedUse() const { return keyword == VRMLBase_Keyword::Use && !name.empty(); }
};

//! Reads one statement header, advances the text past it and calls the guard.
void ReadStatementHeader(StatementHeader& theHeader, VRMLBase_View& theText, VRMLBase_ParserHangupDetector& theGuard);

} // namespace internal
} // namespace tevra

#endif
