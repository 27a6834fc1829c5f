#ifndef VRMLV1RM_X3DAppearanceBuilder_HeaderFile
#define VRMLV1RM_X3DAppearanceBuilder_HeaderFile

#include <vrml1/conversion/VRMLV1RM_AccumulatorData.hxx>

namespace tevra {
namespace internal {

//! The appearance a shape gets from the state: its material and texture.
class VRMLV1RM_X3DAppearanceBuilder
{
public:
  //! Never null; without material and texture when the state has neither.
  static opencascade::handle<X3DShape_Appearance> Build(const VRMLV1RM_AccumulatorData& theState);

  //! The state's material gives one material: no field holds more than one value. A
  //! material with more colours faces or vertices of face sets instead.
  static bool IsSupportedMaterial(const VRMLV1RM_AccumulatorData& theState);

  //! One colour per diffuse colour, its alpha from the transparency of the same index;
  //! the colours past the last transparency take that last one.
  static opencascade::handle<X3DBase_MFColor> BuildColors(const VRMLV1Schema_Material& theMaterial);
};

} // namespace internal
} // namespace tevra

#endif
