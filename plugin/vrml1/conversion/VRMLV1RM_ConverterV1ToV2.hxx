#ifndef VRMLV1RM_ConverterV1ToV2_HeaderFile
#define VRMLV1RM_ConverterV1ToV2_HeaderFile

#include <vrml1/schema/VRMLV1Schema_Group.hxx>

namespace tevra {
namespace internal {

class VRMLBase_ReadReport;

//! The scene of a VRML 1.0 file: a root transform holding a group for the file's
//! top-level statements.
class VRMLV1RM_ConverterV1ToV2
{
public:
  //! theReport (optional): the read's report, which notes where the geometry made of a
  //! face, line or point set stands in the file.
  static opencascade::handle<X3DGrouping_Transform> Convert(const boost::intrusive_ptr<VRMLV1Schema_Group>& theRoot,
                                                            VRMLBase_ReadReport* theReport = nullptr);
};

} // namespace internal
} // namespace tevra

#endif
