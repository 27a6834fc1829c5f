#ifndef VRML_ReaderParametersImpl_HeaderFile
#define VRML_ReaderParametersImpl_HeaderFile

#include <Base_ReaderParametersImpl.hxx>
#include <ModelAlgo_TextTessellator.hxx>

#include <boost/serialization/version.hpp>

namespace tevra {

//! The values behind VRML_ReaderParameters: the core's reader parameters, which other
//! files a read may open, how finely text is drawn and whether Transfer lets the scene
//! go. The core's part, the text tolerance and the release flag are serialized (the
//! tolerance from class version 1 on, the release flag from version 2 on: an older
//! archive loads with the defaults); the two path flags keep their values when an
//! archive is loaded.
class VRML_ReaderParametersImpl : public Base_ReaderParametersImpl
{
public:
  bool& FollowOutsidePaths() noexcept { return myFollowOutsidePaths; }
  bool FollowOutsidePaths() const noexcept { return myFollowOutsidePaths; }
  bool& ReadInlines() noexcept { return myReadInlines; }
  bool ReadInlines() const noexcept { return myReadInlines; }

  float& TextTolerance() noexcept { return myTextTolerance; }
  float TextTolerance() const noexcept { return myTextTolerance; }

  bool& ReleaseSceneOnTransfer() noexcept { return myReleaseSceneOnTransfer; }
  bool ReleaseSceneOnTransfer() const noexcept { return myReleaseSceneOnTransfer; }

  template <class Archive>
  void serialize(Archive& theArchive, const unsigned int theVersion)
  {
    Base_ReaderParametersImpl::serialize(theArchive, theVersion);
    if (theVersion >= 1) {
      theArchive & myTextTolerance;
    }
    if (theVersion >= 2) {
      theArchive & myReleaseSceneOnTransfer;
    }
  }

  //! Takes the values an archive holds from theLoaded.
  void AssignArchived(const VRML_ReaderParametersImpl& theLoaded)
  {
    Base_ReaderParametersImpl::AssignArchived(theLoaded);
    myTextTolerance = theLoaded.myTextTolerance;
    myReleaseSceneOnTransfer = theLoaded.myReleaseSceneOnTransfer;
  }

private:
  bool myFollowOutsidePaths = true;
  bool myReadInlines = true;
  float myTextTolerance = ModelAlgo_TextTessellator::DefaultTolerance;
  bool myReleaseSceneOnTransfer = false;
};

} // namespace tevra

BOOST_CLASS_VERSION(tevra::VRML_ReaderParametersImpl, 2)

#endif
