#ifndef VRMLRM_rules_HeaderFile
#define VRMLRM_rules_HeaderFile

#include <scene/VRMLBase_Scene.hxx>

namespace tevra {
namespace internal {

//! Value readers over the text of a VRML file (placeholder until the rules land).
class VRMLRM_ParserHelper
{
public:
  //! Reads the "#VRML Vn" header line: returns n and advances past the line, or returns
  //! -1 and leaves the text as it was.
  static int ParseVersion(VRMLBase_View& theText);
};

} // namespace internal
} // namespace tevra

#endif
