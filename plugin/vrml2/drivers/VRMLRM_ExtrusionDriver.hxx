#ifndef VRMLRM_ExtrusionDriver_HeaderFile
#define VRMLRM_ExtrusionDriver_HeaderFile

#include <vrml2/drivers/VRMLRM_Driver.hxx>

namespace tevra {
namespace internal {

//! Extrusion: cross-section, spine, scale, orientation, caps and flags. Not among the
//! nodes the reader was first built for: a file without one reads as before.
class VRMLRM_ExtrusionDriver : public VRMLRM_Driver
{
public:
  void Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const override;
};

} // namespace internal
} // namespace tevra

#endif
