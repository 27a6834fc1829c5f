#ifndef VRMLRM_IndexedFaceSetDriver_HeaderFile
#define VRMLRM_IndexedFaceSetDriver_HeaderFile

#include <vrml2/drivers/VRMLRM_Driver.hxx>

namespace tevra {
namespace internal {

//! IndexedFaceSet: shared coordinate, normal, colour and texture-coordinate arrays, their index lists and flags.
class VRMLRM_IndexedFaceSetDriver : public VRMLRM_Driver
{
public:
  void Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const override;
};

} // namespace internal
} // namespace tevra

#endif
