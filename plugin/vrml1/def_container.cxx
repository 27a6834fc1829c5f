#include <vrml1/def_container.hxx>

namespace tevra {
namespace internal {

template class VRMLBase_DEFContainer<VRMLV1RM_DEFTraits>;

} // namespace internal
} // namespace tevra
