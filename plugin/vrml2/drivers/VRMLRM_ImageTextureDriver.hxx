#ifndef VRMLRM_ImageTextureDriver_HeaderFile
#define VRMLRM_ImageTextureDriver_HeaderFile

#include <vrml2/drivers/VRMLRM_Driver.hxx>

namespace tevra {
namespace internal {

//! ImageTexture: repeat flags and the first url that names an existing file, as written or in the folder of the file read.
class VRMLRM_ImageTextureDriver : public VRMLRM_Driver
{
public:
  void Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const override;
};

} // namespace internal
} // namespace tevra

#endif
