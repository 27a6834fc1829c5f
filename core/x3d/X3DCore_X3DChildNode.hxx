#ifndef X3DCore_X3DChildNode_HeaderFile
#define X3DCore_X3DChildNode_HeaderFile

#include "Base_Export.hxx"
#include "X3DCore_X3DNode.hxx"

namespace tevra {
//! A node that may stand in a children list.
class TEVRA_CORE_EXPORT X3DCore_X3DChildNode : public X3DCore_X3DNode
{
  DEFINE_STANDARD_RTTIEXT(X3DCore_X3DChildNode, X3DCore_X3DNode)

public:
  ~X3DCore_X3DChildNode() override;

protected:
  X3DCore_X3DChildNode();
};

} // namespace tevra

#endif
