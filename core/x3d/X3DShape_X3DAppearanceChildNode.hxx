/*
 * Gives fill properties, line properties, materials and textures one common base; the protected
 * constructor keeps it from being created on its own.
 */
#ifndef X3DShape_X3DAppearanceChildNode_HeaderFile
#define X3DShape_X3DAppearanceChildNode_HeaderFile

#include "Base_Export.hxx"
#include "X3DCore_X3DNode.hxx"

namespace tevra {
//! Base of the nodes an appearance holds.
class TEVRA_CORE_EXPORT X3DShape_X3DAppearanceChildNode : public X3DCore_X3DNode
{
  DEFINE_STANDARD_RTTIEXT(X3DShape_X3DAppearanceChildNode, X3DCore_X3DNode)

public:
  ~X3DShape_X3DAppearanceChildNode() override;

protected:
  X3DShape_X3DAppearanceChildNode();
};

} // namespace tevra

#endif
