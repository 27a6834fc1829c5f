/*
 * Converts a VRML 1.0 tree with a converter made for this one call, so that no state or shared
 * node passes between calls.
 */
#include <vrml1/conversion/VRMLV1RM_ConverterV1ToV2.hxx>

#include <vrml1/conversion/VRMLV1RM_VisitorConverter.hxx>

namespace tevra {
namespace internal {

opencascade::handle<X3DGrouping_Transform> VRMLV1RM_ConverterV1ToV2::Convert(const boost::intrusive_ptr<VRMLV1Schema_Group>& theRoot,
                                                                      VRMLBase_ReadReport* theReport)
{
  VRMLV1RM_VisitorConverter aConverter(theReport);
  return aConverter.Convert(theRoot);
}

} // namespace internal
} // namespace tevra
