#ifndef VRMLRM_ProtoDriver_HeaderFile
#define VRMLRM_ProtoDriver_HeaderFile

#include <vrml2/drivers/VRMLRM_Driver.hxx>
#include <vrml2/proto/VRMLRM_ProtoRules.hxx>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace tevra {
namespace internal {

class VRMLRM_ProtoLibrary;

//! A PROTO of the file being read, used as a text macro: the body is kept as text cut at
//! its IS references, and an instance is the body with the instance's field values (or
//! the defaults) put in, read by the ordinary statement reader over the parse's own
//! context. The first node of the body gives the instance its type and is the one placed
//! (wrapped by what that node is: a shape part into a shape, an appearance part into an
//! appearance, a child into a group); the others are read and left out, as VRML97 has
//! them. DEF names of the body are its own. Events, routes and field types are not looked at.
class VRMLRM_ProtoDriver : public VRMLRM_Driver
{
public:
  //! Reads the interface and the body after a `PROTO name` header and advances theText
  //! past them (past the interface alone when no body follows; not at all when neither
  //! is there).
  static std::shared_ptr<VRMLRM_ProtoDriver> MakeProtoDriver(const std::string& theName, VRMLBase_View& theText);

  //! Reads one instance body `{ field value ... }` and hands back the instance node, or
  //! null when the body yields none. An instance body that cannot be read is left in
  //! the text and expands with the defaults and the entries read before the break.
  void Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const override;

  //! Paste for an instance given as the value of theField. A body whose first node is a
  //! shape part (geometry, appearance) or an appearance part (material, texture) is
  //! wrapped into a shape or an appearance; given for a field that takes such a part
  //! itself (`geometry MyGeometry { }`), the instance is that part instead of the wrapper.
  void PasteAs(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode,
               const std::string& theField) const;

  //! theProto of theLibrary, another file's, declared here as theName: its body uses the
  //! PROTOs of that file and resolves the urls written in it against it (those of the
  //! values an instance gives, against the file of the instance).
  static std::shared_ptr<VRMLRM_ProtoDriver> Imported(const std::string& theName, const VRMLRM_ProtoDriver& theProto,
                                                      const std::shared_ptr<const VRMLRM_ProtoLibrary>& theLibrary);

  const std::string& Name() const { return myName; }
  //! The body text cut at its references: text, name, text, name, ... (text first). A
  //! PROTO without segments is not registered.
  const std::vector<std::string>& BodySegments() const { return mySegments; }
  //! The declared field names, each declared once.
  const VRMLRM_ProtoFieldNames& FieldNames() const { return myFieldNames; }
  //! The default value text of the declared field theIndex.
  const std::string& Default(std::size_t theIndex) const { return myDefaults[theIndex]; }

private:
  VRMLRM_ProtoDriver(std::string theName, std::vector<std::string> theSegments, std::vector<std::string> theNames,
                     std::vector<std::string> theDefaults);

  std::string myName;
  std::vector<std::string> mySegments;
  VRMLRM_ProtoFieldNames myFieldNames;
  std::vector<std::string> myDefaults;           //!< by declared field
  std::vector<std::size_t> myReferences;         //!< by name segment: the declared field, or npos
  std::shared_ptr<const VRMLRM_ProtoLibrary> myLibrary; //!< of a PROTO of another file: that file's PROTOs
};

} // namespace internal
} // namespace tevra

#endif
