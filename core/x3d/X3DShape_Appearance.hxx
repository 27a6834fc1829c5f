/*
 * Joins a material, a texture and a texture transform in one node. Each is held by a counted
 * handle, so several appearances can share one material, and a change made to it through one of
 * them shows in the others. Assigning through a non-const accessor swaps the node for this
 * appearance alone.
 */
#ifndef X3DShape_Appearance_HeaderFile
#define X3DShape_Appearance_HeaderFile

#include "Base_Export.hxx"
#include "X3DShape_X3DAppearanceNode.hxx"
#include "X3DShape_X3DMaterialNode.hxx"
#include "X3DTexturing_X3DTextureNode.hxx"

namespace tevra {
class X3DCore_X3DNode;

//! Material and texture of a shape.
class TEVRA_CORE_EXPORT X3DShape_Appearance : public X3DShape_X3DAppearanceNode
{
  DEFINE_STANDARD_RTTIEXT(X3DShape_Appearance, X3DShape_X3DAppearanceNode)

public:
  X3DShape_Appearance();
  ~X3DShape_Appearance() override;

  void Accept(X3DBase_NodeVisitor& theVisitor) override;

  opencascade::handle<X3DShape_X3DMaterialNode>& Material() { return myMaterial; }
  const opencascade::handle<X3DShape_X3DMaterialNode>& Material() const { return myMaterial; }
  opencascade::handle<X3DTexturing_X3DTextureNode>& Texture() { return myTexture; }
  const opencascade::handle<X3DTexturing_X3DTextureNode>& Texture() const { return myTexture; }
  //! not used by the VRML plug-in
  opencascade::handle<X3DCore_X3DNode>& TextureTransform() { return myTextureTransform; }
  const opencascade::handle<X3DCore_X3DNode>& TextureTransform() const { return myTextureTransform; }

private:
  opencascade::handle<X3DShape_X3DMaterialNode> myMaterial;
  opencascade::handle<X3DTexturing_X3DTextureNode> myTexture;
  // Typed as the general node, so a caller must downcast to reach the fields of a particular
  // transform.
  opencascade::handle<X3DCore_X3DNode> myTextureTransform;
};

} // namespace tevra

#endif
