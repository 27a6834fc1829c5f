/*
 * Plain holder for a text size, a font family and style words; each member keeps the default set
 * here, such as size 10, until it is overwritten.
 */
#ifndef VRMLV1Schema_FontStyle_HeaderFile
#define VRMLV1Schema_FontStyle_HeaderFile

#include <vrml1/schema/VRMLV1Schema_BaseEntity.hxx>

namespace tevra {
namespace internal {

//! A VRML 1.0 FontStyle node as read.
class VRMLV1Schema_FontStyle : public VRMLV1Schema_BaseEntity
{
public:
  void Accept(VRMLV1RM_EntityVisitor& theVisitor) const override { theVisitor.Visit(*this); }

  float Size = 10.f;
  VRMLV1RM_FontFamily Family = VRMLV1RM_FontFamily_SERIF;
  VRMLV1RM_SFBitMask Style = VRMLV1RM_SFBitMask("None");
};

} // namespace internal
} // namespace tevra

#endif
