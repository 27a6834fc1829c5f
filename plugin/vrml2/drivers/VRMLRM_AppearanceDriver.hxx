#ifndef VRMLRM_AppearanceDriver_HeaderFile
#define VRMLRM_AppearanceDriver_HeaderFile

#include <vrml2/drivers/VRMLRM_Driver.hxx>

namespace tevra {
namespace internal {

struct StatementHeader;

//! Appearance: a material and a texture, read statement by statement; a node goes to the slot of its kind.
class VRMLRM_AppearanceDriver : public VRMLRM_Driver
{
public:
  void Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const override;

  //! Puts the node of one statement of an appearance body into theAppearance: a material
  //! or a texture (by its kind, or for a USE by the field name) goes to its slot.
  static void Place(const StatementHeader& theHeader, const boost::intrusive_ptr<X3DCore_X3DNode>& theNode, VRMLRM_ParserContext& theContext,
                    const opencascade::handle<X3DShape_Appearance>& theAppearance);
};

} // namespace internal
} // namespace tevra

#endif
