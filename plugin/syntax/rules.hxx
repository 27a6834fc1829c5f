#ifndef VRMLRM_rules_HeaderFile
#define VRMLRM_rules_HeaderFile

// The lexical rules of VRML text and the value readers every driver reads through.
//
// Every function takes the text as a view and advances it exactly past what it consumed.
// The text is the mapped file and is not NUL-terminated: nothing here reads outside
// [data(), data() + size()).
//
// Three layers:
// - VRMLRM_CharClass: the byte classes (white space, separators, letters, ...).
// - VRMLRM_Lexer: the named rules as hand-callable functions over [first, last).
// - The readers (ReadInt32, ReadFieldName, ...) and VRMLRM_ParserHelper::Parse.
// The same rules exist as Boost.Spirit Qi rules, for building grammars on top of them,
// in syntax/rules_grammar.hxx (VRMLRM_Grammar). Each rule has one definition: the hot
// ones (character classes, LineEnd, Comment, Trash, Identifier, quoted strings and their
// values, the balanced blocks, NumberRun, RouteLine, SkipOver, numbers, BracketCounter,
// the number and string lists, IsNext) are written by hand, and wrapped as Qi parsers
// where a grammar may want them; BoolSymbols and VersionHeader are Qi rules that the
// functions here run.
//
// Whatever passes over text (SkipOver, the blocks, the bracket counter) passes comments
// and quoted strings whole: a bracket or a quote inside them is text. In a string a
// backslash escapes a following double quote or backslash; any other backslash is text.

#include <scene/VRMLBase_Scene.hxx>
#include <syntax/VRMLBase_WatchScope.hxx>

#include <boost/spirit/home/qi/nonterminal/nonterminal_fwd.hpp>

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace tevra {
namespace internal {

typedef const char* VRMLRM_Iterator;

//! A rule without attribute over the mapped text (see syntax/rules_grammar.hxx).
typedef boost::spirit::qi::rule<VRMLRM_Iterator> VRMLRM_Rule;

//! The type of the Trash rule, the skipper of the value readers.
typedef VRMLRM_Rule TrashDataSkipper;

//! Byte classes. A byte is read as unsigned (0x80 to 0xFF are Latin-1 code points).
class VRMLRM_CharClass
{
public:
  enum : uint16_t
  {
    WhiteSpace = 1,        //!< 0x09 to 0x0D, 0x20, 0x85, 0xA0
    Blank = 2,             //!< 0x09, 0x20, 0xA0
    Separator = 4,         //!< white space or one of ",:;!~"
    Letter = 8,            //!< A-Z, a-z
    Digit = 16,            //!< 0-9
    IdentifierStart = 32,  //!< letter or '_'
    IdentifierPart = 64,   //!< letter, digit, '_' or '-'
    NumberRunStart = 128,  //!< digit or one of ".,-"
    NamePart = 256,        //!< a byte of a DEF / USE name: not a control character, blank,
                           //!< quote or one of "#,[]{}"; every byte from 0x80 up (UTF-8)
    RealTail = 512         //!< '.', 'e' or 'E': after the digits of an integer, a real goes on
  };

  static bool Is(char theChar, uint16_t theClasses) noexcept;
  static bool IsWhiteSpace(char c) noexcept { return Is(c, WhiteSpace); }
  static bool IsBlank(char c) noexcept { return Is(c, Blank); }
  static bool IsSeparator(char c) noexcept { return Is(c, Separator); }
  static bool IsLetter(char c) noexcept { return Is(c, Letter); }
  static bool IsDigit(char c) noexcept { return Is(c, Digit); }
  //! CR or LF.
  static bool IsLineBreak(char c) noexcept { return c == '\r' || c == '\n'; }

  //! The classes of every byte.
  static constexpr std::array<uint16_t, 256> MakeTable() noexcept
  {
    std::array<uint16_t, 256> aTable{};
    for (int c = 0; c < 256; ++c) {
      const bool isWhite = (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0;
      const bool isLetter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
      const bool isDigit = c >= '0' && c <= '9';
      int aClasses = 0;
      aClasses |= isWhite ? WhiteSpace | Separator : 0;
      aClasses |= (c == 0x09 || c == 0x20 || c == 0xA0) ? Blank : 0;
      aClasses |= (c == ',' || c == ':' || c == ';' || c == '!' || c == '~') ? Separator : 0;
      aClasses |= isLetter ? Letter : 0;
      aClasses |= isDigit ? Digit : 0;
      aClasses |= (isLetter || c == '_') ? IdentifierStart | IdentifierPart : 0;
      aClasses |= (isDigit || c == '-') ? IdentifierPart : 0;
      aClasses |= (isDigit || c == '.' || c == ',' || c == '-') ? NumberRunStart : 0;
      const bool isNameStop = c <= 0x20 || c == 0x7F || c == '"' || c == '\'' || c == '#' || c == ',' || c == '[' || c == ']'
                              || c == '{' || c == '}';
      aClasses |= isNameStop ? 0 : NamePart;
      aClasses |= (c == '.' || c == 'e' || c == 'E') ? RealTail : 0;
      aTable[static_cast<std::size_t>(c)] = static_cast<uint16_t>(aClasses);
    }
    return aTable;
  }
};

inline constexpr std::array<uint16_t, 256> VRMLRM_CHAR_CLASSES = VRMLRM_CharClass::MakeTable();

inline bool VRMLRM_CharClass::Is(char theChar, uint16_t theClasses) noexcept
{
  return (VRMLRM_CHAR_CLASSES[static_cast<unsigned char>(theChar)] & theClasses) != 0;
}

//! The named rules as functions over [theFirst, theLast), without a skipper. A rule that
//! matches advances theFirst past its match and returns true; one that does not returns
//! false and leaves theFirst where it was. Rules that may match nothing return true.
class VRMLRM_Lexer
{
public:
  //! CR LF, a lone CR or a lone LF, or the end of the text.
  static bool LineEnd(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept;

  //! '#' and everything up to, not including, the next line end.
  static bool Comment(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept;

  //! One match of Trash: comments, then one or more (separator, comments).
  static bool Trash(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept;

  //! Trash used as a skipper: as many matches as follow (possibly none).
  static void SkipTrash(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept;

  //! A double- or single-quoted string, passed whole: up to the first quote of its kind
  //! that no backslash escapes (\" and \\ are the escapes; any other backslash is an
  //! ordinary character). One that never closes does not match. theRaw (if given)
  //! receives the text between the quotes as a slice of the input, escapes as written.
  static bool QuotedString(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, VRMLBase_View* theRaw = nullptr) noexcept;

  //! QuotedString with its value: the text between the quotes, with \" and \\ resolved
  //! inside double quotes (single quotes, an extension, keep every backslash).
  static bool String(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, std::string& theValue);

  //! A balanced block from '{' to its matching '}' / '[' to ']'. Brackets inside comments
  //! and strings do not count; an unclosed block does not match. Linear, no recursion.
  static bool BracedBlock(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept;
  static bool BracketedBlock(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept;

  //! The block variants whose text is wanted (PROTO bodies): as the blocks above, but a
  //! nested block must follow some other character ("[[1 2] ]" does not match).
  static bool BracedText(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept;
  static bool BracketedText(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept;

  //! A letter or '_', then letters, digits, '_' or '-'.
  static bool Identifier(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, VRMLBase_View* theValue = nullptr) noexcept;

  //! Numbers with the white space between them: digits and ".,-", a '+' in front of a
  //! digit or '.', and an exponent ("1e-5", "2E+3") with its number, so that the word
  //! after a run is never the tail of a number.
  static bool NumberRun(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept;

  //! "ROUTE" and the rest of its line with the line end.
  static bool RouteLine(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept;

  //! Passes over comment lines, balanced blocks, strings, number runs and ROUTE lines with
  //! the separators between them. Always succeeds.
  static void SkipOver(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept;

  //! Numbers, without a skipper. An integer is an optional sign and decimal digits that fit
  //! 32 bits, or 0x and hexadecimal digits that fit 32 bits (0xFFFFFFFF is -1, as the bits
  //! of a pixel); a real has an optional sign, digits with an optional fraction ("1",
  //! "1.", ".5"), an optional exponent taken only when digits follow, or nan / inf /
  //! infinity in any case. Reals are rounded correctly to the target precision.
  static bool Int32(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, int32_t& theValue) noexcept;
  static bool Float(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, float& theValue) noexcept;
  static bool Double(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, double& theValue) noexcept;

  //! BracketCounter: passes trash and text up to the first number, counting the '{' and
  //! '[' met on the way; stops in front of a number (nan and inf included) or a closing
  //! bracket.
  static int BracketCounter(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept;
};

//! Told of each ROUTE statement SkipOver passes over: the reader converts no events, and
//! says so. Set per parse, on the parse's thread, by VRMLRM_RouteWatchScope.
class VRMLRM_RouteWatch
{
public:
  //! A ROUTE statement begins at thePosition.
  virtual void RouteAt(const char* thePosition) noexcept = 0;

protected:
  ~VRMLRM_RouteWatch() = default;
};

using VRMLRM_RouteWatchScope = VRMLBase_WatchScope<VRMLRM_RouteWatch>;

//! The sizes from which the readers use several cores. Tests and fuzz targets lower them
//! to reach the parallel paths with small texts; a read takes them as it starts.
struct VRMLRM_ParallelSizes
{
  std::atomic<std::size_t> Text{std::size_t(2) << 20};       //!< text read in parts
  std::atomic<std::size_t> LeastPart{std::size_t(64) << 10}; //!< the least part of such a text
  //! A number list read in chunks, in bytes: below this the threads' wake-up costs more
  //! than the chunks save (a file of many 40 KB lists read half as fast at 16 KB).
  std::atomic<std::size_t> List{std::size_t(256) << 10};
  std::atomic<std::size_t> ListChunk{std::size_t(32) << 10}; //!< the chunks of such a list

  static VRMLRM_ParallelSizes& Active();
};

//! The end of the view's text.
inline VRMLRM_Iterator VRMLRM_End(const VRMLBase_View& theText) noexcept
{
  return theText.data() + theText.size();
}

//! Advances the view to thePosition, a position inside it.
inline void VRMLRM_MoveTo(VRMLBase_View& theText, VRMLRM_Iterator thePosition) noexcept
{
  theText.remove_prefix(static_cast<std::size_t>(thePosition - theText.data()));
}

//! Passes over trash (as many matches as follow).
void Trash(VRMLBase_View& theText) noexcept;

//! Passes over what SkipOver accepts.
void SkipOver(VRMLBase_View& theText) noexcept;

//! One signed 32-bit integer / single / double precision number, Trash as skipper. On
//! success the value is stored, the trash after it is passed too, and true is returned;
//! on failure false, the view stays after the leading trash.
bool ReadInt32(VRMLBase_View& theText, int32_t& theValue) noexcept;
bool ReadFloat(VRMLBase_View& theText, float& theValue) noexcept;
bool ReadDouble(VRMLBase_View& theText, double& theValue) noexcept;

//! "TRUE" or "FALSE" (case-sensitive), Trash as skipper; writes the flag only on a match.
bool ReadBool(VRMLBase_View& theText, bool& theValue);

//! SkipOver, then an optional identifier: returns it as a slice of the text, or an empty
//! view.
VRMLBase_View ReadFieldName(VRMLBase_View& theText);

//! Passes trash, then one '{' or '[' if it is next and the trash after it; true if a
//! bracket was consumed.
bool ConsumeOpenBracket(VRMLBase_View& theText) noexcept;

//! SkipOver, then one '}' or ']'; consumes both only if the bracket is there.
bool ConsumeCloseBracket(VRMLBase_View& theText);

//! CountOpenBrackets: BracketCounter with Trash as skipper; returns the count.
int CountOpenBrackets(VRMLBase_View& theText) noexcept;

//! theCount times ConsumeCloseBracket (stops at the first bracket that is not there).
void ConsumeCloseBrackets(VRMLBase_View& theText, int theCount);

//! The single-character rules for IsNext.
enum class VRMLRM_Token
{
  OpenBracket,  //!< [
  CloseBracket, //!< ]
  OpenBrace,    //!< {
  CloseBrace    //!< }
};

//! Whether the rule matches after trash; consumes nothing.
bool IsNext(const VRMLBase_View& theText, const VRMLRM_Rule& theRule);
bool IsNext(const VRMLBase_View& theText, VRMLRM_Token theToken) noexcept;

//! The value an integer list keeps in the place of a token it cannot take: negative and
//! not -1, so it is neither an index nor the end of a face.
inline constexpr int32_t VRMLRM_BAD_INTEGER = INT32_MIN;

//! Told what a bracketed number list met that was no number of its kind. Each token is a
//! slice of the text, so its position can be shown.
class VRMLRM_ListReport
{
public:
  //! theToken kept its place in the list as a value that is none: NaN in a list of reals,
  //! VRMLRM_BAD_INTEGER in a list of integers.
  virtual void Unread(const VRMLBase_View& theToken) = 0;

  //! theToken, a real number without a fraction, was taken as the integer it equals.
  virtual void TakenAsInteger(const VRMLBase_View& theToken) = 0;

protected:
  ~VRMLRM_ListReport() = default;
};

//! Value readers over the text of a VRML file. Lists append to the container (a second
//! occurrence of a field extends it); an absent or malformed value is not an error, the
//! target keeps what it had.
//!
//! Inside the brackets of a list, every token up to the closing bracket takes one place:
//! a word or a value the list cannot take is no reason to stop, so the values after it
//! never shift or go missing; it becomes a value that is none (see VRMLRM_ListReport) and
//! is told to theReport when one is given. A list without brackets ends at the first
//! token that is no number.
class VRMLRM_ParserHelper
{
public:
  //! Reads the "#VRML Vn" header line: returns n and advances past the line, or returns
  //! -1 and leaves the text as it was.
  static int ParseVersion(VRMLBase_View& theText);

  //! Integer and single-precision lists: numbers, separators and comments. A real number
  //! without a fraction (2.0, 1e1) is taken in an integer list as the integer it equals.
  static void Parse(VRMLBase_View& theText, X3DBase_MFInt32& theValue, VRMLRM_ListReport* theReport = nullptr);
  static void Parse(VRMLBase_View& theText, X3DBase_MFFloat& theValue, VRMLRM_ListReport* theReport = nullptr);

  //! Lists of pairs / triples; an incomplete last element is dropped. Colours get alpha 1.
  static void Parse(VRMLBase_View& theText, X3DBase_MFVec2f& theValue, VRMLRM_ListReport* theReport = nullptr);
  static void Parse(VRMLBase_View& theText, X3DBase_MFVec3f& theValue, VRMLRM_ListReport* theReport = nullptr);
  static void Parse(VRMLBase_View& theText, X3DBase_MFVec3d& theValue, VRMLRM_ListReport* theReport = nullptr);
  static void Parse(VRMLBase_View& theText, X3DBase_MFColor& theValue, VRMLRM_ListReport* theReport = nullptr);

  //! Fixed-size values: components are read in order; the first one that fails ends the
  //! read, the components read so far are stored. A colour's alpha is left untouched.
  //! Return how many components were read.
  static std::size_t Parse(VRMLBase_View& theText, ModelData_Point& theValue);
  static std::size_t Parse(VRMLBase_View& theText, ModelData_Point2d& theValue);
  static std::size_t Parse(VRMLBase_View& theText, ModelData_Color& theValue);
  static std::size_t Parse(VRMLBase_View& theText, X3DBase_SFRotation& theValue);

  //! One quoted string, Trash as skipper; the target keeps its value if none is there.
  static void Parse(VRMLBase_View& theText, Base_String& theValue);
  static void Parse(VRMLBase_View& theText, std::string& theValue);

  //! A string list: '[' strings ']', or bare strings; appends one element per string.
  static void Parse(VRMLBase_View& theText, std::vector<Base_String>& theValue);
  static void Parse(VRMLBase_View& theText, std::vector<std::string>& theValue);
};

} // namespace internal
} // namespace tevra

#endif
