#ifndef VRMLBase_NodeNames_HeaderFile
#define VRMLBase_NodeNames_HeaderFile

// The spellings of the VRML 2.0 node types the reader and the writer know and of the
// fields the writer writes, the one place they stand: the table of node types
// (VRMLBase_NodeTypes) lists them from here, the reader registers its drivers under them
// and the writer drivers write them, as constants, so that writing a node looks nothing up.
// (The Material's and the Transform's fields and the face sets' flags stand with their
// defaults in VRMLBase_NodeFields.)

namespace tevra {
namespace internal {

//! Node types: those the writer writes and those the VRML 2.0 reader has a driver for.
struct VRMLBase_NodeName
{
  static constexpr char Anchor[] = "Anchor";
  static constexpr char Billboard[] = "Billboard";
  static constexpr char Box[] = "Box";
  static constexpr char Collision[] = "Collision";
  static constexpr char Cone[] = "Cone";
  static constexpr char Cylinder[] = "Cylinder";
  static constexpr char EditableTransform[] = "EditableTransform";
  static constexpr char ElevationGrid[] = "ElevationGrid";
  static constexpr char Extrusion[] = "Extrusion";
  static constexpr char FontStyle[] = "FontStyle";
  static constexpr char Inline[] = "Inline";
  static constexpr char LOD[] = "LOD";
  static constexpr char Sphere[] = "Sphere";
  static constexpr char Switch[] = "Switch";
  static constexpr char Text[] = "Text";
  static constexpr char Appearance[] = "Appearance";
  static constexpr char Color[] = "Color";
  static constexpr char Coordinate[] = "Coordinate";
  static constexpr char Group[] = "Group";
  static constexpr char ImageTexture[] = "ImageTexture";
  static constexpr char IndexedFaceSet[] = "IndexedFaceSet";
  static constexpr char IndexedLineSet[] = "IndexedLineSet";
  static constexpr char Material[] = "Material";
  static constexpr char Normal[] = "Normal";
  static constexpr char PointSet[] = "PointSet";
  static constexpr char Shape[] = "Shape";
  static constexpr char TextureCoordinate[] = "TextureCoordinate";
  static constexpr char Transform[] = "Transform";
  static constexpr char Viewpoint[] = "Viewpoint";
};

//! Fields, each spelled once for every type that has it (`color` of a Color and of a
//! face set).
struct VRMLBase_FieldName
{
  static constexpr char Appearance[] = "appearance";
  static constexpr char Children[] = "children";
  static constexpr char Color[] = "color";
  static constexpr char ColorIndex[] = "colorIndex";
  static constexpr char Coord[] = "coord";
  static constexpr char CoordIndex[] = "coordIndex";
  static constexpr char CreaseAngle[] = "creaseAngle";
  static constexpr char Description[] = "description";
  static constexpr char FieldOfView[] = "fieldOfView";
  static constexpr char Geometry[] = "geometry";
  static constexpr char Material[] = "material";
  static constexpr char Normal[] = "normal";
  static constexpr char NormalIndex[] = "normalIndex";
  static constexpr char Orientation[] = "orientation";
  static constexpr char Point[] = "point";
  static constexpr char Position[] = "position";
  static constexpr char TexCoord[] = "texCoord";
  static constexpr char TexCoordIndex[] = "texCoordIndex";
  static constexpr char Texture[] = "texture";
  static constexpr char Url[] = "url";
  static constexpr char Vector[] = "vector";
};

} // namespace internal
} // namespace tevra

#endif
