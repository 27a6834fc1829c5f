/*
 * Reads a texture body into a new node, turning the url names into one path through the reference
 * resolver. The path found is stored, not the names as written, and trouble with the names becomes
 * warnings while the node is still returned.
 */
#include <vrml2/drivers/VRMLRM_ImageTextureDriver.hxx>

#include <vrml2/drivers/field_readers.hxx>

#include <scene/VRMLBase_ReadReport.hxx>
#include <scene/VRMLBase_ReferenceResolver.hxx>

#include <vector>

namespace tevra {
namespace internal {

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
      const char* aPosition = theText.data();
      Trash(theText);
      // Taken after Trash, so that FileOf is asked about the first character of the value itself.
      const char* aValue = theText.data(); // the file it is written in resolves it
      std::vector<std::string> aNames;
      VRMLRM_ParserHelper::Parse(theText, aNames);
      const VRMLBase_ReferenceResolver::Result anImage =
        VRMLBase_ReferenceResolver::Resolve(theContext.FileOf(aValue), theContext.Options(), aNames);
      // Assigned even when the path is empty, so a later url field overrides an earlier one.
      aTexture->Url() = Base_String(anImage.Path);
      for (const std::string& anOutside : anImage.Outside) {
        theContext.Warn(VRMLBase_WarningKind::OutsidePath, aPosition,
                        "texture \"" + anOutside + "\" lies outside the folder of the file and is not used");
      }
      // An empty list gives no warning, and names already reported as outside are not reported
      // again as missing. With `[ "a.png" "b.png" ]` and neither found, the message names only
      // "a.png".
      if (anImage.Path.IsEmpty() && anImage.Outside.empty() && !aNames.empty()) {
        theContext.Warn(VRMLBase_WarningKind::MissingTexture, aPosition, "texture \"" + aNames.front() + "\" not found");
      }
    }
  });
  theNode = aTexture;
}

} // namespace internal
} // namespace tevra
