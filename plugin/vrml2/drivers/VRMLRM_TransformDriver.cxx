/*
 * Reads the placement fields of a Transform body into a new node and its children into the same
 * node's list. The values are kept apart as written; no matrix is worked out here, and the fields
 * may come in any order since each name picks its own slot.
 */
#include <vrml2/drivers/VRMLRM_TransformDriver.hxx>

#include <vrml2/drivers/body_loops.hxx>

namespace tevra {
namespace internal {

void VRMLRM_TransformDriver::Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext,
                                   boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const
{
  boost::intrusive_ptr<X3DGrouping_Transform> aTransform(new X3DGrouping_Transform());
  ReadNodeBody(theText, theContext, [&](const auto& theName) {
    if (theName == "center") {
      VRMLRM_ParserHelper::Parse(theText, aTransform->Center());
    } else if (theName == "rotation") {
      VRMLRM_ParserHelper::Parse(theText, aTransform->Rotation());
    } else if (theName == "scale") {
      VRMLRM_ParserHelper::Parse(theText, aTransform->Scale());
    } else if (theName == "scaleOrientation") {
      VRMLRM_ParserHelper::Parse(theText, aTransform->ScaleOrientation());
    } else if (theName == "translation") {
      VRMLRM_ParserHelper::Parse(theText, aTransform->Translation());
    } else if (theName == "children") {
      // The children nest through PasteStatement, which limits the depth.
      ParseChildren(theText, theContext, *aTransform);
    }
  });
  theNode = aTransform;
}

} // namespace internal
} // namespace tevra
