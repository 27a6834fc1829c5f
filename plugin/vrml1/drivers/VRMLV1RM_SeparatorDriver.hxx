#ifndef VRMLV1RM_SeparatorDriver_HeaderFile
#define VRMLV1RM_SeparatorDriver_HeaderFile

#include <vrml1/drivers/VRMLV1RM_Driver.hxx>

namespace tevra {
namespace internal {

//! Reads a Separator (or TransformSeparator) node: `renderCulling ON|OFF|AUTO` and children.
class VRMLV1RM_SeparatorDriver : public VRMLV1RM_Driver
{
public:
  void Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const override;

  //! Reads the body of a Separator statement at the top of the file, counting each of
  //! its statements for the progress report.
  static VRMLV1Schema_EntityHandle PasteTopLevel(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext);
};

} // namespace internal
} // namespace tevra

#endif
