#ifndef VRMLRM_GroupDriver_HeaderFile
#define VRMLRM_GroupDriver_HeaderFile

#include <vrml2/drivers/VRMLRM_Driver.hxx>

namespace tevra {
namespace internal {

//! Group, and the nodes read like it (Collision, Anchor): the children only.
class VRMLRM_GroupDriver : public VRMLRM_Driver
{
public:
  void Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const override;
};

} // namespace internal
} // namespace tevra

#endif
