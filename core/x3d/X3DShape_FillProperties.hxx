/*
 * Stores the fill settings of an appearance as plain values, each changed in place through a
 * reference accessor and read through its const twin.
 */
#ifndef X3DShape_FillProperties_HeaderFile
#define X3DShape_FillProperties_HeaderFile

#include "Base_Export.hxx"
#include "ModelData_Color.hxx"
#include "X3DShape_X3DAppearanceChildNode.hxx"
#include <cstdint>

namespace tevra {
//! How polygons are filled.
class TEVRA_CORE_EXPORT X3DShape_FillProperties : public X3DShape_X3DAppearanceChildNode
{
  DEFINE_STANDARD_RTTIEXT(X3DShape_FillProperties, X3DShape_X3DAppearanceChildNode)

public:
  X3DShape_FillProperties();
  ~X3DShape_FillProperties() override;

  void Accept(X3DBase_NodeVisitor& theVisitor) override;

  bool& Filled() { return myFilled; }
  bool Filled() const { return myFilled; }
  ModelData_Color& HatchColor() { return myHatchColor; }
  const ModelData_Color& HatchColor() const { return myHatchColor; }
  bool& Hatched() { return myHatched; }
  bool Hatched() const { return myHatched; }
  int32_t& HatchStyle() { return myHatchStyle; }
  int32_t HatchStyle() const { return myHatchStyle; }

private:
  bool myFilled{true};
  ModelData_Color myHatchColor{1.f, 1.f, 1.f, 1.f};
  // Starts true together with myFilled, so the two switches are independent and not alternatives:
  // a node left untouched has both on.
  bool myHatched{true};
  // Stored as given: the accessors check no range, so a user must expect any 32-bit value.
  int32_t myHatchStyle{1};
};

} // namespace tevra

#endif
