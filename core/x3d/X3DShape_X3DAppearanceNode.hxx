/*
 * Lets a shape hold its appearance without naming the concrete class; the protected constructor
 * leaves creation to derived classes.
 */
#ifndef X3DShape_X3DAppearanceNode_HeaderFile
#define X3DShape_X3DAppearanceNode_HeaderFile

#include "Base_Export.hxx"
#include "X3DCore_X3DNode.hxx"

namespace tevra {
//! Base of appearances.
class TEVRA_CORE_EXPORT X3DShape_X3DAppearanceNode : public X3DCore_X3DNode
{
  DEFINE_STANDARD_RTTIEXT(X3DShape_X3DAppearanceNode, X3DCore_X3DNode)

public:
  ~X3DShape_X3DAppearanceNode() override;

protected:
  X3DShape_X3DAppearanceNode();
};

} // namespace tevra

#endif
