#include <vrml1/drivers/VRMLV1RM_Texture2Driver.hxx>

#include <scene/VRMLBase_ReadReport.hxx>
#include <scene/VRMLBase_ReferenceResolver.hxx>
#include <vrml1/drivers/field_readers.hxx>

#include <string>
#include <vector>

namespace tevra {
namespace internal {

namespace {

//! The image file a filename stands for, found beside the file read first (outside
//! paths judged against the file the read started from, as for inlined files); a missing
//! or refused file gives an empty path and a warning.
Base_String ResolveImage(const std::string& theFilename, const char* thePosition, VRMLV1RM_ParserContext& theContext)
{
  if (theFilename.empty()) {
    return Base_String();
  }
  const VRMLBase_ReadOptions& anOptions = theContext.Options();
  const VRMLBase_ReferenceResolver::Result anImage =
    VRMLBase_ReferenceResolver::Resolve(theContext.FilePath(), anOptions, {theFilename});
  for (const std::string& anOutside : anImage.Outside) {
    theContext.Warn(VRMLBase_WarningKind::OutsidePath, thePosition,
                    "texture \"" + anOutside + "\" lies outside the folder of the file and is not used");
  }
  if (anImage.Path.IsEmpty() && anImage.Outside.empty()) {
    theContext.Warn(VRMLBase_WarningKind::MissingTexture, thePosition, "texture \"" + theFilename + "\" not found");
  }
  return Base_String(anImage.Path);
}

} // namespace

void VRMLV1RM_Texture2Driver::Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const
{
  PasteEntityFields<VRMLV1Schema_Texture2>(theText, theContext, theEntity, [&](VRMLV1Schema_Texture2& theTexture, const VRMLBase_View& theName) {
    if (theName == "filename") {
      const char* aPosition = theText.data();
      std::string aFilename;
      VRMLV1RM_ParserHelper::ParseString(theText, aFilename);
      theTexture.Filename = ResolveImage(aFilename, aPosition, theContext);
    } else if (theName == "image") {
      VRMLV1RM_ParserHelper::Parse(theText, theTexture.Image);
    } else if (theName == "wrapS") {
      ReadBool(theText, theTexture.WrapS);
    } else if (theName == "wrapT") {
      ReadBool(theText, theTexture.WrapT);
    }
  });
}

} // namespace internal
} // namespace tevra
