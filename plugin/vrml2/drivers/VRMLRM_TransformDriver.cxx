#include <vrml2/drivers/VRMLRM_TransformDriver.hxx>

#include <vrml2/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLRM_TransformDriver::Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext,
                                   boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const
{
  boost::intrusive_ptr<X3DGrouping_Transform> aTransform(new X3DGrouping_Transform());
  ReadNodeBody(theText, theContext, [&](const auto& theName) {
    if (theName == "center") {
      ReadFixed(theText, theContext, theName, aTransform->Center());
    } else if (theName == "rotation") {
      ReadFixed(theText, theContext, theName, aTransform->Rotation());
    } else if (theName == "scale") {
      ReadFixed(theText, theContext, theName, aTransform->Scale());
    } else if (theName == "scaleOrientation") {
      ReadFixed(theText, theContext, theName, aTransform->ScaleOrientation());
    } else if (theName == "translation") {
      ReadFixed(theText, theContext, theName, aTransform->Translation());
    } else if (theName == "children") {
      ParseChildren(theText, theContext, *aTransform);
    }
  });
  theNode = aTransform;
}

} // namespace internal
} // namespace tevra
