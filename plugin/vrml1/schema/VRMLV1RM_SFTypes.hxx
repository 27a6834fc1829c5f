#ifndef VRMLV1RM_SFTypes_HeaderFile
#define VRMLV1RM_SFTypes_HeaderFile

// The single-value field types of VRML 1.0 that VRML 2.0 does not have: bit masks,
// inline images and the enumerations.

#include <scene/VRMLBase_Scene.hxx>

#include <cstdint>
#include <string>
#include <vector>

namespace tevra {
namespace internal {

//! A bit mask as its flag words, in file order (`(SIDES | BOTTOM)` gives two words).
//! The words are kept as written: whoever uses a mask tests for the words it knows.
struct VRMLV1RM_SFBitMask
{
  VRMLV1RM_SFBitMask() = default;
  explicit VRMLV1RM_SFBitMask(std::string theWord) { Words.push_back(std::move(theWord)); }

  bool Has(const char* theWord) const
  {
    for (const std::string& aWord : Words) {
      if (aWord == theWord) {
        return true;
      }
    }
    return false;
  }

  std::vector<std::string> Words;
};

//! An image given in the file: size, components and the pixel numbers as read.
struct VRMLV1RM_SFImage
{
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Components = 0;
  opencascade::handle<X3DBase_MFInt32> Pixels = new X3DBase_MFInt32();
};

enum VRMLV1RM_Binding
{
  VRMLV1RM_Binding_DEFAULT = 0,
  VRMLV1RM_Binding_OVERALL = 1,
  VRMLV1RM_Binding_PER_PART = 2,
  VRMLV1RM_Binding_PER_PART_INDEXED = 3,
  VRMLV1RM_Binding_PER_FACE = 4,
  VRMLV1RM_Binding_PER_FACE_INDEXED = 5,
  VRMLV1RM_Binding_PER_VERTEX = 6,
  VRMLV1RM_Binding_PER_VERTEX_INDEXED = 7
};

enum VRMLV1RM_VertexOrdering
{
  VRMLV1RM_VertexOrdering_UNKNOWN_ORDERING = 0,
  VRMLV1RM_VertexOrdering_CLOCKWISE = 1,
  VRMLV1RM_VertexOrdering_COUNTERCLOCKWISE = 2
};

enum VRMLV1RM_ShapeType
{
  VRMLV1RM_ShapeType_UNKNOWN_SHAPE_TYPE = 0,
  VRMLV1RM_ShapeType_SOLID = 1
};

enum VRMLV1RM_FaceType
{
  VRMLV1RM_FaceType_UNKNOWN_FACE_TYPE = 0,
  VRMLV1RM_FaceType_CONVEX = 1
};

enum VRMLV1RM_FontFamily
{
  VRMLV1RM_FontFamily_SERIF = 0,
  VRMLV1RM_FontFamily_SANS = 1,
  VRMLV1RM_FontFamily_TYPEWRITER = 2
};

enum VRMLV1RM_Justification
{
  VRMLV1RM_Justification_LEFT = 0,
  VRMLV1RM_Justification_CENTER = 1,
  VRMLV1RM_Justification_RIGHT = 2
};

enum VRMLV1RM_Map
{
  VRMLV1RM_Map_NONE = 0,
  VRMLV1RM_Map_POINT = 1
};

enum VRMLV1RM_Culling
{
  VRMLV1RM_Culling_ON = 0,
  VRMLV1RM_Culling_OFF = 1,
  VRMLV1RM_Culling_AUTO = 2
};

} // namespace internal
} // namespace tevra

#endif
