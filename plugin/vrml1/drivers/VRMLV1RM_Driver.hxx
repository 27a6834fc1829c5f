#ifndef VRMLV1RM_Driver_HeaderFile
#define VRMLV1RM_Driver_HeaderFile

#include <vrml1/schema/VRMLV1Schema_BaseEntity.hxx>

namespace tevra {
namespace internal {

struct VRMLBase_NodeType;
class VRMLV1RM_ParserContext;

//! Reads the body of one kind of VRML 1.0 node into a new entity. Drivers are shared by
//! every parse and keep nothing of one: Paste is const and re-entrant.
class VRMLV1RM_Driver
{
public:
  virtual ~VRMLV1RM_Driver() = default;

  //! Reads the body that follows the type name, up to and including its closing brace,
  //! and hands back the new entity in theEntity (never null on return).
  virtual void Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const = 0;

  //! The node type the registry holds the driver under, whose fields its body may have.
  const VRMLBase_NodeType* NodeType() const noexcept { return myNodeType; }
  void SetNodeType(const VRMLBase_NodeType* theType) noexcept { myNodeType = theType; }

private:
  const VRMLBase_NodeType* myNodeType = nullptr;
};

} // namespace internal
} // namespace tevra

#endif
