#ifndef VRMLRM_InlineDriver_HeaderFile
#define VRMLRM_InlineDriver_HeaderFile

#include <vrml2/drivers/VRMLRM_Driver.hxx>

namespace tevra {
namespace internal {

//! Inline: the file its url names, read through the parse's inline loader, becomes a
//! group of that file's top-level nodes where the Inline stands (bboxCenter and
//! bboxSize are passed over). Not among the nodes the reader was first built for: a file
//! without one reads as before. A url that names no file, or a file that cannot be read,
//! gives a warning and no node; the rest of the scene is kept. The group is the file's,
//! shared by every Inline of it: a DEF on an Inline names that group.
class VRMLRM_InlineDriver : public VRMLRM_Driver
{
public:
  void Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const override;
};

} // namespace internal
} // namespace tevra

#endif
