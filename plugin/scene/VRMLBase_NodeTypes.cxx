/*
 * Tells which node types a VRML 1.0 or 2.0 file may name, which fields each of them has and
 * whether it is converted, from two constant tables of rows. The first lookup turns the rows into
 * one hash map per version; the 2.0 map then also gets the field names that the shared lists of
 * VRMLBase_NodeFields hold. After that the maps do not change, so a lookup hands out a pointer
 * into them, or null for an unknown type. The caller then puts its questions about single fields
 * to the record it got.
 */
#include <scene/VRMLBase_NodeTypes.hxx>

#include <scene/VRMLBase_NodeFields.hxx>
#include <scene/VRMLBase_NodeNames.hxx>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <unordered_map>

namespace tevra {
namespace internal {

namespace {

typedef VRMLBase_WarningKind Kind;

// A row that takes its spelling through these two uses the constant shared with the reader and the
// writer; a quoted name in a row is spelled here alone.
typedef VRMLBase_NodeName N;
typedef VRMLBase_FieldName F;

//! A row of the tables below: the type, the kind it is warned about as (UnknownNode: it
//! is converted), its fields separated by blanks, those whose names stand in
//! VRMLBase_NodeNames (which the writer writes), and those of its fields that do not reach
//! the model, each as name=default (the default's numbers separated by commas).
struct Row
{
  const char* Name;
  // MakeTypes derives IsConverted from this alone: Background's row names a kind of warning and
  // comes out as not converted, Box's holds THE_CONVERTED and comes out as converted.
  Kind NotConverted;
  // Exactly one blank between two names: Split would make an empty word of a second one.
  const char* Fields;
  // The list refers to an array of pointers and does not own it. That array lives as long as the
  // row it was written in, here a constant of the namespace, so a row must not be copied out of a
  // temporary one.
  std::initializer_list<const char*> Named = {};
  const char* Unconverted = "";
};

// A type with a row is known, so the kind meant for unknown nodes is free to mark the converted
// ones.
constexpr Kind THE_CONVERTED = Kind::UnknownNode;

// Only for rows that need no further plain field, since a row has one string for them; Anchor,
// Billboard and Collision therefore spell these names out among their own.
const char* const THE_GROUP_FIELDS = "bboxCenter bboxSize addChildren removeChildren";
// set_fraction and value_changed stand in full because no plain `fraction` or `value` is listed
// from which HasField could derive them.
const char* const THE_INTERPOLATOR_FIELDS = "key keyValue set_fraction value_changed";

// The order of the rows has no effect on lookups. The rows of Material, Transform,
// EditableTransform, IndexedFaceSet and ElevationGrid must stay, as VRMLBase_FindNodeType adds the
// shared fields to them by name and throws when one is missing.
const Row THE_VRML2_TYPES[] = {
  {N::Anchor, THE_CONVERTED, "parameter bboxCenter bboxSize addChildren removeChildren", {F::Children, F::Description, F::Url}},
  {N::Appearance, THE_CONVERTED, "textureTransform", {F::Material, F::Texture}},
  {"AudioClip", Kind::Sound, "loop pitch startTime stopTime duration_changed isActive", {F::Description, F::Url}},
  {"Background", Kind::Background,
   "groundAngle groundColor backUrl bottomUrl frontUrl leftUrl rightUrl topUrl skyAngle skyColor set_bind isBound"},
  {N::Billboard, THE_CONVERTED, "axisOfRotation bboxCenter bboxSize addChildren removeChildren", {F::Children}},
  {N::Box, THE_CONVERTED, "size"},
  {N::Collision, THE_CONVERTED, "collide bboxCenter bboxSize proxy collideTime addChildren removeChildren", {F::Children}},
  {N::Color, THE_CONVERTED, "", {F::Color}},
  {"ColorInterpolator", Kind::Interpolator, THE_INTERPOLATOR_FIELDS},
  {N::Cone, THE_CONVERTED, "bottomRadius height side bottom"},
  {N::Coordinate, THE_CONVERTED, "", {F::Point}},
  {"CoordinateInterpolator", Kind::Interpolator, THE_INTERPOLATOR_FIELDS},
  {N::Cylinder, THE_CONVERTED, "bottom height radius side top"},
  {"CylinderSensor", Kind::Sensor,
   "autoOffset diskAngle enabled maxAngle minAngle offset isActive rotation_changed trackPoint_changed"},
  {"DirectionalLight", Kind::Light, "ambientIntensity direction intensity on", {F::Color}},
  // (and the flags of VRMLBase_ForGeometryFlags)
  {N::ElevationGrid, THE_CONVERTED, "height xDimension xSpacing zDimension zSpacing set_height",
   {F::Color, F::Normal, F::TexCoord, F::CreaseAngle}},
  {N::Extrusion, THE_CONVERTED,
   "beginCap ccw convex crossSection endCap scale solid spine set_crossSection set_orientation set_scale set_spine",
   {F::CreaseAngle, F::Orientation}},
  {"Fog", Kind::Background, "fogType visibilityRange set_bind isBound", {F::Color}},
  {N::FontStyle, THE_CONVERTED, "family horizontal justify language leftToRight size spacing style topToBottom"},
  {N::Group, THE_CONVERTED, THE_GROUP_FIELDS, {F::Children}},
  // The model's textures repeat.
  {N::ImageTexture, THE_CONVERTED, "repeatS repeatT", {F::Url}, "repeatS=TRUE repeatT=TRUE"},
  // (and the flags of VRMLBase_ForGeometryFlags)
  {N::IndexedFaceSet, THE_CONVERTED, "convex set_colorIndex set_coordIndex set_normalIndex set_texCoordIndex",
   {F::Color, F::Coord, F::Normal, F::TexCoord, F::ColorIndex, F::CoordIndex, F::CreaseAngle, F::NormalIndex, F::TexCoordIndex}},
  {N::IndexedLineSet, THE_CONVERTED, "colorPerVertex set_colorIndex set_coordIndex",
   {F::Color, F::Coord, F::ColorIndex, F::CoordIndex}},
  {N::Inline, THE_CONVERTED, "bboxCenter bboxSize", {F::Url}},
  {N::LOD, THE_CONVERTED, "level center range"},
  {N::Material, THE_CONVERTED, ""}, // (its fields: VRMLBase_ForMaterialFields)
  {"MovieTexture", Kind::UnconvertedTexture, "loop speed startTime stopTime repeatS repeatT duration_changed isActive", {F::Url}},
  {"NavigationInfo", Kind::Viewpoint, "avatarSize headlight speed type visibilityLimit set_bind isBound"},
  {N::Normal, THE_CONVERTED, "", {F::Vector}},
  {"NormalInterpolator", Kind::Interpolator, THE_INTERPOLATOR_FIELDS},
  {"OrientationInterpolator", Kind::Interpolator, THE_INTERPOLATOR_FIELDS},
  {"PixelTexture", Kind::UnconvertedTexture, "image repeatS repeatT"},
  {"PlaneSensor", Kind::Sensor, "autoOffset enabled maxPosition minPosition offset isActive trackPoint_changed translation_changed"},
  {"PointLight", Kind::Light, "ambientIntensity attenuation intensity location on radius", {F::Color}},
  {N::PointSet, THE_CONVERTED, "", {F::Color, F::Coord}},
  {"PositionInterpolator", Kind::Interpolator, THE_INTERPOLATOR_FIELDS},
  {"ProximitySensor", Kind::Sensor, "center size enabled isActive position_changed orientation_changed enterTime exitTime"},
  {"ScalarInterpolator", Kind::Interpolator, THE_INTERPOLATOR_FIELDS},
  {"Script", Kind::Script, "directOutput mustEvaluate", {F::Url}},
  {N::Shape, THE_CONVERTED, "", {F::Appearance, F::Geometry}},
  {"Sound", Kind::Sound, "direction intensity location maxBack maxFront minBack minFront priority source spatialize"},
  {N::Sphere, THE_CONVERTED, "radius"},
  {"SphereSensor", Kind::Sensor, "autoOffset enabled offset isActive rotation_changed trackPoint_changed"},
  {"SpotLight", Kind::Light, "ambientIntensity attenuation beamWidth cutOffAngle direction intensity location on radius",
   {F::Color}},
  {N::Switch, THE_CONVERTED, "choice whichChoice"},
  // Text becomes geometry of its own; its fonts and glyphs warn there.
  {N::Text, THE_CONVERTED, "string fontStyle length maxExtent"},
  {N::TextureCoordinate, THE_CONVERTED, "", {F::Point}},
  {"TextureTransform", Kind::TextureTransform, "center rotation scale translation"},
  {"TimeSensor", Kind::Sensor, "cycleInterval enabled loop startTime stopTime cycleTime fraction_changed isActive time"},
  {"TouchSensor", Kind::Sensor, "enabled hitNormal_changed hitPoint_changed hitTexCoord_changed isActive isOver touchTime"},
  {N::Transform, THE_CONVERTED, THE_GROUP_FIELDS, {F::Children}}, // (and VRMLBase_ForTransformFields)
  {N::Viewpoint, Kind::Viewpoint, "jump set_bind bindTime isBound",
   {F::FieldOfView, F::Orientation, F::Position, F::Description}},
  {"VisibilitySensor", Kind::Sensor, "center enabled size enterTime exitTime isActive"},
  // information about the document, none of the scene: no warning
  {"WorldInfo", THE_CONVERTED, "info title"},
  // An extension some exporters write: a Transform by another name.
  {N::EditableTransform, THE_CONVERTED, THE_GROUP_FIELDS, {F::Children}}, // (and VRMLBase_ForTransformFields)
};

// Every VRML 1.0 node may describe its fields (`fields [ SFFloat width ]`).
const Row THE_VRML1_TYPES[] = {
  {"AsciiText", THE_CONVERTED, "fields string spacing justification width"},
  {"Cone", THE_CONVERTED, "fields parts bottomRadius height"},
  {"Coordinate3", THE_CONVERTED, "fields point"},
  {"Cube", THE_CONVERTED, "fields width height depth"},
  {"Cylinder", THE_CONVERTED, "fields parts radius height"},
  {"DirectionalLight", Kind::Light, "fields on intensity color direction"},
  {"FontStyle", THE_CONVERTED, "fields size family style"},
  {"Group", THE_CONVERTED, "fields"},
  {"IndexedFaceSet", THE_CONVERTED, "fields coordIndex materialIndex normalIndex textureCoordIndex"},
  {"IndexedLineSet", THE_CONVERTED, "fields coordIndex materialIndex normalIndex textureCoordIndex"},
  {"Info", THE_CONVERTED, "fields string"},
  {"LOD", THE_CONVERTED, "fields range center"},
  {"Material", THE_CONVERTED, "fields ambientColor diffuseColor specularColor emissiveColor shininess transparency"},
  {"MaterialBinding", THE_CONVERTED, "fields value"},
  {"MatrixTransform", THE_CONVERTED, "fields matrix"},
  {"Normal", THE_CONVERTED, "fields vector"},
  {"NormalBinding", THE_CONVERTED, "fields value"},
  {"OrthographicCamera", Kind::Viewpoint, "fields position orientation focalDistance height"},
  {"PerspectiveCamera", Kind::Viewpoint, "fields position orientation focalDistance heightAngle"},
  {"PointLight", Kind::Light, "fields on intensity color location"},
  {"PointSet", THE_CONVERTED, "fields startIndex numPoints"},
  {"Rotation", THE_CONVERTED, "fields rotation"},
  {"Scale", THE_CONVERTED, "fields scaleFactor"},
  {"Separator", THE_CONVERTED, "fields renderCulling"},
  {"ShapeHints", THE_CONVERTED, "fields vertexOrdering shapeType faceType creaseAngle"},
  {"Sphere", THE_CONVERTED, "fields radius"},
  {"SpotLight", Kind::Light, "fields on intensity color location direction dropOffRate cutOffAngle"},
  {"Switch", THE_CONVERTED, "fields whichChild"},
  // An image given in the file has no file for the model to name.
  {"Texture2", THE_CONVERTED, "fields filename image wrapS wrapT", {}, "image=0,0,0 wrapS=REPEAT wrapT=REPEAT"},
  {"Texture2Transform", Kind::TextureTransform, "fields translation rotation scaleFactor center"},
  {"TextureCoordinate2", THE_CONVERTED, "fields point"},
  {"Transform", THE_CONVERTED, "fields translation rotation scaleFactor scaleOrientation center"},
  {"TransformSeparator", THE_CONVERTED, "fields"},
  {"Translation", THE_CONVERTED, "fields translation"},
  {"WWWAnchor", THE_CONVERTED, "fields name description map"},
  {"WWWInline", THE_CONVERTED, "fields name bboxSize bboxCenter"},
};

// Elements of an unordered_map keep their address when it rehashes or is moved, which the pointers
// given out by VRMLBase_FindNodeType build on.
typedef std::unordered_map<std::string, VRMLBase_NodeType> TypeMap;

//! The words of theText separated by theSeparator.
std::vector<VRMLBase_View> Split(const VRMLBase_View& theText, char theSeparator)
{
  std::vector<VRMLBase_View> aWords;
  std::size_t aStart = 0;
  // An empty text gives no words, so a row with "" adds no field, and a separator at the very end
  // adds no empty word.
  while (aStart < theText.size()) {
    // Without a further separator find gives a value larger than any size, which min cuts to the
    // end of the text. For "info title" the words span 0 to 4 and 5 to 10; the next start, 11,
    // ends the loop.
    const std::size_t anEnd = std::min(theText.find(theSeparator, aStart), theText.size());
    aWords.push_back(theText.substr(aStart, anEnd - aStart));
    aStart = anEnd + 1;
  }
  return aWords;
}

// Count is deduced from the array, so a new row needs no change here.
template <std::size_t Count>
TypeMap MakeTypes(const Row (&theRows)[Count])
{
  TypeMap aTypes;
  for (const Row& aRow : theRows) {
    VRMLBase_NodeType aType;
    aType.Name = aRow.Name;
    aType.IsConverted = aRow.NotConverted == THE_CONVERTED;
    aType.NotConverted = aRow.NotConverted;
    // Compares the text, not the pointers. No VRML 1.0 row has this name, so all types of that
    // table come out as standard.
    aType.IsStandard = std::strcmp(aRow.Name, N::EditableTransform) != 0;
    aType.Fields = Split(aRow.Fields, ' ');
    // Appended behind the plain names; HasField scans the whole list, so the order does not matter
    // to it.
    aType.Fields.insert(aType.Fields.end(), aRow.Named.begin(), aRow.Named.end());
    for (const VRMLBase_View& anEntry : Split(aRow.Unconverted, ' ')) {
      // Each entry needs its '=': without one, anEqual + 1 would wrap to 0 and the whole entry
      // would be taken as name and default alike.
      const std::size_t anEqual = anEntry.find('=');
      VRMLBase_UnconvertedField aField;
      aField.Name = anEntry.substr(0, anEqual);
      // A default becomes one word per number: "image=0,0,0" gives the name image and the words 0,
      // 0 and 0, while "repeatS=TRUE" gives the single word TRUE.
      aField.Default = Split(anEntry.substr(anEqual + 1), ',');
      aType.Unconverted.push_back(aField);
    }
    // emplace keeps the element already there, so of two rows with the same name the first would
    // count.
    aTypes.emplace(aRow.Name, std::move(aType));
  }
  return aTypes;
}

// True only if something follows the prefix: a bare "set_" does not pass, so the caller never
// looks up an empty name. theLength is the prefix's length without its terminating zero.
bool StartsWith(const VRMLBase_View& theText, const char* thePrefix, std::size_t theLength) noexcept
{
  return theText.size() > theLength && theText.compare(0, theLength, thePrefix) == 0;
}

} // namespace

// Besides the listed names, accepts the event names formed from them: with `children` listed,
// set_children and children_changed are fields too. Case matters, as in the file.
bool VRMLBase_NodeType::HasField(const VRMLBase_View& theName) const noexcept
{
  const auto isListed = [this](const VRMLBase_View& theField) {
    for (const VRMLBase_View& aField : Fields) {
      if (aField == theField) {
        return true;
      }
    }
    return false;
  };
  // The full name comes first because some events are listed without a plain field: set_bind is
  // found here, while `bind` would not be.
  if (isListed(theName)) {
    return true;
  }
  static const char THE_SET[] = "set_";
  static const char THE_CHANGED[] = "_changed";
  // sizeof counts the terminating zero, so the lengths are 4 and 8.
  const std::size_t aSet = sizeof(THE_SET) - 1;
  const std::size_t aChanged = sizeof(THE_CHANGED) - 1;
  // A name that starts with set_ is decided here and not tried for the other ending.
  if (StartsWith(theName, THE_SET, aSet)) {
    return isListed(theName.substr(aSet));
  }
  // The size is tested first, as the subtraction is unsigned and would wrap for a shorter name.
  // The strict comparison leaves at least one character: children_changed has 16, of which the
  // first 8 are looked up.
  if (theName.size() > aChanged && theName.compare(theName.size() - aChanged, aChanged, THE_CHANGED) == 0) {
    return isListed(theName.substr(0, theName.size() - aChanged));
  }
  return false;
}

// Null means only that no such entry is listed, be it that theName is not a field at all; HasField
// tells these apart. The name must match exactly, without the event forms, and the pointer leads
// into this record's own list.
const VRMLBase_UnconvertedField* VRMLBase_NodeType::FindUnconverted(const VRMLBase_View& theName) const noexcept
{
  for (const VRMLBase_UnconvertedField& aField : Unconverted) {
    if (aField.Name == theName) {
      return &aField;
    }
  }
  return nullptr;
}

// Any version but 1 is looked up in the 2.0 table. The first call builds both maps, whichever
// version it asks for; initialization of local statics runs once, and other threads that call
// meanwhile wait for it.
const VRMLBase_NodeType* VRMLBase_FindNodeType(int theVersion, const std::string& theName)
{
  // Built in a lambda so that the map can still be filled in before it becomes constant.
  static const TypeMap THE_VRML2 = [] {
    TypeMap aTypes = MakeTypes(THE_VRML2_TYPES);
    // The fields whose names stand in the lists that the reader and the writer share.
    const auto anAdder = [&aTypes](const char* theType) {
      // Takes only the name; the pack swallows the value, the default and, for a Transform, the
      // length flag, so one adder fits all three lists. A Transform's values come as functions,
      // which are not called here.
      return [&aTypes, theType](const char* theField, auto&&...) { aTypes.at(theType).Fields.push_back(theField); };
    };
    // This and the two nodes below only give the shared lists something to run over; their values
    // are not used.
    const X3DShape_Material aMaterial;
    VRMLBase_ForMaterialFields(aMaterial, anAdder(N::Material));
    const X3DGrouping_Transform aTransform;
    // Both types get the same five names, center to translation, behind the group fields of their
    // rows.
    for (const char* aType : {N::Transform, N::EditableTransform}) {
      VRMLBase_ForTransformFields(aTransform, anAdder(aType));
    }
    const X3DGeometry3D_IndexedFaceSet aFaceSet;
    // A face set stands in for the elevation grid too, since only the names of the four flags are
    // taken from it.
    for (const char* aType : {N::IndexedFaceSet, N::ElevationGrid}) {
      VRMLBase_ForGeometryFlags(aFaceSet, anAdder(aType));
    }
    return aTypes;
  }();
  static const TypeMap THE_VRML1 = MakeTypes(THE_VRML1_TYPES);
  const TypeMap& aTypes = theVersion == 1 ? THE_VRML1 : THE_VRML2;
  const auto anIt = aTypes.find(theName);
  // Stays valid until the statics are destroyed at the end of the program; callers need not copy
  // the record.
  return anIt != aTypes.end() ? &anIt->second : nullptr;
}

} // namespace internal
} // namespace tevra
