#ifndef VRMLV1RM_TransformDriver_HeaderFile
#define VRMLV1RM_TransformDriver_HeaderFile

#include <vrml1/drivers/VRMLV1RM_Driver.hxx>

namespace tevra {
namespace internal {

//! Reads a Transform node.
class VRMLV1RM_TransformDriver : public VRMLV1RM_Driver
{
public:
  void Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const override;
};

} // namespace internal
} // namespace tevra

#endif
