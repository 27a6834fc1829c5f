#ifndef VRMLRM_ProtoRules_HeaderFile
#define VRMLRM_ProtoRules_HeaderFile

// The text rules of PROTO: the interface and body of a declaration, the body cut at its
// IS references, and the field values of an instance. Hand-written over the character
// classes like the lexical rules they build on; each is linear and does not recurse.
// Every rule works on [theFirst, theLast) and never reads outside it; the pieces it
// hands back are slices of the text.

#include <syntax/rules.hxx>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace tevra {
namespace internal {

//! One declaration of a PROTO interface: `kind type name default`. The type is not kept.
struct VRMLRM_ProtoDeclaration
{
  VRMLBase_View Kind;    //!< field, exposedField, eventIn, eventOut, or any other word
  VRMLBase_View Name;
  VRMLBase_View Default; //!< the default value text, possibly empty
};

//! The declared field names of a PROTO, for the instance rules.
class VRMLRM_ProtoFieldNames
{
public:
  //! theNames must be unique.
  explicit VRMLRM_ProtoFieldNames(std::vector<std::string> theNames);

  //! The index of the longest declared name that theP starts with, and its length;
  //! {npos, 0} when none.
  std::pair<std::size_t, std::size_t> Match(VRMLRM_Iterator theP, VRMLRM_Iterator theLast) const noexcept;

  //! Whether a declared name stands at theP as a whole word.
  bool IsNameAt(VRMLRM_Iterator theP, VRMLRM_Iterator theLast) const noexcept;

  std::size_t Size() const noexcept { return myNames.size(); }
  const std::string& Name(std::size_t theIndex) const { return myNames[theIndex]; }

  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

private:
  std::vector<std::string> myNames;
  std::vector<std::size_t> myByLength; //!< indices into myNames, longest name first
};

//! The PROTO rules.
class VRMLRM_ProtoRules
{
public:
  //! `[ declaration ... ]` after trash. Each declaration is a kind and a field name (two
  //! identifiers) around a type word, then the default value: the text up to a line
  //! end, one of `#` `{` `[` `]` or a kind word standing alone, then a braced or
  //! bracketed block if one follows there; quoted strings are taken whole. Appends the
  //! complete declarations read; true and theFirst past the `]` when the interface
  //! closes, false and theFirst unchanged when it is absent or breaks off.
  static bool Interface(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, std::vector<VRMLRM_ProtoDeclaration>& theDeclarations);

  //! White space, then a braced block (a nested block must follow another character);
  //! theBody gets the text between its outer braces. False and theFirst unchanged when
  //! there is none.
  static bool Body(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, VRMLBase_View& theBody);

  //! The body cut at its IS references into text, name, text, name, ..., text first,
  //! the white space at its start dropped. IS counts as a whole word outside comments
  //! and strings, followed by white space and a name; anywhere else it is text, and so
  //! are the references inside a PROTO declared in the body (they are that PROTO's). A
  //! body without any gives one text segment; a body that starts with a reference gives
  //! none.
  static std::vector<std::string> SplitAtIs(const VRMLBase_View& theBody);

  //! An instance body `{ name value ... }` after trash. An entry is a declared field name,
  //! trash (none before a `[` or `{`), and one or more value pieces: a braced or bracketed block, a quoted string
  //! (quotes kept), or a run of printable characters up to a line end, a bracket, a
  //! quote, a comment or a declared name standing alone; the separators after a piece
  //! belong to it. An entry's value is the text from its first piece to the end of its
  //! last. Appends the entries read, in order (pairs of field index and value), also
  //! those before a point where the instance breaks off; true and theFirst past the `}`
  //! when the instance closes, false and theFirst unchanged otherwise.
  static bool Instance(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, const VRMLRM_ProtoFieldNames& theNames,
                       std::vector<std::pair<std::size_t, VRMLBase_View>>& theEntries);
};

} // namespace internal
} // namespace tevra

#endif
