#ifndef VRMLV1Schema_WWWInline_HeaderFile
#define VRMLV1Schema_WWWInline_HeaderFile

#include <scene/VRMLBase_Scene.hxx>
#include <vrml1/schema/VRMLV1Schema_BaseEntity.hxx>

#include <string>

namespace tevra {
namespace internal {

//! Another file's scene in place of this node. Url is the `name` field as written;
//! Content the scene of the file it names, read when the node was (null when the file
//! is not inlined). Every WWWInline of one file holds the same Content.
class VRMLV1Schema_WWWInline : public VRMLV1Schema_BaseEntity
{
public:
  void Accept(VRMLV1RM_EntityVisitor& theVisitor) const override { theVisitor.Visit(*this); }

  std::string Url;
  ModelData_Point BboxSize{-1., -1., -1.};
  ModelData_Point BboxCenter;
  opencascade::handle<X3DGrouping_Group> Content;
};

} // namespace internal
} // namespace tevra

#endif
