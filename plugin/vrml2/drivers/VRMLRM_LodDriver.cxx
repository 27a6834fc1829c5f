/*
 * Reads a level-of-detail body into a new node: `range` fills a number list and each `level` node
 * becomes a child in the order written. Repeating either field adds to what is there.
 */
#include <vrml2/drivers/VRMLRM_LodDriver.hxx>

#include <vrml2/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLRM_LodDriver::Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const
{
  boost::intrusive_ptr<X3DNavigation_LOD> aLod(new X3DNavigation_LOD());
  ReadNodeBody(theText, theContext, [&](const auto& theName) {
    if (theName == "range") {
      AppendArray(theText, theContext, aLod->Range());
    } else if (theName == "level") {
      ParseChildren(theText, theContext, *aLod);
    }
  });
  theNode = aLod;
}

} // namespace internal
} // namespace tevra
