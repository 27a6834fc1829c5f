#include <vrml2/parser.hxx>

namespace tevra {
namespace internal {

const VRMLRM_DriverMap& DriverRegistry()
{
  static VRMLRM_DriverMap THE_REGISTRY; // placeholder until the drivers land
  return THE_REGISTRY;
}

VRMLRM_Parser::VRMLRM_Parser(const Base_ProgressStatus& theStatus, const Base_UTF16String& theFilePath)
  : myStatus(theStatus), myFilePath(theFilePath)
{}

boost::intrusive_ptr<X3DGrouping_Transform> VRMLRM_Parser::Parse(VRMLBase_View&)
{
  return boost::intrusive_ptr<X3DGrouping_Transform>(new X3DGrouping_Transform()); // placeholder
}

} // namespace internal
} // namespace tevra
