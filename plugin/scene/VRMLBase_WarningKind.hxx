#ifndef VRMLBase_WarningKind_HeaderFile
#define VRMLBase_WarningKind_HeaderFile

#include <cstddef>
#include <cstdint>

namespace tevra {
namespace internal {

//! The kinds of warning a read gives when something of the file does not reach the model.
//! Their names (VRMLBase_WarningKindName) are what users see and count by.
enum class VRMLBase_WarningKind : std::uint8_t
{
  UnknownNode,        //!< a node type no version of VRML read here defines
  UnknownField,       //!< a field the node type does not have
  WrongCount,         //!< a fixed-size value with too few or too many numbers
  UnreadValue,        //!< a token a number list cannot take
  RealAsInteger,      //!< a real number without a fraction in an integer list
  UnresolvedUse,      //!< a USE of a name never defined
  MissingTexture,     //!< a texture file that is not there
  OutsidePath,        //!< a texture or inline outside the file's folder, not followed
  UnusedProto,        //!< a PROTO never used (named like a built-in node, or declared again)
  MissingInline,      //!< an inlined file that is not there
  RefusedInline,      //!< it would include itself, or lies too deep
  UnreadableInline,   //!< found, but not a VRML file that reads
  BadGeometrySize,    //!< a grid, extrusion or text that cannot be built
  MissingFont,        //!< no font family a text asks for is installed: another one is used
  UnreadableGlyph,    //!< a character the font cannot draw: left out of the text
  HeaderlessPart,     //!< an inlined file without a header, read in the including file's version
  Route,              //!< a ROUTE statement: events do not reach the model
  Light,              //!< DirectionalLight, PointLight, SpotLight
  Background,         //!< Background, Fog
  Viewpoint,          //!< Viewpoint, NavigationInfo; the cameras of VRML 1.0
  Sensor,             //!< the pointing, time, proximity and visibility sensors
  Interpolator,       //!< the interpolators
  Sound,              //!< Sound, AudioClip
  Script,             //!< Script
  UnconvertedTexture, //!< MovieTexture, PixelTexture
  TextureTransform,   //!< TextureTransform
  DroppedIndex,       //!< an index pointing outside its values, left out by the transfer
  UnconvertedField,   //!< a field of a converted node set to what the model does not keep
  NbKinds
};

inline constexpr std::size_t VRMLBase_NB_WARNING_KINDS = static_cast<std::size_t>(VRMLBase_WarningKind::NbKinds);

//! The name of theKind as users see it ("unknown node type", ...).
const char* VRMLBase_WarningKindName(VRMLBase_WarningKind theKind) noexcept;

} // namespace internal
} // namespace tevra

#endif
