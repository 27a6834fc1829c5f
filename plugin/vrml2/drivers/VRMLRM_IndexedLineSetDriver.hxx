#ifndef VRMLRM_IndexedLineSetDriver_HeaderFile
#define VRMLRM_IndexedLineSetDriver_HeaderFile

#include <vrml2/drivers/VRMLRM_Driver.hxx>

namespace tevra {
namespace internal {

//! IndexedLineSet: shared coordinates and the index list.
class VRMLRM_IndexedLineSetDriver : public VRMLRM_Driver
{
public:
  void Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const override;
};

} // namespace internal
} // namespace tevra

#endif
