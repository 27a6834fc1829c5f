#ifndef VRML_ReaderParametersImpl_HeaderFile
#define VRML_ReaderParametersImpl_HeaderFile

#include <Base_ReaderParametersImpl.hxx>

namespace tevra {

//! The values behind VRML_ReaderParameters: the core's reader parameters as they are.
class VRML_ReaderParametersImpl : public Base_ReaderParametersImpl
{
public:
  template <class Archive>
  void serialize(Archive& theArchive, const unsigned int theVersion)
  {
    Base_ReaderParametersImpl::serialize(theArchive, theVersion);
  }
};

} // namespace tevra

#endif
