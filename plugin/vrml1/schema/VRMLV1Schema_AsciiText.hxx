/*
 * Holds the fields of a text node, with defaults for those the file leaves out, and passes itself
 * to a visitor.
 */
#ifndef VRMLV1Schema_AsciiText_HeaderFile
#define VRMLV1Schema_AsciiText_HeaderFile

#include <vrml1/schema/VRMLV1Schema_BaseEntity.hxx>

namespace tevra {
namespace internal {

//! A VRML 1.0 AsciiText node as read.
class VRMLV1Schema_AsciiText : public VRMLV1Schema_BaseEntity
{
public:
  void Accept(VRMLV1RM_EntityVisitor& theVisitor) const override { theVisitor.Visit(*this); }

  std::vector<Base_String> String;
  float Spacing = 1.f;
  VRMLV1RM_Justification Justification = VRMLV1RM_Justification_LEFT;
  // Null until a list is assigned, so test it before reading.
  opencascade::handle<X3DBase_MFFloat> Width;
};

} // namespace internal
} // namespace tevra

#endif
