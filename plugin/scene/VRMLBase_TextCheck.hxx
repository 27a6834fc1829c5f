#ifndef VRMLBase_TextCheck_HeaderFile
#define VRMLBase_TextCheck_HeaderFile

#include <scene/VRMLBase_Scene.hxx>
#include <scene/VRMLBase_WarningKind.hxx>

#include <string>
#include <vector>

namespace tevra {
namespace internal {

//! One thing a Text will not draw as the file asks.
struct VRMLBase_TextWarning
{
  VRMLBase_WarningKind Kind;
  std::string Message;
};

//! What of theText cannot be drawn as asked: families not installed, characters without
//! a glyph, text too large or a size that is no size. Makes the glyphs (which the fonts
//! keep for the transfer) on the way.
std::vector<VRMLBase_TextWarning> VRMLBase_CheckText(const X3DText_Text& theText, float theTolerance);

//! The warnings of VRMLBase_CheckText given to theContext (of either version) at thePosition.
template <typename Context>
void VRMLBase_WarnText(const X3DText_Text& theText, const char* thePosition, Context& theContext)
{
  for (const VRMLBase_TextWarning& aWarning : VRMLBase_CheckText(theText, theContext.Options().TextTolerance)) {
    theContext.Warn(aWarning.Kind, thePosition, aWarning.Message);
  }
}

} // namespace internal
} // namespace tevra

#endif
