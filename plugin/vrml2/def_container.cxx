#include <vrml2/def_container.hxx>

namespace tevra {
namespace internal {

template class VRMLBase_DEFContainer<VRMLRM_DEFTraits>;

} // namespace internal
} // namespace tevra
