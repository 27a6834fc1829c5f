/*
 * Declares the driver for texture coordinate nodes; it adds no data members, in keeping with the
 * base class's rule that drivers are shared between parses.
 */
#ifndef VRMLV1RM_TextureCoordinate2Driver_HeaderFile
#define VRMLV1RM_TextureCoordinate2Driver_HeaderFile

#include <vrml1/drivers/VRMLV1RM_Driver.hxx>

namespace tevra {
namespace internal {

//! Reads a TextureCoordinate2 node.
class VRMLV1RM_TextureCoordinate2Driver : public VRMLV1RM_Driver
{
public:
  void Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const override;
};

} // namespace internal
} // namespace tevra

#endif
