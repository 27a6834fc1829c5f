#ifndef VRMLRM_ShapeDriver_HeaderFile
#define VRMLRM_ShapeDriver_HeaderFile

#include <vrml2/drivers/VRMLRM_Driver.hxx>

namespace tevra {
namespace internal {

struct StatementHeader;

//! Shape: an appearance and a geometry, read statement by statement; a node goes to the slot of its kind.
class VRMLRM_ShapeDriver : public VRMLRM_Driver
{
public:
  void Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const override;

  //! Puts the node of one statement of a shape body into theShape: an appearance or a
  //! geometry (by its kind, or for a USE by the field name) goes to its slot.
  static void Place(const StatementHeader& theHeader, const boost::intrusive_ptr<X3DCore_X3DNode>& theNode, VRMLRM_ParserContext& theContext,
                    const opencascade::handle<X3DShape_Shape>& theShape);
};

} // namespace internal
} // namespace tevra

#endif
