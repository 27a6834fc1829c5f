#ifndef VRMLV1RM_SFEnumRecognizer_HeaderFile
#define VRMLV1RM_SFEnumRecognizer_HeaderFile

#include <vrml1/schema/VRMLV1RM_SFTypes.hxx>

#include <boost/utility/string_view.hpp>

namespace tevra {
namespace internal {

//! The keywords of the VRML 1.0 enumerations. A keyword (exact, case-sensitive) sets the
//! value; any other word, the empty one included, leaves it as it was.
class VRMLV1RM_SFEnumRecognizer
{
public:
  static void Recognize(boost::string_view theWord, VRMLV1RM_Binding& theValue);
  static void Recognize(boost::string_view theWord, VRMLV1RM_VertexOrdering& theValue);
  static void Recognize(boost::string_view theWord, VRMLV1RM_ShapeType& theValue);
  static void Recognize(boost::string_view theWord, VRMLV1RM_FaceType& theValue);
  static void Recognize(boost::string_view theWord, VRMLV1RM_FontFamily& theValue);
  static void Recognize(boost::string_view theWord, VRMLV1RM_Justification& theValue);
  static void Recognize(boost::string_view theWord, VRMLV1RM_Map& theValue);
  static void Recognize(boost::string_view theWord, VRMLV1RM_Culling& theValue);
};

} // namespace internal
} // namespace tevra

#endif
