#ifndef VRMLV1RM_WWWInlineDriver_HeaderFile
#define VRMLV1RM_WWWInlineDriver_HeaderFile

#include <vrml1/drivers/VRMLV1RM_Driver.hxx>

namespace tevra {
namespace internal {

//! Reads a WWWInline node (`name "url"`, `bboxSize`, `bboxCenter`) and the file it names,
//! through the parse's inline loader, as an Inline of VRML 2.0 does: a file that cannot be
//! inlined gives a warning and no content, the rest of the scene is kept. An empty name
//! inlines nothing.
class VRMLV1RM_WWWInlineDriver : public VRMLV1RM_Driver
{
public:
  void Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const override;
};

} // namespace internal
} // namespace tevra

#endif
