#ifndef VRMLV1RM_rules_HeaderFile
#define VRMLV1RM_rules_HeaderFile

// The value readers VRML 1.0 has of its own: enumeration words, bit masks and inline
// images. Everything else (trash, numbers, strings, lists, brackets) is read through the
// rules of syntax/rules.hxx, shared by both versions.

#include <syntax/rules.hxx>
#include <vrml1/VRMLV1RM_SFEnumRecognizer.hxx>

namespace tevra {
namespace internal {

class VRMLV1RM_ParserHelper
{
public:
  //! A word read as ReadFieldName reads one, then recognised. Throws VRMLBase_InvalidFile
  //! when nothing at all was consumed in front of `}` or `]` (`value}`): the field loop
  //! would stand there for ever.
  template <typename E>
  static void Parse(VRMLBase_View& theText, E& theValue)
  {
    VRMLV1RM_SFEnumRecognizer::Recognize(ReadEnumWord(theText), theValue);
  }

  //! `WORD` or `(WORD | WORD ...)`; the words replace those of theValue. A parenthesis
  //! that never closes is left unread, so the field loop stops at it.
  static void Parse(VRMLBase_View& theText, VRMLV1RM_SFBitMask& theValue);

  //! A quoted string, or a word written without quotes (VRML 1.0 files name texture
  //! files so: `filename ../maps/wood.jpg`): every character up to white space or a
  //! bracket. theValue keeps its value when neither is there.
  static void ParseString(VRMLBase_View& theText, std::string& theValue);

  //! Width, height, components, then the pixel numbers.
  static void Parse(VRMLBase_View& theText, VRMLV1RM_SFImage& theValue);

private:
  static boost::string_view ReadEnumWord(VRMLBase_View& theText);
};

} // namespace internal
} // namespace tevra

#endif
