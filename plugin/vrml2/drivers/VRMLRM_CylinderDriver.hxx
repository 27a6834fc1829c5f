#ifndef VRMLRM_CylinderDriver_HeaderFile
#define VRMLRM_CylinderDriver_HeaderFile

#include <vrml2/drivers/VRMLRM_Driver.hxx>

namespace tevra {
namespace internal {

//! Cylinder: height, radius, side, top and bottom.
class VRMLRM_CylinderDriver : public VRMLRM_Driver
{
public:
  void Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const override;
};

} // namespace internal
} // namespace tevra

#endif
