/*
 * Reads a transform body into a new node: `children` goes to the children reader, and other names
 * are matched against the table of placement fields.
 */
#include <vrml2/drivers/VRMLRM_TransformDriver.hxx>

#include <vrml2/drivers/field_readers.hxx>

#include <scene/VRMLBase_NodeFields.hxx>

namespace tevra {
namespace internal {

void VRMLRM_TransformDriver::Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext,
                                   boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const
{
  boost::intrusive_ptr<X3DGrouping_Transform> aTransform(new X3DGrouping_Transform());
  ReadNodeBody(theText, theContext, [&](const auto& theName) {
    if (theName == "children") {
      ParseChildren(theText, theContext, *aTransform);
      return;
    }
    // Here theValue is a callable that yields the field, unlike the plain reference in the
    // material table, and it is called only for the entry whose name matches.
    VRMLBase_ForTransformFields(*aTransform, [&](const char* theField, const auto& theValue, const auto&, bool) {
      if (theName == theField) {
        ReadFixed(theText, theContext, theName, theValue());
      }
    });
  });
  theNode = aTransform;
}

} // namespace internal
} // namespace tevra
