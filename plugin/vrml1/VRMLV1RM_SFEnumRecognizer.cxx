/*
 * Maps a keyword to its enumeration value by a linear search through a small constant table. The
 * type of the output argument picks the overload, each overload owns the table for its type, and
 * all of them hand the search to one template. A miss is not reported, so the value passed in
 * doubles as the default and must be set before the call.
 */
#include <vrml1/VRMLV1RM_SFEnumRecognizer.hxx>

#include <cstddef>

namespace tevra {
namespace internal {

namespace {

// One table row. The element type E ties a table to one enumeration, so a row with a value of
// another enumeration does not compile.
template <typename E>
struct Keyword
{
  // Points to a NUL-terminated literal, which lives as long as the program, so the tables own no
  // memory.
  const char* Word;
  E Value;
};

//! The first keyword equal to theWord sets theValue. The tables are constant arrays:
//! nothing is built at run time, so readers on several threads share them freely.
template <typename E, std::size_t N>
void Find(const Keyword<E> (&theTable)[N], boost::string_view theWord, E& theValue)
{
  for (const Keyword<E>& aKeyword : theTable) {
    // The comparison covers the whole length on both sides: PER_FACE does not match the row
    // PER_FACE_INDEXED, so rows that share a prefix may stand in any order.
    if (theWord == aKeyword.Word) {
      theValue = aKeyword.Value;
      return;
    }
  }
}

} // namespace

// Normal and material bindings share this type and table. DEFAULT is kept as a value of its own
// because the geometry builder resolves it differently for normals and for colours.
void VRMLV1RM_SFEnumRecognizer::Recognize(boost::string_view theWord, VRMLV1RM_Binding& theValue)
{
  // The search takes the row count from the array type, so a new keyword needs just a new row. An
  // enumerator without a row can't be reached from text.
  static constexpr Keyword<VRMLV1RM_Binding> THE_TABLE[] = {
    {"DEFAULT", VRMLV1RM_Binding_DEFAULT},
    {"OVERALL", VRMLV1RM_Binding_OVERALL},
    {"PER_PART", VRMLV1RM_Binding_PER_PART},
    {"PER_PART_INDEXED", VRMLV1RM_Binding_PER_PART_INDEXED},
    {"PER_FACE", VRMLV1RM_Binding_PER_FACE},
    {"PER_FACE_INDEXED", VRMLV1RM_Binding_PER_FACE_INDEXED},
    {"PER_VERTEX", VRMLV1RM_Binding_PER_VERTEX},
    {"PER_VERTEX_INDEXED", VRMLV1RM_Binding_PER_VERTEX_INDEXED}};
  Find(THE_TABLE, theWord, theValue);
}

void VRMLV1RM_SFEnumRecognizer::Recognize(boost::string_view theWord, VRMLV1RM_VertexOrdering& theValue)
{
  static constexpr Keyword<VRMLV1RM_VertexOrdering> THE_TABLE[] = {
    {"UNKNOWN_ORDERING", VRMLV1RM_VertexOrdering_UNKNOWN_ORDERING},
    {"CLOCKWISE", VRMLV1RM_VertexOrdering_CLOCKWISE},
    {"COUNTERCLOCKWISE", VRMLV1RM_VertexOrdering_COUNTERCLOCKWISE}};
  Find(THE_TABLE, theWord, theValue);
}

void VRMLV1RM_SFEnumRecognizer::Recognize(boost::string_view theWord, VRMLV1RM_ShapeType& theValue)
{
  static constexpr Keyword<VRMLV1RM_ShapeType> THE_TABLE[] = {
    {"UNKNOWN_SHAPE_TYPE", VRMLV1RM_ShapeType_UNKNOWN_SHAPE_TYPE}, {"SOLID", VRMLV1RM_ShapeType_SOLID}};
  Find(THE_TABLE, theWord, theValue);
}

// A word that belongs to another enumeration, such as SOLID, is a miss here and leaves the face
// type untouched.
void VRMLV1RM_SFEnumRecognizer::Recognize(boost::string_view theWord, VRMLV1RM_FaceType& theValue)
{
  static constexpr Keyword<VRMLV1RM_FaceType> THE_TABLE[] = {
    {"UNKNOWN_FACE_TYPE", VRMLV1RM_FaceType_UNKNOWN_FACE_TYPE}, {"CONVEX", VRMLV1RM_FaceType_CONVEX}};
  Find(THE_TABLE, theWord, theValue);
}

void VRMLV1RM_SFEnumRecognizer::Recognize(boost::string_view theWord, VRMLV1RM_FontFamily& theValue)
{
  static constexpr Keyword<VRMLV1RM_FontFamily> THE_TABLE[] = {
    {"SERIF", VRMLV1RM_FontFamily_SERIF}, {"SANS", VRMLV1RM_FontFamily_SANS}, {"TYPEWRITER", VRMLV1RM_FontFamily_TYPEWRITER}};
  Find(THE_TABLE, theWord, theValue);
}

void VRMLV1RM_SFEnumRecognizer::Recognize(boost::string_view theWord, VRMLV1RM_Justification& theValue)
{
  static constexpr Keyword<VRMLV1RM_Justification> THE_TABLE[] = {
    {"LEFT", VRMLV1RM_Justification_LEFT}, {"CENTER", VRMLV1RM_Justification_CENTER}, {"RIGHT", VRMLV1RM_Justification_RIGHT}};
  Find(THE_TABLE, theWord, theValue);
}

void VRMLV1RM_SFEnumRecognizer::Recognize(boost::string_view theWord, VRMLV1RM_Map& theValue)
{
  static constexpr Keyword<VRMLV1RM_Map> THE_TABLE[] = {{"NONE", VRMLV1RM_Map_NONE}, {"POINT", VRMLV1RM_Map_POINT}};
  Find(THE_TABLE, theWord, theValue);
}

void VRMLV1RM_SFEnumRecognizer::Recognize(boost::string_view theWord, VRMLV1RM_Culling& theValue)
{
  static constexpr Keyword<VRMLV1RM_Culling> THE_TABLE[] = {
    {"ON", VRMLV1RM_Culling_ON}, {"OFF", VRMLV1RM_Culling_OFF}, {"AUTO", VRMLV1RM_Culling_AUTO}};
  Find(THE_TABLE, theWord, theValue);
}

} // namespace internal
} // namespace tevra
