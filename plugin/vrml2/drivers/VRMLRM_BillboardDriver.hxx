#ifndef VRMLRM_BillboardDriver_HeaderFile
#define VRMLRM_BillboardDriver_HeaderFile

#include <vrml2/drivers/VRMLRM_Driver.hxx>

namespace tevra {
namespace internal {

//! Billboard, read as a text label (the text, size and colour of the Text shapes among its
//! children) that keeps its children: the text shapes (their text becomes geometry),
//! shapes of other geometry, groups, USEs.
class VRMLRM_BillboardDriver : public VRMLRM_Driver
{
public:
  void Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const override;
};

} // namespace internal
} // namespace tevra

#endif
