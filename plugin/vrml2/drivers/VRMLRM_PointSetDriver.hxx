/*
 * Declares the reader that turns a PointSet body into a node and hands it back through theNode.
 */
#ifndef VRMLRM_PointSetDriver_HeaderFile
#define VRMLRM_PointSetDriver_HeaderFile

#include <vrml2/drivers/VRMLRM_Driver.hxx>

namespace tevra {
namespace internal {

//! PointSet: shared coordinates.
class VRMLRM_PointSetDriver : public VRMLRM_Driver
{
public:
  void Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const override;
};

} // namespace internal
} // namespace tevra

#endif
