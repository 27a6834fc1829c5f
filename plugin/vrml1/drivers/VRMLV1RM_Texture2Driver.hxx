#ifndef VRMLV1RM_Texture2Driver_HeaderFile
#define VRMLV1RM_Texture2Driver_HeaderFile

#include <vrml1/drivers/VRMLV1RM_Driver.hxx>

namespace tevra {
namespace internal {

//! Reads a Texture2 node; its filename becomes the path of the image file found for it.
class VRMLV1RM_Texture2Driver : public VRMLV1RM_Driver
{
public:
  void Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const override;
};

} // namespace internal
} // namespace tevra

#endif
