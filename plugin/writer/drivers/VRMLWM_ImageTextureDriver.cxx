/*
 * Writes the url field of an image texture from the path the formatter returns for the stored url,
 * giving the bare file name first and the whole path second.
 */
#include <writer/drivers/VRMLWM_ImageTextureDriver.hxx>

#include <writer/VRMLBase_Formatter.hxx>

#include <string>

namespace tevra {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT(VRMLWM_ImageTextureDriver, VRMLBase_WMDriver)

VRMLWM_ImageTextureDriver::VRMLWM_ImageTextureDriver() = default;

VRMLWM_ImageTextureDriver::~VRMLWM_ImageTextureDriver() = default;

const opencascade::handle<Standard_Type>& VRMLWM_ImageTextureDriver::NodeType() const
{
  return STANDARD_TYPE(X3DTexturing_ImageTexture);
}

const char* VRMLWM_ImageTextureDriver::NodeKeyword() const
{
  return VRMLBase_NodeName::ImageTexture;
}

void VRMLWM_ImageTextureDriver::Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
                                      VRMLBase_Formatter* theFormatter,
                                      const char*) const
{
  const std::string aPath = theFormatter->TexturePath(static_cast<const X3DTexturing_ImageTexture&>(*theNode).Url().View());
  // Accepts both kinds of separator and splits at the last one: textures/wood.png gives wood.png,
  // then textures/wood.png. A bare wood.png or an empty path has no separator and ends the method
  // without a line.
  const std::size_t aSlash = aPath.find_last_of("/\\");
  if (aSlash == std::string::npos) {
    return;
  }
  std::string aLine(VRMLBase_FieldName::Url);
  aLine.append(" [ ");
  // The separator was found, so aSlash + 1 is at most the path's length and substr cannot throw.
  VRMLBase_Formatter::AppendString(aLine, std::string_view(aPath).substr(aSlash + 1));
  aLine.push_back(' ');
  VRMLBase_Formatter::AppendString(aLine, aPath);
  aLine.append(" ]");
  theFormatter->WriteLine(aLine);
}

} // namespace internal
} // namespace tevra
