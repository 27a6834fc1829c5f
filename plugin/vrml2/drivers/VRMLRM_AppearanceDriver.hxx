#ifndef VRMLRM_AppearanceDriver_HeaderFile
#define VRMLRM_AppearanceDriver_HeaderFile

#include <vrml2/drivers/VRMLRM_Driver.hxx>

namespace tevra {
namespace internal {

//! Appearance: a material and a texture, read statement by statement; a node goes to the slot of its kind.
class VRMLRM_AppearanceDriver : public VRMLRM_Driver
{
public:
  void Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const override;
};

} // namespace internal
} // namespace tevra

#endif
