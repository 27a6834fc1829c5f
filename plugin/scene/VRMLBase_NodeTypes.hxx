#ifndef VRMLBase_NodeTypes_HeaderFile
#define VRMLBase_NodeTypes_HeaderFile

#include <scene/VRMLBase_NodeNames.hxx>
#include <scene/VRMLBase_Scene.hxx>
#include <scene/VRMLBase_WarningKind.hxx>

#include <string>
#include <vector>

namespace tevra {
namespace internal {

//! A field of a converted node whose value the model does not keep (the wrapping of a
//! texture, the crease angle that would make normals): a value other than its default
//! is a warning.
struct VRMLBase_UnconvertedField
{
  VRMLBase_View Name;
  std::vector<VRMLBase_View> Default; //!< the tokens of the default value
};

//! One node type a version of VRML defines: its fields, and whether it reaches the model.
struct VRMLBase_NodeType
{
  VRMLBase_View Name;
  //! Whether the reader makes something of it (geometry, structure, appearance, or, like
  //! Text, geometry elsewhere), or it holds nothing of the scene (WorldInfo). A type it
  //! does not convert is warned about as NotConverted.
  bool IsConverted = true;
  VRMLBase_WarningKind NotConverted = VRMLBase_WarningKind::UnknownNode;
  bool IsStandard = true; //!< false for the extensions read beside the standard's types
  std::vector<VRMLBase_View> Fields; //!< fields, exposed fields and events
  std::vector<VRMLBase_UnconvertedField> Unconverted; //!< fields among them that do not reach the model

  //! The field theName among Unconverted, or null.
  const VRMLBase_UnconvertedField* FindUnconverted(const VRMLBase_View& theName) const noexcept;

  //! Whether theName is a field or an event of the type: one of Fields, or an exposed
  //! field's set_ and _changed events.
  bool HasField(const VRMLBase_View& theName) const noexcept;
};

//! Makes theType the node whose body a parse reads (null: none, as between statements
//! or in a list of children) for its lifetime; theSlot is the parse context's.
class VRMLBase_NodeScope
{
public:
  VRMLBase_NodeScope(const VRMLBase_NodeType*& theSlot, const VRMLBase_NodeType* theType) noexcept
    : mySlot(theSlot), myPrevious(theSlot)
  {
    theSlot = theType;
  }
  ~VRMLBase_NodeScope() { mySlot = myPrevious; }
  VRMLBase_NodeScope(const VRMLBase_NodeScope&) = delete;
  VRMLBase_NodeScope& operator=(const VRMLBase_NodeScope&) = delete;

private:
  const VRMLBase_NodeType*& mySlot;
  const VRMLBase_NodeType* myPrevious;
};

//! The VRML 2.0 node type whose files a read loads: the parallel reader's scan looks for it.
constexpr VRMLBase_View THE_INLINE_TYPE = VRMLBase_NodeName::Inline;

//! The node types of VRML 2.0 (theVersion 2) or 1.0 (1) as their standards define them,
//! with the few extensions the reader knows; null when theName is none of them.
const VRMLBase_NodeType* VRMLBase_FindNodeType(int theVersion, const std::string& theName);

} // namespace internal
} // namespace tevra

#endif
