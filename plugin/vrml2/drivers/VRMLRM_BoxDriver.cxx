#include <vrml2/drivers/VRMLRM_BoxDriver.hxx>

#include <vrml2/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLRM_BoxDriver::Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const
{
  boost::intrusive_ptr<X3DGeometry3D_Box> aBox(new X3DGeometry3D_Box());
  ReadNodeBody(theText, theContext, [&](const auto& theName) {
    if (theName == "size") {
      X3DBase_Vec3f& aSize = aBox->Size();
      // the first component that is not a number ends the value
      const std::size_t aRead = !ReadFloat(theText, aSize.x) ? 0 : !ReadFloat(theText, aSize.y) ? 1 : !ReadFloat(theText, aSize.z) ? 2 : 3;
      CheckValueCount(theText, theContext, theName, aRead, 3, aSize);
    }
  });
  theNode = aBox;
}

} // namespace internal
} // namespace tevra
