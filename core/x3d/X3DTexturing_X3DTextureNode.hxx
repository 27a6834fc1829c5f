/*
 * Lets an appearance hold a texture of any kind in one handle; it adds no data, and the wrap
 * switches come only with X3DTexturing_X3DTexture2DNode.
 */
#ifndef X3DTexturing_X3DTextureNode_HeaderFile
#define X3DTexturing_X3DTextureNode_HeaderFile

#include "Base_Export.hxx"
#include "X3DShape_X3DAppearanceChildNode.hxx"

namespace tevra {
//! Base of textures.
class TEVRA_CORE_EXPORT X3DTexturing_X3DTextureNode : public X3DShape_X3DAppearanceChildNode
{
  DEFINE_STANDARD_RTTIEXT(X3DTexturing_X3DTextureNode, X3DShape_X3DAppearanceChildNode)

public:
  ~X3DTexturing_X3DTextureNode() override;

protected:
  X3DTexturing_X3DTextureNode();
};

} // namespace tevra

#endif
