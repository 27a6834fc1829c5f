#ifndef VRMLRM_ShapeDriver_HeaderFile
#define VRMLRM_ShapeDriver_HeaderFile

#include <vrml2/drivers/VRMLRM_Driver.hxx>

namespace tevra {
namespace internal {

//! Shape: an appearance and a geometry, read statement by statement; a node goes to the slot of its kind.
class VRMLRM_ShapeDriver : public VRMLRM_Driver
{
public:
  void Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const override;
};

} // namespace internal
} // namespace tevra

#endif
