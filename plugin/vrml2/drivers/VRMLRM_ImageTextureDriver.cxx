#include <vrml2/drivers/VRMLRM_ImageTextureDriver.hxx>

#include <vrml2/drivers/body_loops.hxx>

#include <Base_FileSystemHelper.hxx>
#include <Base_Helper.hxx>

#include <vector>

namespace tevra {
namespace internal {

namespace {

//! The first name that is an existing file as written or in theFolder of the file read;
//! empty when none is.
Base_UTF16String ResolveImage(const std::vector<std::string>& theNames, const Base_UTF16String& theFilePath)
{
  Base_UTF16String aFolder;
  const bool hasFolder = Base_Helper::FileDir(theFilePath, aFolder);
  for (const std::string& aName : theNames) {
    const Base_UTF16String aPath(aName);
    if (Base_FileSystemHelper::FileExists(aPath)) {
      return aPath;
    }
    if (hasFolder) {
      Base_UTF16String aJoined = aFolder + aPath;
      if (Base_FileSystemHelper::FileExists(aJoined)) {
        return aJoined;
      }
    }
  }
  return Base_UTF16String();
}

} // namespace

void VRMLRM_ImageTextureDriver::Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext,
                                      boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const
{
  boost::intrusive_ptr<X3DTexturing_ImageTexture> aTexture(new X3DTexturing_ImageTexture());
  ReadNodeBody(theText, theContext, [&](const auto& theName) {
    if (theName == "repeatS") {
      ReadBool(theText, aTexture->RepeatS());
    } else if (theName == "repeatT") {
      ReadBool(theText, aTexture->RepeatT());
    } else if (theName == "url") {
      std::vector<std::string> aNames;
      VRMLRM_ParserHelper::Parse(theText, aNames);
      aTexture->Url() = Base_String(ResolveImage(aNames, theContext.FilePath()));
    }
  });
  theNode = aTexture;
}

} // namespace internal
} // namespace tevra
