/*
 * Lets an appearance hold a one-sided or a two-sided material in one handle; it declares no colour
 * accessors, so reading values needs the concrete type.
 */
#ifndef X3DShape_X3DMaterialNode_HeaderFile
#define X3DShape_X3DMaterialNode_HeaderFile

#include "Base_Export.hxx"
#include "X3DShape_X3DAppearanceChildNode.hxx"

namespace tevra {
//! Base of materials.
class TEVRA_CORE_EXPORT X3DShape_X3DMaterialNode : public X3DShape_X3DAppearanceChildNode
{
  DEFINE_STANDARD_RTTIEXT(X3DShape_X3DMaterialNode, X3DShape_X3DAppearanceChildNode)

public:
  ~X3DShape_X3DMaterialNode() override;

protected:
  X3DShape_X3DMaterialNode();
};

} // namespace tevra

#endif
