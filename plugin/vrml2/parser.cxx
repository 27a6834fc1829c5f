#include <vrml2/parser.hxx>

namespace tevra {
namespace internal {

VRMLRM_Parser::VRMLRM_Parser(const Base_ProgressStatus& theStatus, const Base_UTF16String& theFilePath)
  : myStatus(theStatus), myFilePath(theFilePath)
{}

boost::intrusive_ptr<X3DGrouping_Transform> VRMLRM_Parser::Parse(VRMLBase_View&)
{
  return boost::intrusive_ptr<X3DGrouping_Transform>(new X3DGrouping_Transform()); // placeholder
}

} // namespace internal
} // namespace tevra
