#ifndef VRMLRM_FontStyleDriver_HeaderFile
#define VRMLRM_FontStyleDriver_HeaderFile

#include <vrml2/drivers/VRMLRM_Driver.hxx>

namespace tevra {
namespace internal {

//! FontStyle: family, style, justification, size, spacing and directions, as VRML97
//! defines them.
class VRMLRM_FontStyleDriver : public VRMLRM_Driver
{
public:
  void Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const override;
};

} // namespace internal
} // namespace tevra

#endif
