#ifndef VRML_ReaderParametersImpl_HeaderFile
#define VRML_ReaderParametersImpl_HeaderFile

#include <Base_ReaderParametersImpl.hxx>

namespace tevra {

//! The values behind VRML_ReaderParameters: the core's reader parameters, and which
//! other files a read may open. Only the core's part is serialized, so stored parameter
//! archives keep their bytes; the two flags below keep their values when an archive is
//! loaded.
class VRML_ReaderParametersImpl : public Base_ReaderParametersImpl
{
public:
  bool& FollowOutsidePaths() noexcept { return myFollowOutsidePaths; }
  bool FollowOutsidePaths() const noexcept { return myFollowOutsidePaths; }
  bool& ReadInlines() noexcept { return myReadInlines; }
  bool ReadInlines() const noexcept { return myReadInlines; }

  template <class Archive>
  void serialize(Archive& theArchive, const unsigned int theVersion)
  {
    Base_ReaderParametersImpl::serialize(theArchive, theVersion);
  }

private:
  bool myFollowOutsidePaths = true;
  bool myReadInlines = true;
};

} // namespace tevra

#endif
