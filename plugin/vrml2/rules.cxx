#include <vrml2/rules.hxx>

namespace tevra {
namespace internal {

int VRMLRM_ParserHelper::ParseVersion(VRMLBase_View&)
{
  return -1; // placeholder until the rules land
}

} // namespace internal
} // namespace tevra
