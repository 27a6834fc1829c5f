#ifndef VRMLRM_Driver_HeaderFile
#define VRMLRM_Driver_HeaderFile

#include <scene/VRMLBase_Scene.hxx>

namespace tevra {
namespace internal {

struct VRMLBase_NodeType;
class VRMLRM_ParserContext;

//! Reads the body of one kind of VRML 2.0 node. Drivers are shared by every parse and
//! keep nothing of one: Paste is const and re-entrant.
class VRMLRM_Driver
{
public:
  virtual ~VRMLRM_Driver() = default;

  //! Reads the node body that follows the type name, up to and including its closing
  //! brace, and hands back the node (or null when the driver builds none).
  virtual void Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const = 0;

  //! The node type the registry holds the driver under, whose fields its body may have.
  const VRMLBase_NodeType* NodeType() const noexcept { return myNodeType; }
  void SetNodeType(const VRMLBase_NodeType* theType) noexcept { myNodeType = theType; }

private:
  const VRMLBase_NodeType* myNodeType = nullptr;
};

} // namespace internal
} // namespace tevra

#endif
