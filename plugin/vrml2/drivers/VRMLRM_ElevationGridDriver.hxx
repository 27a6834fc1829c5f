#ifndef VRMLRM_ElevationGridDriver_HeaderFile
#define VRMLRM_ElevationGridDriver_HeaderFile

#include <vrml2/drivers/VRMLRM_Driver.hxx>

namespace tevra {
namespace internal {

//! ElevationGrid: dimensions, spacings, heights, the colour, normal and texture-coordinate
//! nodes and their flags. Not among the nodes the reader was first built for: a file
//! without one reads as before.
class VRMLRM_ElevationGridDriver : public VRMLRM_Driver
{
public:
  void Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const override;
};

} // namespace internal
} // namespace tevra

#endif
