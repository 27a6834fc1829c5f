#ifndef VRMLRM_rules_grammar_HeaderFile
#define VRMLRM_rules_grammar_HeaderFile

// The lexical rules as Boost.Spirit Qi rules, for grammars built on top of them.
// Iterators are plain character pointers into the mapped text.

#include <syntax/rules.hxx>

#include <boost/spirit/include/qi.hpp>

#include <string>
#include <type_traits>
#include <vector>

namespace tevra {
namespace internal {

//! Wraps a hand-written rule of VRMLRM_Lexer as a Qi parser (no attribute); it pre-skips
//! with the skipper it is called with, like any Qi primitive.
template <bool (*Match)(VRMLRM_Iterator&, VRMLRM_Iterator)>
struct VRMLRM_HandRule : boost::spirit::qi::primitive_parser<VRMLRM_HandRule<Match>>
{
  template <typename Context, typename Iterator>
  struct attribute
  {
    typedef boost::spirit::unused_type type;
  };

  template <typename Iterator, typename Context, typename Skipper, typename Attribute>
  bool parse(Iterator& theFirst, const Iterator& theLast, Context&, const Skipper& theSkipper, Attribute&) const
  {
    static_assert(std::is_same<Iterator, VRMLRM_Iterator>::value, "rules run over character pointers");
    boost::spirit::qi::skip_over(theFirst, theLast, theSkipper);
    return Match(theFirst, theLast);
  }

  template <typename Context>
  boost::spirit::info what(Context&) const
  {
    return boost::spirit::info("vrml-rule");
  }
};

//! The named rules, built once; immutable and shared by all parses. Rules without an
//! attribute see every character (no skipper); pass Trash as skipper where the rule says
//! "with Trash as skipper".
class VRMLRM_Grammar
{
public:
  typedef boost::spirit::qi::rule<VRMLRM_Iterator, std::string()> TextRule;

  //! The one instance (built on first use; rules_grammar.cxx makes that first use at
  //! load time).
  static const VRMLRM_Grammar& Get();

  VRMLRM_Grammar(const VRMLRM_Grammar&) = delete;
  VRMLRM_Grammar& operator=(const VRMLRM_Grammar&) = delete;

  // Character classes (one byte each).
  VRMLRM_Rule WhiteSpace;
  VRMLRM_Rule Blank;
  VRMLRM_Rule Letter;
  VRMLRM_Rule Digit;
  VRMLRM_Rule SeparatorChar;
  VRMLRM_Rule IdentifierStartChar;
  VRMLRM_Rule IdentifierPartChar;
  VRMLRM_Rule NumberRunStartChar;

  VRMLRM_Rule LineEnd;     //!< CR LF, CR, LF, or the end of the text
  VRMLRM_Rule Comment;     //!< '#' up to the line end
  VRMLRM_Rule CommentLine; //!< Comment, LineEnd
  TrashDataSkipper Trash;  //!< *Comment >> +(SeparatorChar >> *Comment)
  VRMLRM_Rule NumberRun;   //!< VRMLRM_Lexer::NumberRun
  VRMLRM_Rule AnyStringToken; //!< a quoted string, passed over (VRMLRM_Lexer::QuotedString)
  VRMLRM_Rule BracedBlock;
  VRMLRM_Rule BracketedBlock;
  VRMLRM_Rule RouteLine;
  VRMLRM_Rule SkipOver;
  VRMLRM_Rule Identifier;
  TextRule IdentifierText; //!< Identifier with its text as value
  VRMLRM_Rule OpenBracketChar;
  VRMLRM_Rule CloseBracketChar;
  boost::spirit::qi::symbols<char, bool> BoolSymbols;
  //! Everything after the first "#VRML": blanks, 'V', the version number (the value), the
  //! rest of the line and its line end.
  boost::spirit::qi::rule<VRMLRM_Iterator, int()> VersionHeader;

  // The single-character rules for IsNext.
  VRMLRM_Rule OpenBracket;
  VRMLRM_Rule CloseBracket;
  VRMLRM_Rule OpenBrace;
  VRMLRM_Rule CloseBrace;

private:
  VRMLRM_Grammar();
};

} // namespace internal
} // namespace tevra

#endif
