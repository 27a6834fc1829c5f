#ifndef VRMLBase_Keyword_HeaderFile
#define VRMLBase_Keyword_HeaderFile

#include <scene/VRMLBase_Scene.hxx>

#include <cstddef>

namespace tevra {
namespace internal {

//! The words of the language's statements, which no name may be: the one list the
//! statement reader, the writer and the parallel reader's scan spell them from.
enum class VRMLBase_Keyword : unsigned char
{
  None, //!< no keyword: `Type`, `field Type`, `field value`
  Def,
  Use,
  Proto,
  ExternProto,
  Route,
  To,
  Is,
  True,
  False,
  Null
};

//! The spellings, in the order of VRMLBase_Keyword (None has none).
constexpr VRMLBase_View THE_KEYWORD_TEXTS[] = {"",   "DEF", "USE",  "PROTO", "EXTERNPROTO", "ROUTE",
                                               "TO", "IS",  "TRUE", "FALSE", "NULL"};

//! The keyword's spelling in the text.
constexpr VRMLBase_View VRMLBase_KeywordText(VRMLBase_Keyword theKeyword) noexcept
{
  return THE_KEYWORD_TEXTS[static_cast<std::size_t>(theKeyword)];
}

//! The keyword theWord spells, or None.
inline VRMLBase_Keyword VRMLBase_FindKeyword(const VRMLBase_View& theWord) noexcept
{
  constexpr std::size_t aCount = sizeof(THE_KEYWORD_TEXTS) / sizeof(THE_KEYWORD_TEXTS[0]);
  for (std::size_t i = 1; i < aCount; ++i) {
    if (THE_KEYWORD_TEXTS[i] == theWord) {
      return static_cast<VRMLBase_Keyword>(i);
    }
  }
  return VRMLBase_Keyword::None;
}

//! The words that declare a PROTO's interface, which no name may be either.
constexpr VRMLBase_View THE_INTERFACE_WORDS[] = {"eventIn", "eventOut", "exposedField", "field"};

} // namespace internal
} // namespace tevra

#endif
