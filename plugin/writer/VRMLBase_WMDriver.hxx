#ifndef VRMLBase_WMDriver_HeaderFile
#define VRMLBase_WMDriver_HeaderFile

#include <scene/VRMLBase_NodeNames.hxx>
#include <scene/VRMLBase_Scene.hxx>

#include <cstdint>

namespace tevra {
namespace internal {

class VRMLBase_Formatter;

//! What every driver of one node type declares in its class: its type information, its
//! constructor and destructor, and the three operations the driver table calls.
#define VRMLBASE_WM_DRIVER(theClass, theBase)                                                                          \
  DEFINE_STANDARD_RTTIEXT(theClass, theBase)                                                                           \
                                                                                                                       \
public:                                                                                                                \
  theClass();                                                                                                          \
  ~theClass() override;                                                                                                \
                                                                                                                       \
  const opencascade::handle<Standard_Type>& NodeType() const override;                                                \
  const char* NodeKeyword() const override;                                                                            \
  void Paste(const opencascade::handle<X3DCore_X3DNode>& theNode, VRMLBase_Formatter* theFormatter, const char* theField) \
    const override;

//! Writes the body of one scene-graph node type: the field lines between the formatter's
//! "DEF name Keyword {" and "}". Stateless. Also holds the printers of value arrays and
//! single fields that every driver shares; the drivers write the names of VRMLBase_NodeNames.
class VRMLBase_WMDriver : public Standard_Transient
{
  DEFINE_STANDARD_RTTIEXT(VRMLBase_WMDriver, Standard_Transient)

public:
  ~VRMLBase_WMDriver() override;

  //! The scene-graph class the driver writes.
  virtual const opencascade::handle<Standard_Type>& NodeType() const = 0;
  //! The VRML node name written after "DEF name".
  virtual const char* NodeKeyword() const = 0;
  //! Writes the node's body at the formatter's indentation.
  virtual void Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
                     VRMLBase_Formatter* theFormatter,
                     const char* theField) const = 0;

  //! Texture coordinates, one "%.12g %.12g" per line.
  static void Paste(const opencascade::handle<X3DBase_MFVec2f>& theArray, VRMLBase_Formatter* theFormatter, const char* theField);
  //! Coordinates divided by the unit coefficient, one "%.12g %.12g %.12g" per line.
  static void Paste(const opencascade::handle<X3DBase_MFVec3d>& theArray, VRMLBase_Formatter* theFormatter, const char* theField);
  //! Normals, one "%.8g %.8g %.8g" per line.
  static void Paste(const opencascade::handle<X3DBase_MFVec3f>& theArray, VRMLBase_Formatter* theFormatter, const char* theField);
  //! Colours without alpha, one "%.8g %.8g %.8g" per line.
  static void Paste(const opencascade::handle<X3DBase_MFColor>& theArray, VRMLBase_Formatter* theFormatter, const char* theField);
  //! Every value on one line, each as "%d "; nothing for a null array.
  static void Paste(const opencascade::handle<X3DBase_MFInt32>& theArray, VRMLBase_Formatter* theFormatter, const char* theField);
  //! Triangles, one "%d %d %d -1 " per line; nothing for a null array. A shorter last
  //! group is written with the values it has.
  static void PasteWithSeparator(const opencascade::handle<X3DBase_MFInt32>& theArray,
                                 VRMLBase_Formatter* theFormatter,
                                 const char* theField);

protected:
  VRMLBase_WMDriver();

  //! "<field> %.12g"; the compact layout writes the shortest text at the value's precision.
  static void PasteNumber(VRMLBase_Formatter* theFormatter, const char* theField, double theValue);
  static void PasteNumber(VRMLBase_Formatter* theFormatter, const char* theField, float theValue);
  //! "<field> %.12g %.12g %.12g"
  static void PasteVector(VRMLBase_Formatter* theFormatter, const char* theField, double theX, double theY, double theZ);
  static void PasteVector(VRMLBase_Formatter* theFormatter, const char* theField, const ModelData_Point& theValue)
  {
    PasteVector(theFormatter, theField, theValue.x, theValue.y, theValue.z);
  }
  //! "<field> %.12g %.12g %.12g" with red, green and blue.
  static void PasteColor(VRMLBase_Formatter* theFormatter, const char* theField, const ModelData_Color& theValue);
  //! "<field> %.12g %.12g %.12g %.12g": axis and angle.
  static void PasteRotation(VRMLBase_Formatter* theFormatter, const char* theField, const X3DBase_SFRotation& theValue);
  //! "<field> TRUE" or "<field> FALSE"
  static void PasteBool(VRMLBase_Formatter* theFormatter, const char* theField, bool theValue);

  //! Colours match when no component (alpha included) differs by more than 0.0001.
  static bool IsSameColor(const ModelData_Color& theA, const ModelData_Color& theB);
  //! Vectors match when each squared component difference and their sum are at most 1e-14.
  static bool IsSameVector(const ModelData_Point& theA, const ModelData_Point& theB);
  //! Axes compared as vectors, angles within 1e-12.
  static bool IsSameRotation(const X3DBase_SFRotation& theA, const X3DBase_SFRotation& theB);

  //! theValue divided by the formatter's unit coefficient.
  static ModelData_Point ToLength(const VRMLBase_Formatter* theFormatter, const ModelData_Point& theValue);
};

} // namespace internal
} // namespace tevra

#endif
