/*
 * Reads a material body by matching each field name against the table that
 * VRMLBase_ForMaterialFields walks, so no field is named here.
 */
#include <vrml2/drivers/VRMLRM_MaterialDriver.hxx>

#include <vrml2/drivers/field_readers.hxx>

#include <scene/VRMLBase_NodeFields.hxx>

#include <type_traits>

namespace tevra {
namespace internal {

void VRMLRM_MaterialDriver::Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext,
                                  boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const
{
  boost::intrusive_ptr<X3DShape_Material> aMaterial(new X3DShape_Material());
  ReadNodeBody(theText, theContext, [&](const auto& theName) {
    // The visitor is compiled once for each field type, and the type picks the reader: a float
    // takes one number, other values go to ReadFixed. A name that matches no entry reads nothing.
    VRMLBase_ForMaterialFields(*aMaterial, [&](const char* theField, auto& theValue, const auto&) {
      if (theName != theField) {
        return;
      }
      if constexpr (std::is_same_v<std::decay_t<decltype(theValue)>, float>) {
        ReadFloat(theText, theValue);
      } else {
        ReadFixed(theText, theContext, theName, theValue);
      }
    });
  });
  theNode = aMaterial;
}

} // namespace internal
} // namespace tevra
