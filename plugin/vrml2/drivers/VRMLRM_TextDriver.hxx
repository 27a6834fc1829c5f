#ifndef VRMLRM_TextDriver_HeaderFile
#define VRMLRM_TextDriver_HeaderFile

#include <vrml2/drivers/VRMLRM_Driver.hxx>

namespace tevra {
namespace internal {

//! Text: its strings, line lengths, maximum extent and font style (a node, a DEF or a
//! USE). Not among the nodes the reader was first built for: a file without one reads as
//! before. What the text cannot draw (a family not installed, a character without a glyph)
//! is a warning of the read.
class VRMLRM_TextDriver : public VRMLRM_Driver
{
public:
  void Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const override;
};

} // namespace internal
} // namespace tevra

#endif
