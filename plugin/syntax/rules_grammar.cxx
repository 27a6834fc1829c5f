// The structural rules as Qi rules, and the lexer functions that run them.

#include <syntax/rules_grammar.hxx>

namespace tevra {
namespace internal {

namespace qi = boost::spirit::qi;

namespace {

// Classes is a bit mask, so a byte matches if it belongs to at least one of the classes given.
// Takes exactly one byte, and fails at the end of the text without reading it.
template <uint16_t Classes>
bool OneOf(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast)
{
  if (theFirst != theLast && VRMLRM_CharClass::Is(*theFirst, Classes)) {
    ++theFirst;
    return true;
  }
  return false;
}

typedef VRMLRM_CharClass CC;

// VRMLRM_HandRule needs a function of exactly two parameters. The default for the third parameter
// of Identifier is not part of its type, so it cannot be passed directly.
bool IdentifierMatch(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast)
{
  return VRMLRM_Lexer::Identifier(theFirst, theLast);
}

bool AnyStringMatch(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast)
{
  return VRMLRM_Lexer::QuotedString(theFirst, theLast);
}

// Reports a match even when nothing was skipped. Do not repeat this rule with * or +, as the loop
// would never end.
bool SkipOverRule(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast)
{
  VRMLRM_Lexer::SkipOver(theFirst, theLast);
  return true;
}

// Made at load time, so that no parse pays for (or races on) building the rules.
const VRMLRM_Grammar& THE_GRAMMAR_AT_LOAD = VRMLRM_Grammar::Get();

} // namespace

// The local static is built once, even if other static initializers or several threads call this
// first.
const VRMLRM_Grammar& VRMLRM_Grammar::Get()
{
  static const VRMLRM_Grammar THE_GRAMMAR;
  return THE_GRAMMAR;
}

// Qi expressions hold the rules they name by reference, so composed rules such as CommentLine
// depend on the members staying at their addresses.
VRMLRM_Grammar::VRMLRM_Grammar()
{
  WhiteSpace = VRMLRM_HandRule<&OneOf<CC::WhiteSpace>>();
  Blank = VRMLRM_HandRule<&OneOf<CC::Blank>>();
  Letter = VRMLRM_HandRule<&OneOf<CC::Letter>>();
  Digit = VRMLRM_HandRule<&OneOf<CC::Digit>>();
  SeparatorChar = VRMLRM_HandRule<&OneOf<CC::Separator>>();
  IdentifierStartChar = VRMLRM_HandRule<&OneOf<CC::IdentifierStart>>();
  IdentifierPartChar = VRMLRM_HandRule<&OneOf<CC::IdentifierPart>>();
  NumberRunStartChar = VRMLRM_HandRule<&OneOf<CC::NumberRunStart>>();

  LineEnd = VRMLRM_HandRule<&VRMLRM_Lexer::LineEnd>();
  Comment = VRMLRM_HandRule<&VRMLRM_Lexer::Comment>();
  // Also matches a comment that ends the text without a line break, because LineEnd accepts the
  // end.
  CommentLine = Comment >> LineEnd;
  Trash = VRMLRM_HandRule<&VRMLRM_Lexer::Trash>();
  NumberRun = VRMLRM_HandRule<&VRMLRM_Lexer::NumberRun>();

  AnyStringToken = VRMLRM_HandRule<&AnyStringMatch>();

  BracedBlock = VRMLRM_HandRule<&VRMLRM_Lexer::BracedBlock>();
  BracketedBlock = VRMLRM_HandRule<&VRMLRM_Lexer::BracketedBlock>();

  RouteLine = VRMLRM_HandRule<&VRMLRM_Lexer::RouteLine>();
  SkipOver = VRMLRM_HandRule<&SkipOverRule>();

  Identifier = VRMLRM_HandRule<&IdentifierMatch>();
  // Identifier has no attribute, so raw supplies the matched range as the string.
  IdentifierText = qi::raw[Identifier];

  OpenBracketChar = qi::lit('{') | qi::lit('[');
  CloseBracketChar = qi::lit('}') | qi::lit(']');

  BoolSymbols.add("TRUE", true)("FALSE", false);

  // The omit keeps the rest of the line out of the value, leaving the integer alone. That rest
  // needs at least one character, and a real line break must follow. CR LF is tried first,
  // otherwise the CR alone would match and leave the LF behind.
  VersionHeader = qi::lit("#VRML") >> +(qi::lit('\t') | qi::lit(' ')) >> (qi::lit('V') | qi::lit('v')) >> qi::int_
               >> qi::omit[+~qi::char_("\r\n")] >> (qi::lit("\r\n") | qi::lit('\r') | qi::lit('\n'));

  OpenBracket = qi::lit('[');
  CloseBracket = qi::lit(']');
  OpenBrace = qi::lit('{');
  CloseBrace = qi::lit('}');
}


} // namespace internal
} // namespace tevra
